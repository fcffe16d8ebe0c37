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
# Rarely, the leak checker's own thread crashes at exit, after the test has passed. That tells nothing about the
# game, so the failed tests run once more; a leak it finds ("detected memory leaks") fails as usual.
if ((status)) && grep -q 'LeakSanitizer has encountered a fatal error' "$log"; then
    echo "The leak checker failed; running the failed tests once more."
    status=0
    ctest --preset "$preset" --rerun-failed || status=$?
fi
exit "$status"
