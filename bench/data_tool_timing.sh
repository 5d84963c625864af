#!/usr/bin/env bash
# Times whole pursewell-data commands on data files at the format's limit: the median wall time of
# several runs and the largest peak resident memory. Builds the two programs it runs, Release, in
# build-bench first.
#   bench/data_tool_timing.sh [RUNS]
set -euo pipefail
source "$(dirname "$0")/../scripts/lib/common.sh"

runs="${1:-7}"
ensure_packages time "${build_packages[@]}"
bench_build="$repo_root/build-bench"
cmake -S "$repo_root" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPURSEWELL_BENCHMARKS=ON >/dev/null
cmake --build "$bench_build" --target pursewell-data pursewell_make_data_file >&2
tool="$bench_build/src/app/pursewell-data"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bench_build/bench/pursewell_make_data_file" "$work/BIG.DAT"
"$bench_build/bench/pursewell_make_data_file" "$work/SECURITIES.DAT" --securities

median() { sort -n | sed -n "$(((runs + 1) / 2))p"; }

# Prints: median wall and CPU milliseconds, peak resident kB, the command. The CPU time (user and
# system, at 10 ms resolution) is the figure to trust on a busy machine.
measure() {
    local walls=() cpus=() peak=0 start end kilobytes user system
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        /usr/bin/time -f "%M %U %S" -o "$work/usage" "$tool" "$@" >/dev/null
        end=$(date +%s%N)
        read -r kilobytes user system <"$work/usage"
        walls+=($(((end - start) / 1000000)))
        cpus+=($(awk -v u="$user" -v s="$system" 'BEGIN { printf "%d", (u + s) * 1000 }'))
        ((kilobytes > peak)) && peak=$kilobytes
    done
    printf '%6s ms wall %6s ms cpu %8s kB  pursewell-data %s\n' \
        "$(printf '%s\n' "${walls[@]}" | median)" "$(printf '%s\n' "${cpus[@]}" | median)" \
        "$peak" "$*"
}

echo "BIG.DAT: $(stat -c %s "$work/BIG.DAT") bytes; SECURITIES.DAT: $(stat -c %s "$work/SECURITIES.DAT") bytes"
measure check "$work/BIG.DAT"
measure export "$work/BIG.DAT" --format csv --table accounts
measure export "$work/BIG.DAT"
measure export "$work/SECURITIES.DAT" --format csv --table ${HOLDINGS_TABLE:-holdings}
