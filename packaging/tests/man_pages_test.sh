#!/usr/bin/env bash
# The installed manual pages: they format without a warning, and each names every command and
# option that its program's --help names.
set -euo pipefail
root="$1"

for program in pursewell pursewell-data; do
    page="$root/share/man/man1/$program.1.gz"
    warnings="$(zcat "$page" | groff -man -ww -z -K utf8 -Tutf8 2>&1)"
    [ -z "$warnings" ] || { echo "$page: $warnings"; exit 1; }

    help="$("$root/bin/$program" --help)"
    source="$(zcat "$page")"
    # Roff writes a hyphen of an option as \-.
    for option in $(grep -o -- '--[a-z-]*' <<<"$help" | sort -u); do
        grep -qF -- "${option//-/\\-}" <<<"$source" || { echo "$page lacks $option"; exit 1; }
    done
    for command in $(sed -n "s/^ *\(usage: \)\?$program \([a-z][a-z-]*\).*/\2/p" <<<"$help"); do
        grep -qF -- "$program $command" <<<"$source" || { echo "$page lacks $command"; exit 1; }
    done
done
echo "manual pages: fine"
