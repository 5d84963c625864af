#!/usr/bin/env bash
# The installed software-centre entry: valid for AppStream with the menu entry and icon it names,
# and every screenshot it shows is one of the project's.
set -euo pipefail
root="$1"
app_id="$2"
screenshots="$3"
metainfo="$root/share/metainfo/$app_id.metainfo.xml"

appstreamcli validate --no-net "$metainfo"
appstreamcli validate-tree --no-net "$root"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
[ -f "$root/share/applications/$app_id.desktop" ]

images="$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")"
[ -n "$images" ] || { echo "no screenshots"; exit 1; }
for image in $images; do
    [ -f "$screenshots/${image##*/}" ] || { echo "$image is none of docs/screenshots"; exit 1; }
done
echo "metainfo: fine"
