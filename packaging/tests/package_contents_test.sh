#!/usr/bin/env bash
# The Debian package holds the files `cmake --install` installs, no fewer and no more, all under
# /usr; its libraries are read off the binaries; and it has no script that could touch a user's
# data folder on removal.
set -euo pipefail
root="$1"
build="$2"
app_id="$3"
version="$4"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" \
    || { cat "$out/cpack.log"; exit 1; }
deb="$(ls "$out"/pursewell_*.deb)"

dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort >"$out/packaged"
(cd "$root" && find . ! -type d | sed 's|^\./|usr/|' | sort) >"$out/installed"
diff "$out/installed" "$out/packaged" || { echo "install tree (<) and package (>) differ"; exit 1; }

for file in bin/pursewell bin/pursewell-data "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" "share/icons/hicolor/scalable/apps/$app_id.svg" \
    share/man/man1/pursewell.1.gz share/man/man1/pursewell-data.1.gz; do
    grep -qx "usr/$file" "$out/packaged" || { echo "the package lacks /usr/$file"; exit 1; }
done

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ]
depends="$(dpkg-deb -f "$deb" Depends)"
for package in libqt6widgets6 libqt6svg6 libsodium23 libxxhash0 libzip4 libexpat1 libc6 fonts-wqy-microhei; do
    grep -q "\b$package\b" <<<"$depends" || { echo "Depends lacks $package: $depends"; exit 1; }
done

dpkg-deb -e "$deb" "$out/control"
scripts="$(ls "$out/control" | grep -vx -e control -e md5sums || true)"
[ -z "$scripts" ] || { echo "maintainer scripts: $scripts"; exit 1; }
echo "package contents: fine"
