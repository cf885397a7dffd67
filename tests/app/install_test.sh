#!/usr/bin/env bash
# Installs the game into an empty prefix, checks its desktop entry and icon, and plays a first
# launch of the installed copy, started from elsewhere. Run under xvfb-run.
#   install_test.sh BUILD-FOLDER
set -euo pipefail
build=$(realpath "$1")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/tumbo-fray.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -x $prefix/bin/$program ]] || fail "the desktop entry starts $program, which is not installed"
[[ -f $prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "no icon called $icon"
[[ ! -e $prefix/share/tumbo-fray/content/scenes/devtools ]] || fail "the test pages were installed"

# The window test finds the rig beside the game: put the build's rig next to the installed game.
mkdir "$prefix/programs"
ln -s "$prefix/bin/tumbo-fray" "$prefix/programs/tumbo-fray"
ln -s "$build/bin/tumbo-rig" "$prefix/programs/tumbo-rig"
"$(dirname "$0")/window_test.sh" "$prefix/programs"
