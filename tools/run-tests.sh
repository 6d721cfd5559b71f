#!/usr/bin/env bash
# Builds both targets and runs every test: the portable code natively with
# AddressSanitizer and UBSan, then the Windows build under Wine in one
# headless X server. Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_ROOT:-$root/build}
jobs=$(nproc)

# First in the log: a Wine failure reads differently when 32-bit programs
# run emulated (or not at all) on this machine.
# shellcheck source=tools/i386-programs.sh
source "$root/tools/i386-programs.sh"
echo "run-tests: $(describe_i386_programs)"

# Includes may only go down the folders' order (tools/layers.txt): a file
# that includes from above its folder fails the run before anything builds.
if ! python3 "$root/tools/check-layers.py" "$root"; then
  echo "run-tests: an include runs back up (see above); nothing was built" >&2
  exit 1
fi

set -e
cmake -S "$root" -B "$build/native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSANITIZE=ON >/dev/null
cmake --build "$build/native" -j "$jobs"
cmake -S "$root" -B "$build/win32" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build/win32" -j "$jobs"
set +e

status=0
echo "== native tests (ASan, UBSan) =="
(cd "$build/native" && ctest --output-on-failure -j "$jobs") || status=1

echo "== Windows tests under Wine =="
# Xvfb picks a free display itself and writes its number once it is ready:
# a display number guessed here could belong to another X server, whose
# windows would then share the screen with the tests'.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null; rm -f "$display_file"; WINEPREFIX="$build/win32/wineprefix" wineserver -k 2>/dev/null' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 $xvfb_pid 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$display_file" ]; then
  echo "run-tests: the headless X server did not start" >&2
  exit 1
fi
export DISPLAY=:$(head -n 1 "$display_file")
(cd "$build/win32" && ctest --output-on-failure -j "$jobs") || status=1
exit $status
