#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound card.
# `./test.sh sanitize` does the same under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-release}

scripts/setup.sh test
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
