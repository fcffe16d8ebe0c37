#!/usr/bin/env bash
# Searches campaign levels for short programs that win while skipping the level's idea, with the search's default
# budget, which is the one that CI allows, and fails as `shortcut-search --ci` does. `shortcuts.sh [LEVEL_FOLDER...]`
# searches only those levels; every campaign level by default. `shortcuts.sh --solutions [LEVEL_FOLDER...]` plays each
# solution on the seeds that no level is tuned on instead, and fails where one loses more often than chance allows.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=--ci
if [[ ${1:-} == --solutions ]]; then
    mode=--solutions
    shift
fi
cmake --build --preset release --target shortcut-search >/dev/null
if (($#)); then
    levels=("$@")
else
    mapfile -t levels < <(find content/levels -mindepth 1 -maxdepth 1 -name 'level_*' | sort -V)
fi
build/release/bin/shortcut-search "$mode" "${levels[@]}"
