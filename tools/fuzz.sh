#!/bin/bash
# Builds the fuzz targets and runs them side by side. What they learn is kept in build/fuzz/corpus for the
# next run, and an input that breaks one is saved in build/fuzz.
# Usage: tools/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}

fuzz() {
    local log=build/fuzz/$1.log corpus=build/fuzz/corpus/$1
    mkdir -p "$corpus"
    if "build/fuzz/$1" "$corpus" -max_total_time="$seconds" -timeout=30 -artifact_prefix="build/fuzz/$1-" 2>"$log"; then
        echo "$1: $(tail -n 1 "$log")"
    else
        tail -n 80 "$log"
        return 1
    fi
}

mapfile -t targets < <(basename -s .cpp fuzz/*.cpp)
tools/build.sh fuzz "${targets[@]}"

runs=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    runs+=($!)
done
status=0
for run in "${runs[@]}"; do
    wait "$run" || status=1
done
exit "$status"
