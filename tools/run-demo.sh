#!/usr/bin/env bash
# Builds the utility and the test game, and starts both under Wine: the game
# shows a demo board, the utility its tool description. Dismiss the
# description, press Home, and watch the board clear; close the utility to
# end the demo (the game goes with it).
#
#   run-demo.sh [SEED]     (the game's board; default 1, a full board)
#
# Without a display (DISPLAY empty) it runs in a headless X server, presses
# the keys itself and saves screenshots of each stage in build/demo/.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_ROOT:-$root/build}/win32
demo=${BUILD_ROOT:-$root/build}/demo
seed=${1:-1}

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$build" -j "$(nproc)" --target tile_clearer test_game
mkdir -p "$demo"
rm -f "$demo"/*.png "$demo/game_report.txt"

# A Wine prefix of the demo's own (made on first use, about 20 s), so the
# demo never shares a desktop with a test run, and ending it ends only the
# demo's programs.
export WINE_RUN_BUILD_DIR=$demo
xvfb_pid=
utility_pid=
cleanup() {
  WINEPREFIX="$demo/wineprefix" wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

headless=
if [ -z "${DISPLAY:-}" ]; then
  headless=1
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  [ -s "$display_file" ] || { echo "run-demo: the headless X server did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n 1 "$display_file")
  rm -f "$display_file"
fi

# The game reports its board and every removal to this file.
report=$demo/game_report.txt
"$root/tools/wine-run.sh" "$build/tests/game/test_game.exe" --seed "$seed" \
  --report "Z:${report//\//\\}" &
for _ in $(seq 1200); do grep -q '^ready' "$report" 2>/dev/null && break; sleep 0.1; done
grep -q '^ready' "$report" 2>/dev/null || { echo "run-demo: the test game did not start" >&2; exit 1; }

if [ -z "$headless" ]; then
  "$root/tools/wine-run.sh" "$build/app/tile_clearer.exe" &
  utility_pid=$!
  echo "run-demo: the test game shows board $seed; the utility shows its tool description."
  echo "run-demo: dismiss it, press Home and watch the board clear; close the utility to end the demo."
  wait "$utility_pid" || true
  exit 0
fi

# Headless: the tool description is centred on the desktop, over the game's
# board; a patch of the screen's centre tells whether a box is up.
shot() { import -window root "$demo/$1.png"; echo "run-demo: saved $demo/$1.png"; }
centre() { import -window root -crop 240x120+392+324 +repage "$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]; }
removed() { sed -n 's/^removed \([0-9]*\)$/\1/p' "$report"; }
wait_until() {  # wait_until SECONDS COMMAND...: polls every 0.2 s
  local tries=$(($1 * 5)); shift
  for _ in $(seq "$tries"); do "$@" && return 0; sleep 0.2; done
  return 1
}
baseline() { centre "$demo/.board.png"; }
baseline
box_up() { centre "$demo/.now.png"; differs "$demo/.now.png" "$demo/.board.png"; }
box_gone() { ! box_up; }

"$root/tools/wine-run.sh" "$build/app/tile_clearer.exe" &
utility_pid=$!
wait_until 60 box_up || { echo "run-demo: no tool description box" >&2; exit 1; }
sleep 1  # the box's show animation
shot 1-tool-description
xdotool key Return
wait_until 20 box_gone || { echo "run-demo: the tool description stays" >&2; exit 1; }
sleep 0.5
shot 2-board-before-home

xdotool key Home
# The run is over when the game has removed nothing more for a second.
last=-1
stable=0
for _ in $(seq 300); do
  now=$(removed)
  if [ "$now" = "$last" ] && [ "$now" != 0 ]; then stable=$((stable + 1)); else stable=0; fi
  last=$now
  [ "$stable" -ge 5 ] && break
  sleep 0.2
done
shot 3-board-after-home
echo "run-demo: Home cleared $last pairs of board $seed."

# Closing: the window skin's close button, then No to the feedback question.
baseline
xdotool mousemove 385 30 click 1
wait_until 20 box_up || { echo "run-demo: no closing question" >&2; exit 1; }
shot 4-closing-question
xdotool key n
status=0
wait "$utility_pid" || status=$?
echo "run-demo: the utility faded out and ended with exit code $status."
rm -f "$demo/.board.png" "$demo/.now.png"
echo "run-demo: screenshots in $demo"
