#!/usr/bin/env bash
# Installs the missing Debian packages: `setup.sh play` for the game, `test` for the tests as well, `fuzz` for everything, clang-tidy too.
set -euo pipefail
cd "$(dirname "$0")"

case "${1:-}" in
    play) mapfile -t wanted <packages-play.txt ;;
    test) mapfile -t wanted < <(cat packages-play.txt packages-test.txt) ;;
    fuzz) mapfile -t wanted < <(cat packages-*.txt) ;;
    *) echo "usage: $0 play|test|fuzz" >&2; exit 2 ;;
esac

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. Please see that your distribution's equivalents of these are installed:"
    echo "  ${wanted[*]}"
    exit 0
fi

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null || true)
    [[ " $status" == *" installed "* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
