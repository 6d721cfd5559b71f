#!/usr/bin/env bash
# Lets this machine run 32-bit x86 programs (Wine's win32 side) where its
# kernel refuses them: Debian 13's static qemu-i386 is registered for i386
# ELF executables through binfmt_misc. Debian 12's qemu-user is no use here:
# under it every Windows process takes about a minute to start.
#
# Does nothing when 32-bit programs already run natively, unless
# FORCE_I386_EMULATION=1 (then they run emulated here too, which lets both
# ways be tried on one machine; `echo -1 > /proc/sys/fs/binfmt_misc/qemu-i386`
# undoes it). Done once per boot: an existing entry means done. Needs root.
#
# The package is downloaded, not installed: apt works on a sources list,
# package lists and cache of its own in a temporary folder, and the machine's
# apt sources and package database stay as they were. It comes from the
# Debian mirror the machine's apt already uses (its sources list), or from
# the one DEBIAN_MIRROR names.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/i386-programs.sh
source "$here/i386-programs.sh"
# shellcheck source=tools/debian-mirror.sh
source "$here/debian-mirror.sh"

mirror=${DEBIAN_MIRROR:-}
suite=trixie
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
# i386 ELF executables (ET_EXEC and ET_DYN, any OS/ABI byte).
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'

say() { echo "setup-i386-emulation: $*"; }
fail() {
  echo "setup-i386-emulation: $1" >&2
  shift
  local line
  for line in "$@"; do echo "  $line" >&2; done
  exit 1
}

# The mirror to download from: DEBIAN_MIRROR, else the one this machine's
# apt sources name for its Debian release.
choose_mirror() {
  [ -n "$mirror" ] && return
  mirror=$(debian_mirror_from_apt_sources /etc/apt) ||
    fail "found no Debian mirror in this machine's apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/*.list and *.sources)" \
      "Set DEBIAN_MIRROR to the address of a Debian mirror this machine reaches, then run this again."
  say "using the Debian mirror of this machine's apt sources: $mirror"
}

# Downloads Debian 13's qemu-user and keeps its static qemu-i386 at the
# fixed path.
fetch_emulator() {
  choose_mirror
  local work
  work=$(mktemp -d)
  # shellcheck disable=SC2064  # expand now: the trap outlives this function
  trap "rm -rf '$work'" EXIT
  mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/deb" "$work/root"
  echo "deb [signed-by=$keyring] $mirror $suite main" >"$work/sources.list"
  # Read after the machine's own configuration (-c): everything apt keeps
  # points into the temporary folder, the machine's pins and foreign
  # architectures are ignored, and update's hooks (which clean or refresh
  # the machine's own caches) do not run.
  cat >"$work/apt.conf" <<EOF
Dir::Etc::sourcelist "$work/sources.list";
Dir::Etc::sourceparts "/dev/null";
Dir::Etc::preferences "/dev/null";
Dir::Etc::preferencesparts "/dev/null";
Dir::State::Lists "$work/lists";
Dir::Cache "$work/cache";
#clear APT::Architectures;
APT::Architectures:: "$(dpkg --print-architecture)";
Acquire::Languages "none";
APT::Sandbox::User "root";
#clear APT::Update::Pre-Invoke;
#clear APT::Update::Post-Invoke;
#clear APT::Update::Post-Invoke-Success;
EOF
  local apt=(apt-get -c "$work/apt.conf" -q)
  say "downloading qemu-user from Debian 13 ($mirror $suite)"
  if ! "${apt[@]}" update >"$work/log" 2>&1 ||
     ! (cd "$work/deb" && "${apt[@]}" download qemu-user >>"$work/log" 2>&1); then
    fail "could not download Debian 13's qemu-user package from $mirror:" \
      "$(tail -n 5 "$work/log")" \
      "Check that this machine reaches that mirror (or set DEBIAN_MIRROR to a Debian mirror it reaches)," \
      "or put a static qemu-i386 of QEMU 10 or later at $i386_emulator, then run this again."
  fi
  dpkg-deb -x "$work"/deb/qemu-user_*.deb "$work/root"
  [ -x "$work/root/usr/bin/qemu-i386" ] ||
    fail "the downloaded qemu-user package holds no usr/bin/qemu-i386" \
      "Put a static qemu-i386 of QEMU 10 or later at $i386_emulator, then run this again."
  mkdir -p "$(dirname "$i386_emulator")"
  install -m 755 "$work/root/usr/bin/qemu-i386" "$i386_emulator.new"
  mv -f "$i386_emulator.new" "$i386_emulator"
}

mount_binfmt_misc() {
  [ -e "$binfmt_dir/register" ] && return
  say "mounting binfmt_misc at $binfmt_dir"
  local error
  if ! error=$(mount -t binfmt_misc binfmt_misc "$binfmt_dir" 2>&1); then
    fail "cannot mount binfmt_misc at $binfmt_dir: ${error:-no reason given}" \
      "Emulated 32-bit programs (Wine's win32 side, so every Windows test) need binfmt_misc." \
      "Run this as root where binfmt_misc may be mounted (not in an unprivileged container), or mount it first:" \
      "  mount -t binfmt_misc binfmt_misc $binfmt_dir"
  fi
}

register_emulator() {
  say "registering $i386_emulator for i386 executables"
  local rule=":qemu-i386:M::$magic:$mask:$i386_emulator:OCF"
  local error
  # A set-up running at the same time may have registered it first.
  if ! error=$({ echo "$rule" >"$binfmt_dir/register"; } 2>&1) && [ ! -e "$i386_binfmt_entry" ]; then
    fail "the kernel refused the binfmt_misc entry for qemu-i386: ${error:-no reason given}" \
      "Check that $binfmt_dir/register is writable by this user (root) and that $i386_emulator runs."
  fi
}

if [ -e "$i386_binfmt_entry" ]; then
  say "already set up ($i386_binfmt_entry exists)"
  exit 0
fi

if [ "${FORCE_I386_EMULATION:-0}" = 1 ]; then
  say "FORCE_I386_EMULATION=1: setting up emulation whether or not 32-bit programs run natively"
elif output=$(i386_probe); then
  say "32-bit programs run natively; nothing to set up"
  exit 0
elif ! i386_refused "$output"; then
  fail "$i386_probe_program --version failed, and not because the kernel refuses 32-bit programs:" \
    "${output:-no output}" "Check that wine32:i386 is installed (tools/install-deps.sh)."
else
  say "this kernel refuses 32-bit programs (Exec format error); setting up qemu-i386 through binfmt_misc"
fi

[ "$(id -u)" -eq 0 ] || fail "needs root (mounting binfmt_misc, registering the emulator)" \
  "Run: sudo bash $0"

if [ -x "$i386_emulator" ] && "$i386_emulator" --version >/dev/null 2>&1; then
  say "using the emulator kept at $i386_emulator"
else
  fetch_emulator
fi
"$i386_emulator" --version | head -n 1
mount_binfmt_misc
register_emulator

if ! output=$(i386_probe); then
  fail "qemu-i386 is registered, but $i386_probe_program still does not run:" "${output:-no output}" \
    "Remove the entry (echo -1 > $i386_binfmt_entry) and run this again; see the output above."
fi
say "done: 32-bit programs now run emulated ($output)"
