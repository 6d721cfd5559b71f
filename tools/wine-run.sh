#!/usr/bin/env bash
# Runs a Windows program of this build under Wine with the project's test
# environment: a private prefix inside the build folder (made once), code
# page 936, no Wine debug chatter, one virtual desktop, and a headless X
# server when none is given.
#
#   wine-run.sh PROGRAM.exe [ARGS...]
#
# The build folder is the nearest parent of PROGRAM holding CMakeCache.txt;
# WINE_RUN_BUILD_DIR overrides it.
set -euo pipefail

program=$1
build_dir=${WINE_RUN_BUILD_DIR:-}
if [ -z "$build_dir" ]; then
  d=$(cd "$(dirname "$program")" && pwd)
  while [ "$d" != / ] && [ ! -f "$d/CMakeCache.txt" ]; do d=$(dirname "$d"); done
  [ -f "$d/CMakeCache.txt" ] || { echo "wine-run: no build folder above $program" >&2; exit 2; }
  build_dir=$d
fi

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export LC_ALL=zh_CN.UTF-8
# A HOME of the prefix's own whose ALSA default is a null device: Wine then
# reports one wave-output device and sound tests exercise real playback.
export HOME="$build_dir/wine-home"
export WINEDLLOVERRIDES="mscoree,mshtml="

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/wine-prefix-stamp.sh
source "$here/wine-prefix-stamp.sh"
# Prepared once, and again when the preparation has changed since.
(
  flock 9
  [ "$(cat "$WINEPREFIX/.prepared" 2>/dev/null)" = "$(wine_prefix_stamp)" ] || "$here/wine-prepare-prefix.sh"
) 9>"$build_dir/.wineprefix.lock"

exec wine "$@" 2> >(grep -v -E '^(ALSA lib|Could not find Wine Gecko|.*fixme:|.*err:)' >&2)
