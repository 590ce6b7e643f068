#!/bin/bash
# Runs clang-tidy over the sources whose path matches a pattern, or over all of them.
# Usage: tools/lint.sh [PATTERN...]
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset lint >/dev/null
run-clang-tidy-16 -p build/lint -quiet -j "$(nproc)" "$@" 2>&1 | { grep -Ev '^(clang-tidy|[0-9]+ warnings? generated)' || true; }
