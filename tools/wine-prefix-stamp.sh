# shellcheck shell=bash
# The mark of a prepared Wine prefix: the hash of the script that prepares
# it. Sourced by wine-prepare-prefix.sh, which writes it into the prefix's
# .prepared file, and by wine-run.sh, which prepares a prefix whose mark
# differs (made before the preparation last changed) again.
wine_prefix_stamp() {
  sha256sum "$(dirname "${BASH_SOURCE[0]}")/wine-prepare-prefix.sh" | cut -d ' ' -f 1
}
