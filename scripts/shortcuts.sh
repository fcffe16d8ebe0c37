#!/usr/bin/env bash
# Searches campaign levels for short programs that win while skipping the level's idea, within the budget that CI
# allows, and fails where one of them wins more than 3 of 10 seeds. `shortcuts.sh [LEVEL_FOLDER...]` searches only
# those levels; every campaign level by default.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --build --preset release --target shortcut-search >/dev/null
if (($#)); then
    levels=("$@")
else
    mapfile -t levels < <(find content/levels -mindepth 1 -maxdepth 1 -name 'level_*' | sort -V)
fi
build/release/bin/shortcut-search --ci --sets 300 --seeds 2 --parents 3 --mutants 60 --confirm 10 --finalists 8 --max-wins 3 "${levels[@]}"
