#!/usr/bin/env bash
# The installed program started on an X display: its window carries the class that the menu entry's
# StartupWMClass names, so the desktop groups it under the entry, and the menu entry's icon.
set -euo pipefail
root="$1"
app_id="$2"
if [ -z "${DISPLAY_FOR_TEST:-}" ]; then
    exec env DISPLAY_FOR_TEST=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
entry="$root/share/applications/$app_id.desktop"
data="$(mktemp -d)"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$root/bin/pursewell" --root "$data" 2>"$data/stderr" &
program=$!
stop() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    rm -rf "$data"
}
trap stop EXIT

# A top-level window of the program shows as: 0x… "title": ("instance" "class")  size…
window=""
for _ in $(seq 300); do
    window="$(xwininfo -root -tree | grep -m1 ': ("' || true)"
    [ -n "$window" ] && break
    kill -0 "$program" || { echo "pursewell ended:"; cat "$data/stderr"; exit 1; }
    sleep 0.1
done
[ -n "$window" ] || { echo "no window"; exit 1; }
id="$(awk '{print $1}' <<<"$window")"
class="$(sed -n 's/.*: ("[^"]*" "\([^"]*\)").*/\1/p' <<<"$window")"
wanted="$(sed -n 's/^StartupWMClass=//p' "$entry")"
[ "$class" = "$wanted" ] || { echo "window class $class, StartupWMClass $wanted"; exit 1; }

# The window's icons: width, height and ARGB pixels, one after the other. The one of 128 pixels,
# a pixel a line, holds every colour of the installed icon.
xprop -id "$id" -notype 32c _NET_WM_ICON | sed 's/^[^=]*= //' | tr -d ' ' | tr ',' '\n' | awk '
    BEGIN { header = 1 }
    NR == header { width = $1 }
    NR == header + 1 { first = NR + 1; header = first + width * $1 }
    NR >= first && NR < header && width == 128 { print $1 }
' >"$data/icon_pixels"
[ -s "$data/icon_pixels" ] || { echo "the window has no icon of 128 pixels"; exit 1; }
icon="$root/share/icons/hicolor/scalable/apps/$(sed -n 's/^Icon=//p' "$entry").svg"
for colour in $(grep -o '#[0-9a-fA-F]\{6\}' "$icon" | tr -d '#' | sort -u); do
    grep -qx "$((16#ff$colour))" "$data/icon_pixels" || { echo "the icon lacks #$colour"; exit 1; }
done
echo "window identity: fine"
