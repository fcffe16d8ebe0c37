#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound card.
# `./test.sh sanitize` does the same under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/setup.sh test
cmake --preset "$preset"
cmake --build --preset "$preset"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
ctest --preset "$preset" --parallel "$(nproc)" | tee "$log" || status=$?
# Now and then the leak checker's own thread crashes at exit, after the test has passed; on some machines it does so
# every time for one test. That tells nothing about the game, so each failed test runs once more, alone, and one that
# the leak checker crashes on again runs a last time without it (the address and undefined-behaviour checks stay on),
# named in the output. A leak it finds ("detected memory leaks") fails as usual.
crashedLeakChecker() { grep -q 'LeakSanitizer has encountered a fatal error' "$log"; }
if ((status)) && crashedLeakChecker; then
    echo "The leak checker failed; running the failed tests once more."
    status=0
    failed=$(cut -d: -f2- "build/$preset/Testing/Temporary/LastTestsFailed.log")
    while IFS= read -r name; do
        only=(ctest --preset "$preset" --tests-regex "^${name//./\\.}\$")
        "${only[@]}" | tee "$log" && continue
        if crashedLeakChecker; then
            echo "The leak checker failed again on $name; running it without the leak checker."
            ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "${only[@]}" && continue
        fi
        status=1
    done <<<"$failed"
fi
exit "$status"
