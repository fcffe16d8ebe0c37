#!/usr/bin/env bash
# Fuzzes everything that comes from outside: `fuzz.sh [SECONDS [TARGET...]]`, by default every target for 10 seconds.
# Corpora, logs and the inputs that fail are kept in build/fuzz/runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}

scripts/setup.sh fuzz
cmake --preset release >/dev/null
cmake --build --preset release --target res
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
ln -sfn ../release/res build/fuzz/res

# Every input is written as a file, and saves are flushed: in memory that is many times faster.
TMPDIR=$(mktemp -d -p /dev/shm)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

fuzz_one() {
    local work=build/fuzz/runs/$1
    mkdir -p "$work/corpus"
    # -close_fd_mask drops the game's complaints about each bad file; the fuzzer's and the sanitizers' reports stay.
    # Leaks are the sanitizer tests' to find: the leak checker stays out of the run's end as of each input, since its
    # own thread now and then crashes there.
    if ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 FUZZ_TARGET=$1 build/fuzz/bin/fuzz "$work/corpus" -max_total_time="$2" -timeout=60 -close_fd_mask=2 \
        -detect_leaks=0 -artifact_prefix="$work/" >"$work/log" 2>&1; then
        echo "fuzz $1: $(grep '^Done' "$work/log")"
    else
        tail -n 60 "$work/log"
        echo "fuzz $1: FAILED"
        return 1
    fi
}
export -f fuzz_one

targets=("${@:2}")
((${#targets[@]})) || mapfile -t targets < <(build/fuzz/bin/fuzz)
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c "fuzz_one {} $seconds"
