#!/usr/bin/env bash
# Makes the Wine prefix named by WINEPREFIX ready for the tests: booted,
# Wine's own fonts installed where GDI+ finds them, "宋体"/SimSun mapped to an
# installed CJK font, and one default virtual desktop so every program of
# the prefix shares the same desktop and frames are drawn by Wine itself.
set -euo pipefail
: "${WINEPREFIX:?}"

mkdir -p "$HOME"
printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' > "$HOME/.asoundrc"

wineboot -i >/dev/null 2>&1 || true
wineserver -w || true

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp -f /usr/share/wine/fonts/*.ttf "$fonts/" 2>/dev/null || true

reg=$(mktemp --suffix=.reg)
# regedit keeps the Chinese value name only from a UTF-16LE file.
printf '%s\r\n' \
  'Windows Registry Editor Version 5.00' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' \
  '"SimSun"="WenQuanYi Zen Hei"' \
  '"宋体"="WenQuanYi Zen Hei"' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Explorer]' \
  '"Desktop"="Default"' '' \
  '[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]' \
  '"Default"="1024x768"' '' \
  | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } > "$reg"
wine regedit /S "$reg" >/dev/null 2>&1
rm -f "$reg"
wineserver -w || true

touch "$WINEPREFIX/.prepared"
