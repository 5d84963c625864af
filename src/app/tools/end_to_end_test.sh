#!/usr/bin/env bash
# The installed command as a user runs it: start a data folder, export it, check it, import prices
# into it, misuse it.
set -euo pipefail
tool="$1"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT

"$tool" init "$root/demo" 2>"$root/init.err"
grep -q "打开收盘价数据文件出错！" "$root/init.err"
"$tool" export "$root/demo/My Documents/PWELL.DAT" >"$root/export.json"
grep -q '"name": "现金1", "kind_text": "", "bank": "", "phone": "", "password_memo": "", "kind": 1, "balance": 0' "$root/export.json"
"$tool" check "$root/demo/My Documents/PWELL.DAT" | grep -q ": ok, 1 accounts"

printf '600000,\xca\xbe\xc0\xfd\xb9\xc9\xb7\xdd,10.25\r\n' >"$root/20030205.txt"  # 示例股份 in GBK
"$tool" import-prices "$root/demo" "$root/20030205.txt" >"$root/import.out" 2>/dev/null
grep -q "获取收盘价成功。" "$root/import.out"
"$tool" export "$root/demo/My Documents/PWELL.DAT" --format csv --table closing_prices >"$root/prices.csv"
grep -q "^600000,示例股份,10.25" "$root/prices.csv"

status=0
"$tool" export 2>/dev/null || status=$?
[ "$status" -eq 2 ]
status=0
"$tool" check "$root/none.dat" 2>/dev/null || status=$?
[ "$status" -eq 1 ]
echo "pursewell-data end to end: fine"
