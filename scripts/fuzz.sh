#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang's libFuzzer and the sanitizers, and runs each for a
# bounded time, starting from fuzz/corpus without writing to it. A finding fails the run and is
# kept in build-fuzz/findings; replay it with `build-fuzz/bin/TARGET FILE`.
#   scripts/fuzz.sh [SECONDS]   SECONDS for each target (default 60); the match's are shared
#                               between the four modes.
source "$(dirname "$0")/common.sh"

seconds=${1:-60}
install_packages play test
build fuzz build-fuzz OFF fuzz-stream fuzz-match

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings=$root/build-fuzz/findings
mkdir -p "$findings"

# run NAME TARGET CORPUS SECONDS [ENVIRONMENT...]
run() {
    local name=$1 target=$2 corpus=$3 time=$4
    shift 4
    mkdir -p "$work/$name"
    echo "Fuzzing $name for ${time}s"
    # The match keeps its state from one input to the next, so the leak check would find a
    # leak in every input that adds to it.
    if ! env "$@" "$root/build-fuzz/bin/$target" -max_total_time="$time" -print_final_stats=1 \
        -detect_leaks="$([[ $target == fuzz-stream ]] && echo 1 || echo 0)" \
        -artifact_prefix="$findings/$name-" "$work/$name" "$root/fuzz/corpus/$corpus" \
        >"$work/$name.log" 2>&1; then
        grep -v '^#[0-9]' "$work/$name.log" | tail -40
        echo "fuzz-$name found a fault: see $findings" >&2
        return 1
    fi
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec)' "$work/$name.log"
}

run stream fuzz-stream stream "$seconds"
for mode in 0 1 2 3; do
    run "match-$mode" fuzz-match match $((seconds / 4)) TUMBO_FUZZ_MODE=$mode
done
