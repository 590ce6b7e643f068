#!/bin/bash
# Builds the named targets, or everything, into build/PRESET.
# Usage: tools/build.sh PRESET [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift

# A compiler can take a gigabyte, so memory limits the jobs as well as cores do.
jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { gb = int($2 / 1e6); print (gb < 1 ? 1 : gb < cores ? gb : cores) }' /proc/meminfo)

[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
ninja -C "build/$preset" -j "$jobs" "$@"
