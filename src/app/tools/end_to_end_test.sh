#!/usr/bin/env bash
# The installed command as a user runs it: start a data folder, export it, check it, import prices
# into it, misuse it.
set -euo pipefail
tool="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

"$tool" init "$root/demo" 2>"$root/init.err"
test ! -s "$root/init.err"  # no price file yet is no error
"$tool" export "$root/demo/My Documents/PWELL.DAT" >"$root/export.json"
grep -q '"name": "现金1", "kind_text": "", "bank": "", "phone": "", "password_memo": "", "opening_funds": "", "description": "", "kind": 1, "balance": 0.00' "$root/export.json"
"$tool" check "$root/demo/My Documents/PWELL.DAT" | grep -q ": ok, 1 accounts"

printf '600000,\xca\xbe\xc0\xfd\xb9\xc9\xb7\xdd,10.25\r\n' >"$root/20030205.txt"  # 示例股份 in GBK
"$tool" import-prices "$root/demo" "$root/20030205.txt" >"$root/import.out" 2>/dev/null
grep -q "获取收盘价成功。" "$root/import.out"
"$tool" export "$root/demo/My Documents/PWELL.DAT" --format csv --table closing_prices >"$root/prices.csv"
grep -q "^600000,示例股份,10.25" "$root/prices.csv"

# --output writes the same export, readable by its owner only.
"$tool" export "$root/demo/My Documents/PWELL.DAT" >"$root/printed.json"
"$tool" export "$root/demo/My Documents/PWELL.DAT" --output "$root/out/export.json"
cmp -s "$root/printed.json" "$root/out/export.json"
[ "$(stat -c %a "$root/out/export.json")" = 600 ]

# Into a folder it may not write to, the export fails and leaves nothing there. Root may write
# anywhere: the export then runs as nobody, on a copy of the file nobody may read.
locked="$root/locked"
mkdir "$locked"
chmod 555 "$locked"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$root"
    install -m 644 "$root/demo/My Documents/PWELL.DAT" "$root/readable.dat"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
else
    cp "$root/demo/My Documents/PWELL.DAT" "$root/readable.dat"
fi
status=0
"${as_user[@]}" "$tool" export "$root/readable.dat" --output "$locked/export.json" 2>"$root/locked.err" || status=$?
[ "$status" -eq 1 ]
grep -q "Permission denied" "$root/locked.err"
[ -z "$(ls -A "$locked")" ]

status=0
"$tool" export 2>/dev/null || status=$?
[ "$status" -eq 2 ]
status=0
"$tool" check "$root/none.dat" 2>/dev/null || status=$?
[ "$status" -eq 1 ]
echo "pursewell-data end to end: fine"
