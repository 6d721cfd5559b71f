#!/usr/bin/env bash
# wine-run.sh and wine-prepare-prefix.sh with Wine's programs stood in for
# by recorders: a prefix is prepared on first use, not again while it is
# current, and again once its mark is not the current preparation's (a
# prefix made before the preparation changed); the preparation maps the
# dialog fonts to the CJK font beside SimSun.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $1"
  failures=$((failures + 1))
}

# Stand-ins for wine, wineboot and wineserver: each call is appended to
# calls.txt; regedit's file is kept as imported.reg, in UTF-8.
mkdir -p "$work/bin"
for program in wine wineboot wineserver; do
  cat >"$work/bin/$program" <<EOF
#!/usr/bin/env bash
echo "$program \$*" >>"$work/calls.txt"
if [ "$program" = wine ] && [ "\${1:-}" = regedit ]; then
  iconv -f UTF-16 -t UTF-8 "\$3" | tr -d '\r' >"$work/imported.reg"
fi
exit 0
EOF
  chmod +x "$work/bin/$program"
done

build="$work/build"
mkdir -p "$build"
# run: wine-run.sh of a program in $build; prints whether it prepared the
# prefix before it ran the program.
run() {
  rm -f "$work/calls.txt"
  if ! PATH="$work/bin:$PATH" DISPLAY=:0 WINE_RUN_BUILD_DIR="$build" bash "$root/tools/wine-run.sh" program.exe \
    >/dev/null 2>&1; then
    echo "wine-run.sh failed"
  elif ! grep -q '^wine program.exe$' "$work/calls.txt"; then
    echo "the program was not run"
  elif grep -q '^wineboot -i' "$work/calls.txt"; then
    echo prepared
  else
    echo "not prepared"
  fi
}

expect() {
  if [ "$2" = "$3" ]; then echo "ok   $1"; else fail "$1: $3, expected $2"; fi
}

expect "a new prefix is prepared" prepared "$(run)"
expect "a current prefix is not prepared again" "not prepared" "$(run)"
: >"$build/wineprefix/.prepared"  # marked as the earlier preparation did
expect "a prefix marked by an earlier preparation is prepared again" prepared "$(run)"
echo stale >"$build/wineprefix/.prepared"
expect "a prefix marked by another preparation is prepared again" prepared "$(run)"
expect "and is current afterwards" "not prepared" "$(run)"

# What the preparation imports: the Chinese face names survive, SimSun and
# the dialog fonts reach the installed CJK font.
mapping() { sed -n "s/^\"$1\"=\"\(.*\)\"$/\1/p" "$work/imported.reg"; }
expect "SimSun is replaced" "WenQuanYi Zen Hei" "$(mapping SimSun)"
expect "宋体 is replaced" "WenQuanYi Zen Hei" "$(mapping 宋体)"
expect "MS Shell Dlg is substituted" "WenQuanYi Zen Hei Sharp" "$(mapping 'MS Shell Dlg')"
expect "MS Shell Dlg 2 is substituted" "WenQuanYi Zen Hei Sharp" "$(mapping 'MS Shell Dlg 2')"
grep -q '^\[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes\]$' \
  "$work/imported.reg" || fail "the dialog fonts are not under the system's font substitutes"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all checks passed"
