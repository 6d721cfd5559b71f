#!/usr/bin/env bash
# debian_mirror_from_apt_sources (tools/debian-mirror.sh) over sample apt
# configurations: which source it takes, in which order it reads them, and
# what it passes over. The samples name local folders, not mirrors.
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# shellcheck source=tools/debian-mirror.sh
source "$root/tools/debian-mirror.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# sample NAME: a fresh apt folder for the case, its path in $apt.
sample() {
  apt="$work/$1"
  mkdir -p "$apt/sources.list.d"
}

# expect NAME WANTED: the function's answer for $apt and codename bookworm
# is WANTED, or fails when WANTED is empty.
expect() {
  local name=$1 wanted=$2 found status
  found=$(debian_mirror_from_apt_sources "$apt" bookworm)
  status=$?
  if [ -z "$wanted" ] && { [ "$status" -eq 0 ] || [ -n "$found" ]; }; then
    echo "FAIL $name: found '$found' (status $status), expected none and a failure"
    failures=$((failures + 1))
  elif [ -n "$wanted" ] && { [ "$status" -ne 0 ] || [ "$found" != "$wanted" ]; }; then
    echo "FAIL $name: found '$found' (status $status), expected '$wanted'"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

sample deb822-as-debian-installs-it
cat >"$apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
# file:/srv/snapshot/debian
URIs: file:/srv/mirror-a/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: file:/srv/mirror-a/debian-security
Suites: bookworm-security
Components: main
EOF
expect deb822-as-debian-installs-it file:/srv/mirror-a/debian

sample one-line-entries
cat >"$apt/sources.list" <<'EOF'
# file:/srv/commented/debian bookworm main
deb-src file:/srv/sources-only/debian bookworm main
deb file:/srv/mirror-b/debian-security bookworm-security main
deb file:/srv/contrib-only/debian bookworm contrib non-free
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] file:/srv/mirror-b/debian bookworm main contrib
deb file:/srv/later/debian bookworm main
EOF
expect one-line-entries file:/srv/mirror-b/debian

sample options-with-spaces-and-a-cdrom
cat >"$apt/sources.list" <<'EOF'
deb cdrom:[Debian GNU/Linux 12]/ bookworm main
deb [ arch=amd64 ] mirror+file:/etc/apt/mirrors/debian.list bookworm main
EOF
expect options-with-spaces-and-a-cdrom mirror+file:/etc/apt/mirrors/debian.list

sample sources-list-before-its-folder
echo 'deb file:/srv/from-sources-list/debian bookworm main' >"$apt/sources.list"
printf 'Types: deb\nURIs: file:/srv/from-folder/debian\nSuites: bookworm\nComponents: main\n' \
  >"$apt/sources.list.d/debian.sources"
expect sources-list-before-its-folder file:/srv/from-sources-list/debian

sample folder-in-name-order-other-names-skipped
printf 'Types: deb\nURIs: file:/srv/vendor/node\nSuites: nodistro\nComponents: main\n' \
  >"$apt/sources.list.d/a-vendor.sources"
echo 'deb file:/srv/disabled-by-rename/debian bookworm main' >"$apt/sources.list.d/b-debian.list.disabled"
echo 'deb file:/srv/saved/debian bookworm main' >"$apt/sources.list.d/b-debian.list.save"
echo 'deb file:/srv/mirror-c/debian bookworm main' >"$apt/sources.list.d/c-debian.list"
printf 'Types: deb\nURIs: file:/srv/too-late/debian\nSuites: bookworm\nComponents: main\n' \
  >"$apt/sources.list.d/d-debian.sources"
expect folder-in-name-order-other-names-skipped file:/srv/mirror-c/debian

sample deb822-disabled-continued-and-case-blind
cat >"$apt/sources.list.d/debian.sources" <<'EOF'
Types: deb deb-src
URIs: file:/srv/switched-off/debian
Suites: bookworm
Components: main
Enabled: no

types: deb-src
uris: file:/srv/sources-only/debian
suites: bookworm
components: main

types: deb
uris:
 file:/srv/mirror-d/debian
 file:/srv/second-of-two/debian
suites: bookworm-updates
 bookworm
components: contrib
 main
EOF
expect deb822-disabled-continued-and-case-blind file:/srv/mirror-d/debian

sample other-releases-and-vendors-only
cat >"$apt/sources.list" <<'EOF'
deb file:/srv/trixie/debian trixie main
deb file:/srv/vendor/cloud-sdk cloud-sdk-bookworm main
EOF
expect other-releases-and-vendors-only ""

sample no-sources-at-all
expect no-sources-at-all ""

if [ "$failures" -ne 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "all cases passed"
