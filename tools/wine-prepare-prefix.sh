#!/usr/bin/env bash
# Makes the Wine prefix named by WINEPREFIX ready for the tests: booted,
# Wine's own fonts installed where GDI+ finds them, "宋体"/SimSun and the
# dialog fonts mapped to an installed CJK font, one default virtual
# desktop so every program of the prefix shares the same desktop and frames
# are drawn by Wine itself, and no crash dialog: a program that crashes has
# its backtrace printed and ends, instead of waiting for a click that never
# comes on the headless display (a crashing test fails at once, not at its
# time limit).
#
# Marks the prefix with the hash of this script (wine_prefix_stamp), so that
# wine-run.sh prepares a prefix again once this script has changed: build
# folders made before a change get it too.
set -euo pipefail
: "${WINEPREFIX:?}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tools/wine-prefix-stamp.sh
source "$here/wine-prefix-stamp.sh"

mkdir -p "$HOME"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"

wineboot -i >/dev/null 2>&1 || true
wineserver -w || true

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp -f /usr/share/wine/fonts/*.ttf "$fonts/" 2>/dev/null || true

reg=$(mktemp --suffix=.reg)
# regedit keeps the Chinese value name only from a UTF-16LE file.
#
# The dialog fonts: under code page 936 the system's message box, menus and
# dialogs draw with "MS Shell Dlg" (the window metrics' fonts; dialogs with
# the shell font ask for "MS Shell Dlg 2"), which Wine substitutes with
# SimSun, or Tahoma with SimSun linked in for Chinese. Either way the
# Chinese text reaches WenQuanYi Zen Hei at 12 pixels, whose glyphs Wine
# draws with wrong strokes at that size (是 and 否 of a Yes/No box among
# them); its Sharp face draws them right, and Latin letters with them.
printf '%s\r\n' \
  'Windows Registry Editor Version 5.00' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
  '"SimSun"="WenQuanYi Zen Hei"' \
  '"宋体"="WenQuanYi Zen Hei"' '' \
  '[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]' \
  '"MS Shell Dlg"="WenQuanYi Zen Hei Sharp"' \
  '"MS Shell Dlg 2"="WenQuanYi Zen Hei Sharp"' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Explorer]' \
  '"Desktop"="Default"' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' \
  '"Default"="1024x768"' '' \
  '[HKEY_CURRENT_USER\Software\Wine\WineDbg]' \
  '"ShowCrashDialog"=dword:00000000' '' \
  | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$reg"
wine regedit /S "$reg" >/dev/null 2>&1
rm -f "$reg"
wineserver -w || true

wine_prefix_stamp >"$WINEPREFIX/.prepared"
