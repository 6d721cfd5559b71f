#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the demo need, then
# makes sure 32-bit programs run: where the kernel refuses them, Wine's
# win32 side runs emulated (setup-i386-emulation.sh; FORCE_I386_EMULATION=1
# sets that up even where they run natively).
# Idempotent and non-interactive: packages already present are skipped.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

packages=(
  cmake ninja-build g++ pkg-config
  g++-mingw-w64-i686 gcc-mingw-w64-i686 binutils-mingw-w64-i686 mingw-w64-i686-dev
  libz-mingw-w64-dev zlib1g-dev
  googletest libbenchmark-dev
  wine wine32:i386 wine64 fonts-wine fonts-wqy-zenhei
  xvfb xauth xdotool x11-utils imagemagick
  python3 python3-numpy python3-pil fonts-dejavu-core
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo_cmd[@]}" dpkg --add-architecture i386
  need_update=1
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present"
else
  echo "install-deps: installing ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

"${sudo_cmd[@]}" env FORCE_I386_EMULATION="${FORCE_I386_EMULATION:-0}" bash "$here/setup-i386-emulation.sh"
