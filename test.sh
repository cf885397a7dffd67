#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
#   ./test.sh [--sanitize] [CTest arguments, such as -R Knockback]
source "$(dirname "$0")/scripts/common.sh"

preset=default folder=build retry=()
if [[ ${1:-} == --sanitize ]]; then
    preset=sanitize folder=build-sanitize
    export LSAN_OPTIONS=suppressions=$root/scripts/leaks.supp:print_suppressions=0
    export UBSAN_OPTIONS=print_stacktrace=1
    # The software rasteriser draws on the calling thread, and keeps no shader cache: threads of
    # the driver that end while the leak checker stops the world can crash the checker.
    export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
    # Even so the checker's own tracer now and then crashes after a test has passed, under a
    # full parallel load; such a test gets one more run.
    retry=(--repeat until-pass:2)
    shift
fi

install_packages play test
build $preset $folder ON
exec ctest --test-dir "$root/$folder" -j "$(job_count)" --output-on-failure --no-tests=error "${retry[@]}" "$@"
