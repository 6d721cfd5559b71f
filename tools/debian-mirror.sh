# shellcheck shell=bash
# The Debian mirror this machine's apt already uses, read from its own
# sources, so that no mirror's address needs to be written into the
# project. Sourced by setup-i386-emulation.sh.
#
#   debian_mirror_from_apt_sources [APT_DIR [CODENAME]]
#
# Prints the address of the first enabled binary ("deb") source of the
# Debian release CODENAME (the machine's own, from /etc/os-release, by
# default) whose components include "main", in the order apt reads its
# sources: APT_DIR/sources.list (one-line entries), then the files of
# APT_DIR/sources.list.d in name order, *.list with one-line entries and
# *.sources with deb822 stanzas; files of any other name are not apt's and
# are skipped, as apt skips them. APT_DIR is /etc/apt by default. Sources of
# the release's other suites (its security updates, its updates) and of
# other vendors name other suites and are passed over; so are CD-ROMs.
# Prints nothing and fails when no source qualifies.

debian_mirror_from_apt_sources() {
  local apt_dir=${1:-/etc/apt} codename=${2:-}
  if [ -z "$codename" ]; then
    codename=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
  fi
  [ -n "$codename" ] || return 1

  local file mirror
  local files=("$apt_dir/sources.list")
  # Name order, as apt reads them; a pattern that matches nothing is skipped.
  for file in "$apt_dir"/sources.list.d/*; do files+=("$file"); done
  for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    case $file in
      */sources.list | *.list) mirror=$(_debian_mirror_in_one_line_entries "$codename" <"$file") ;;
      *.sources) mirror=$(_debian_mirror_in_deb822_stanzas "$codename" <"$file") ;;
      *) continue ;;
    esac
    if [ -n "$mirror" ]; then
      echo "$mirror"
      return 0
    fi
  done
  return 1
}

# "deb [options] URI SUITE COMPONENT..." lines; # starts a comment.
_debian_mirror_in_one_line_entries() {
  awk -v codename="$1" '
    { sub(/#.*/, "") }
    $1 != "deb" { next }
    {
      entry = $0
      sub(/^[ \t]*deb[ \t]+/, "", entry)
      sub(/^\[[^]]*\][ \t]*/, "", entry)
      n = split(entry, word, /[ \t]+/)
      if (word[1] ~ /^cdrom:/ || word[2] != codename) next
      for (i = 3; i <= n; i++) if (word[i] == "main") { print word[1]; exit }
    }'
}

# Stanzas of "Field: value" lines separated by blank lines; field names are
# case-blind, a line that starts with a space continues the field before,
# lines that start with # are comments.
_debian_mirror_in_deb822_stanzas() {
  awk -v codename="$1" '
    function has(list, wanted,   n, i, item) {
      n = split(list, item, /[ \t]+/)
      for (i = 1; i <= n; i++) if (item[i] == wanted) return 1
      return 0
    }
    function first(list,   item) {
      split(list, item, /[ \t]+/)
      return item[1]
    }
    BEGIN { RS = ""; FS = "\n" }
    {
      delete field
      name = ""
      for (i = 1; i <= NF; i++) {
        line = $i
        if (line ~ /^#/) continue
        if (line ~ /^[ \t]/ && name != "") { field[name] = field[name] " " line; continue }
        colon = index(line, ":")
        if (colon == 0) continue
        name = tolower(substr(line, 1, colon - 1))
        field[name] = substr(line, colon + 1)
      }
      for (name in field) { gsub(/^[ \t]+|[ \t]+$/, "", field[name]) }
      if (tolower(field["enabled"]) == "no") next
      if (!has(field["types"], "deb") || !has(field["suites"], codename) || !has(field["components"], "main")) next
      uri = first(field["uris"])
      if (uri == "" || uri ~ /^cdrom:/) next
      print uri
      exit
    }'
}
