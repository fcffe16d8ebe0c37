#!/usr/bin/env bash
# Runs clang-tidy with the settings in .clang-tidy over every C++ file that the release build compiles, and fails on any
# finding. `tidy.sh [PATTERN...]` checks only the files whose path matches one of the regular expressions.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh fuzz
cmake --preset release >/dev/null

# The compile commands are g++'s: clang does not know all of its warning options.
log=build/release/tidy.log
if run-clang-tidy-16 -p build/release -j "$(nproc)" -quiet -extra-arg=-Wno-unknown-warning-option "$@" >"$log" 2>&1
then
    echo "tidy: no findings in $(grep -c '^clang-tidy-16 ' "$log") files"
else
    grep -vE '^(clang-tidy-16 |Error while processing |Suppressed [0-9]+ warnings|Use -header-filter|[0-9]+ (warning|error)s? (and [0-9]+ errors? )?generated)' "$log"
    echo "tidy: FAILED; each finding stands above (the full output is in $log)"
    exit 1
fi
