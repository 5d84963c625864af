#!/usr/bin/env bash
# The installed menu entry: valid for desktops, starting an installed program, showing the
# installed icon (the drawing the window shows), and named as the window's title names the program.
set -euo pipefail
root="$1"
app_id="$2"
version="$3"
sources="$4"
entry="$root/share/applications/$app_id.desktop"

desktop-file-validate "$entry"

key() { sed -n "s/^$1=//p" "$entry"; }
[ -x "$root/bin/$(key Exec)" ] || { echo "Exec=$(key Exec) is not an installed program"; exit 1; }
cmp "$root/share/icons/hicolor/scalable/apps/$(key Icon).svg" \
    "$sources/resources/artwork/program_icon.svg"
grep -qx "Categories=Office;Finance;" "$entry"
grep -q "^Comment=." "$entry"
grep -q "^Comment\[zh_CN\]=." "$entry"

# The window title is the Chinese name followed by the version and 版.
title="$(sed -n 's/.*kWindowTitle\[\] = u"\([^"]*\)".*/\1/p' "$sources/resources/strings.h")"
expected="$(key 'Name\[zh_CN\]')${version}版"
[ "$title" = "$expected" ] || { echo "window title $title, menu entry gives $expected"; exit 1; }
echo "desktop entry: fine"
