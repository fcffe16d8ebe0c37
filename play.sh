#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh" play
if [[ ! -f "$root/build/release/build.ninja" ]]; then
    cmake -S "$root" --preset release -DVQ_TESTS=OFF
fi
cmake --build "$root/build/release" --target voltarquine
exec "$root/build/release/bin/voltarquine" "$@"
