#!/usr/bin/env bash
# Plays a first launch of the real game in a real window. Run under xvfb-run.
#   window_test.sh FOLDER-OF-THE-PROGRAMS [--fullscreen]
# Under xvfb-run no window manager makes a window full screen, so --fullscreen on a screen larger
# than 1280x720 plays as a window manager that refuses it would leave the game.
set -euo pipefail
bin=$1
shift
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $1" >&2
    tail -n 20 "$data/game.log" >&2
    exit 1
}

# until_true WHAT COMMAND...
until_true() {
    local what=$1
    shift
    for _ in $(seq 240); do
        ! "$@" || return 0
        kill -0 "$game" 2>/dev/null || fail "the game ended before $what"
        sleep 0.5
    done
    fail "gave up waiting for $what"
}

has_loaded() { grep -qs "Scene loaded: $1" "$data/game.log"; }

accept_terms() {
    xdotool mousemove --window "$window" "$x" "$y" click 1
    has_loaded "Login Page"
}

shows_a_picture() {
    local colours
    colours=$(xwd -silent -id "$window" | od -An -v -tx4 -w4 | sort -u | wc -l)
    ((colours > 1000))
}

read -r x y < <(printf 'until text ACCEPT\nwait 1\nlocate ACCEPT\n' | "$bin/tumbo-rig" run -)

# No keyring and no sound device may be reached from a test.
cd /
DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ALSOFT_DRIVERS=null SDL_VIDEODRIVER=x11 \
    "$bin/tumbo-fray" --data-dir "$data" --size 1280x720 --frame-log "$data/frames.txt" "$@" &
game=$!

until_true "the splash scene" has_loaded "Splash Scene"
window=$(xdotool search --name '^Tumbo Fray$' | tail -n 1)
until_true "the terms to be accepted" accept_terms
until_true "the first match" has_loaded GameScene_OrbRush
sleep 2
until_true "a picture" shows_a_picture

kill -TERM "$game"
wait "$game" || fail "the game did not quit cleanly"
# A line a frame, from the intro on: when it began, then its step's, drawing's and showing's times,
# and how long after its step began the picture it showed was shown.
awk 'NF != 5 { bad = 1 } END { exit bad || NR < 10 }' "$data/frames.txt" ||
    fail "the frame log does not hold a line of five figures for each frame"
game=
! grep "Fault:" "$data/game.log" || fail "the game had a fault"
