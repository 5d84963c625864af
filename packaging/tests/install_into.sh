#!/usr/bin/env bash
# Installs the build into a fresh folder as `cmake --install` does for a user; the packaging tests
# read the files there.
set -euo pipefail
build="$1"
root="$2"
rm -rf "$root"
cmake --install "$build" --prefix "$root" >/dev/null
