#!/usr/bin/env bash
# Runs clang-tidy with the checks in .clang-tidy over src, tools and tests, or over the files named
# (paths or patterns), and exits non-zero when it finds anything. It reads the compile commands of
# the default build (configure that first); about forty minutes at -j3 for the whole tree, so CI
# leaves it out. TUMBO_JOBS caps the parallel runs, as for test.sh.
source "$(dirname "$0")/common.sh"

build=$root/build
[[ -f $build/compile_commands.json ]] || {
    echo "No $build/compile_commands.json: configure with cmake --preset default first." >&2
    exit 1
}
install_packages tidy
for tool in clang-tidy run-clang-tidy; do
    command -v "$tool" >/dev/null || {
        echo "$tool is missing: it is in the clang-tidy package." >&2
        exit 1
    }
done

# The build compiles with GCC and its precompiled headers, which clang can read neither of. A copy
# of the commands includes each precompiled header's source in its place and drops the GCC-only
# warning switches; generated sources are left out.
tidy=$build/tidy
mkdir -p "$tidy"
python3 - "$build" "$tidy" <<'EOF'
import json, re, shutil, sys
from pathlib import Path

build, tidy = Path(sys.argv[1]), Path(sys.argv[2])
gcc_only = re.compile(r"^-W(no-)?(restrict|maybe-uninitialized|stringop-.*|array-bounds)$|^-fpch-preprocess$")
commands = []
for entry in json.loads((build / "compile_commands.json").read_text()):
    if "/generated/" in entry["file"]:
        continue
    words = []
    for word in entry["command"].split():
        if gcc_only.match(word):
            continue
        if word.endswith("/cmake_pch.hxx"):
            header = tidy / (Path(word).parent.name + ".hxx")
            shutil.copyfile(word, header)
            word = str(header)
        words.append(word)
    commands.append(dict(entry, command=" ".join(words)))
(tidy / "compile_commands.json").write_text(json.dumps(commands, indent=1))
EOF

log=$tidy/files.txt
if (($# == 0)); then
    set -- "$root/(src|tools|tests)/"
    log=$tidy/tree.txt
fi
run-clang-tidy -quiet -p "$tidy" -j "$(job_count)" "$@" 2>/dev/null |
    sed 's/\x1b\[[0-9;]*m//g' | tee "$log" | grep -E '(warning|error):' || true
count=$(grep -cE '^/.*: (warning|error):' "$log" || true)
echo "clang-tidy: $count findings (the whole output is in $log)"
((count == 0))
