#!/bin/bash
# Installs what is missing, builds everything and runs all tests. Arguments go to CTest: try -R Physics.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh run test
tools/build.sh release
ctest --preset release --parallel "$(nproc)" "$@"
