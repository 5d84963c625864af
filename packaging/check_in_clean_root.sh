#!/usr/bin/env bash
# Tries a Debian package of Pursewell as a user of a clean Debian 12 machine would: installs it
# with apt-get into a minimal Debian 12 root, runs both programs there as a plain user (the window
# offscreen), removes the package and checks that the user's data folder is as it was.
# Needs root and Debian's package archive. The minimal root is made once with debootstrap
# (PURSEWELL_CLEAN_ROOT, default /var/tmp/pursewell-clean-root); each check works on a copy of it.
# usage: packaging/check_in_clean_root.sh pursewell_VERSION_ARCH.deb [FOLDER]
# FOLDER, when given, receives the screenshot tour rendered there, to be looked at.
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"
deb="$(realpath "$1")"
pictures="${2:-}"
base="${PURSEWELL_CLEAN_ROOT:-/var/tmp/pursewell-clean-root}"

ensure_packages debootstrap
if [ ! -x "$base/usr/bin/apt-get" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" >&2
fi

work="$(mktemp -d /var/tmp/pursewell-check.XXXXXX)"
trap 'umount "$work/proc" 2>/dev/null || true; rm -rf "$work"' EXIT
cp -a "$base/." "$work/"
mount -t proc proc "$work/proc"
cp /etc/resolv.conf "$work/etc/resolv.conf"
cp "$deb" "$work/tmp/"

clean_environment=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
as_root() { chroot "$work" "${clean_environment[@]}" HOME=/root "$@"; }
as_user() {
    chroot --userspec=user:user "$work" "${clean_environment[@]}" HOME=/home/user \
        QT_QPA_PLATFORM=offscreen "$@"
}

as_root apt-get update -qq
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "/tmp/${deb##*/}" >&2
as_root useradd -m user

as_user pursewell --version
as_user pursewell-data --version
# The program starts on its own data folder and keeps running until it is stopped.
status=0
as_user timeout 10 pursewell >"$work/tmp/start.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { echo "pursewell exited $status:"; cat "$work/tmp/start.log"; exit 1; }
echo "pursewell ran 10 s until stopped"
as_user pursewell-data init /home/user/.local/share/pursewell 2>/dev/null
as_user pursewell-data check "/home/user/.local/share/pursewell/My Documents/PWELL.DAT"
as_user pursewell --screenshots /home/user/screenshots
echo "screenshot tour: $(ls "$work/home/user/screenshots" | wc -l) pictures"
[ -z "$pictures" ] || cp -r "$work/home/user/screenshots/." "$pictures/"

data="$work/home/user/.local/share/pursewell"
before="$(cd "$data" && find . -type f -exec sha256sum {} + | sort)"
as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq pursewell >&2
[ ! -e "$work/usr/bin/pursewell" ] || { echo "pursewell is still installed"; exit 1; }
after="$(cd "$data" && find . -type f -exec sha256sum {} + | sort)"
[ -n "$before" ] && [ "$before" = "$after" ] || { echo "the data folder changed on removal"; exit 1; }
echo "clean root: installed, started and removed; the data folder stayed"
