#!/usr/bin/env bash
# Formats every source file; with --check, only reports those that are not formatted.
source "$(dirname "$0")/common.sh"

mode=(-i)
[[ ${1:-} != --check ]] || mode=(--dry-run --Werror)
find "$root"/{src,tools,tests,fuzz} -name '*.cpp' -print0 -o -name '*.h' -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format "${mode[@]}"
