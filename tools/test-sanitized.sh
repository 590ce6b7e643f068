#!/bin/bash
# Runs the tests of the sanitizer build. As a test ends, the leak checker stops the process's threads from a
# tracer of its own; that tracer now and then crashes ("Tracer caught signal"), which says nothing of the
# program. A test that passed and then failed only so is run once more. Any other failure, a leak found among
# them, fails at once.
set -euo pipefail
cd "$(dirname "$0")/.."

if ctest --preset asan --parallel "$(nproc)"; then
    exit 0
fi

log=build/asan/Testing/Temporary/LastTest.log
failed=build/asan/Testing/Temporary/LastTestsFailed.log

# The tests that passed and then showed the tracer's crash, a name a line.
crashed=$(awk '
    /^[0-9]+\/[0-9]+ Test: / { name = substr($0, index($0, " Test: ") + 7); passed = tracer = 0; next }
    /^\[  PASSED  \]/ { passed = 1 }
    /Tracer caught signal/ && passed { tracer = 1 }
    /LeakSanitizer has encountered a fatal error/ && tracer { print name }
' "$log" | sort -u)

others=$(cut -d: -f2- "$failed" | sort -u | comm -23 - <(echo "$crashed"))
if [[ -n $others || -z $crashed ]]; then
    exit 1
fi
if (($(wc -l <<<"$crashed") > 3)); then
    echo "The leak checker crashed in $(wc -l <<<"$crashed") tests: that is no chance, so they are not run again."
    exit 1
fi
echo "The leak checker crashed as these tests ended; they run once more:"
echo "$crashed"
ctest --preset asan --rerun-failed
