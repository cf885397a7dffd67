#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [--sanitize] [CTest arguments, such as -R Knockback]
source "$(dirname "$0")/scripts/common.sh"

preset=default folder=build
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize folder=build-sanitize
    export LSAN_OPTIONS=suppressions=$root/scripts/leaks.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1
    # To scan a loaded library's thread-local block, the leak checker reads a header that the C
    # library no longer writes, wherever a block starts 16 bytes into a page: one of every few
    # hundred placements gives it a bogus range, and its tracer dies of a segmentation fault on
    # the way out of a test that passed. Those blocks come from malloc and are reachable from
    # the thread's own table, so the checker sees them without tracking them.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
    # The software rasteriser draws on the calling thread: a worker for every core in each of
    # the tests that run at once would only slow the sanitized run down.
    export LP_NUM_THREADS=0
    shift
fi

install_packages play test
build $preset $folder ON
exec ctest --test-dir "$root/$folder" -j "$(job_count)" --output-on-failure --no-tests=error "$@"
