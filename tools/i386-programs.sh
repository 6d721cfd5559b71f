# shellcheck shell=bash disable=SC2034  # the variables are for the scripts that source this
# How this machine runs 32-bit x86 programs, which Wine's win32 side is.
# Sourced by install-deps.sh, setup-i386-emulation.sh and run-tests.sh.
#
# Some kernels run them natively; others refuse them ("Exec format error")
# and they then run emulated: a static qemu-i386 registered for i386 ELF
# executables through binfmt_misc (setup-i386-emulation.sh).

# A 32-bit program every Wine test runs: Wine's own 32-bit loader.
i386_probe_program=/usr/lib/wine/wine
binfmt_dir=/proc/sys/fs/binfmt_misc
i386_binfmt_entry=$binfmt_dir/qemu-i386
# Where the emulator is kept: the kernel opens it at registration (flag F),
# so the path only has to exist while registering and for later set-ups.
i386_emulator=/usr/local/lib/i386-emulation/qemu-i386

# Runs the probe program; its output (with errors) goes to stdout. Fails
# when the program does not run.
i386_probe() {
  "$i386_probe_program" --version 2>&1
}

# True when the last probe's output says the kernel refused the format.
i386_refused() {
  grep -q 'Exec format error' <<<"$1"
}

# True when 32-bit programs go through the emulator's binfmt_misc entry.
i386_emulated() {
  [ -f "$i386_binfmt_entry" ] && [ "$(head -n 1 "$i386_binfmt_entry")" = enabled ] &&
    [ "$(cat "$binfmt_dir/status" 2>/dev/null)" = enabled ]
}

# One line on how 32-bit programs run here, for logs.
describe_i386_programs() {
  local output
  if i386_emulated; then
    local interpreter
    interpreter=$(sed -n 's/^interpreter //p' "$i386_binfmt_entry")
    echo "32-bit programs: emulated (qemu-i386 via binfmt_misc, $interpreter)"
  elif output=$(i386_probe); then
    echo "32-bit programs: native"
  elif i386_refused "$output"; then
    echo "32-bit programs: refused by this kernel and not emulated (run tools/install-deps.sh to set up qemu-i386)"
  else
    echo "32-bit programs: unknown ($i386_probe_program --version failed: ${output:-no output})"
  fi
}
