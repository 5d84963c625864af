#!/usr/bin/env bash
# Both installed programs as a user types them: --version gives the version CMake was given,
# --help the usage, and an unknown option exit 2 with a short hint. None of it needs a display.
set -euo pipefail
root="$1"
version="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

for program in pursewell pursewell-data; do
    run() { "$root/bin/$program" "$@" >"$out/stdout" 2>"$out/stderr"; }

    run --version
    [ "$(cat "$out/stdout")" = "$program $version" ] || { cat "$out/stdout"; exit 1; }

    run --help
    head -1 "$out/stdout" | grep -q "^usage: $program "
    [ ! -s "$out/stderr" ]

    status=0
    run --frobnicate || status=$?
    [ "$status" -eq 2 ] || { echo "$program --frobnicate exited $status"; exit 1; }
    [ ! -s "$out/stdout" ]
    [ "$(wc -l <"$out/stderr")" -eq 2 ] || { cat "$out/stderr"; exit 1; }
    grep -q -- "--frobnicate" "$out/stderr"
    grep -qx "Try '$program --help' for more information." "$out/stderr"
done

# The options that were there before stay: a wrong value is still refused, and only the value.
status=0
"$root/bin/pursewell" --root "$out/data" --scale 9 2>"$out/stderr" || status=$?
[ "$status" -eq 2 ] && grep -q -- "--scale takes a whole number from 1 to 8" "$out/stderr"

# Every option the usage line names is explained below it.
"$root/bin/pursewell" --help >"$out/help"
for option in $(sed -n '/^usage:/,/^$/p' "$out/help" | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q "^  $option" "$out/help" || { echo "--help does not explain $option"; exit 1; }
done
echo "command line: fine"
