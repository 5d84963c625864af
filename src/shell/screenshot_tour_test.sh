#!/usr/bin/env bash
# The screenshot tour as the README tells a user to run it, at both scales: it ends well only when
# every screen and dialog it visits was shown and written; each file must be a whole PNG.
set -euo pipefail
program="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT

QT_QPA_PLATFORM=offscreen "$program" --screenshots "$folder/one" >/dev/null
QT_QPA_PLATFORM=offscreen "$program" --screenshots "$folder/two" --scale 2 >/dev/null
for shot in "$folder"/one/*.png "$folder"/two/*@2x.png; do
    test -s "$shot"
    head -c 8 "$shot" | cmp -s - <(printf '\x89PNG\r\n\x1a\n')
done
# Each scale shows the same screens.
diff <(ls "$folder/one") <(ls "$folder/two" | sed 's/@2x//')
