#!/usr/bin/env bash
# Whatever keeps the game from starting ends in one clear line and exit code 1.
#   bad_launch_test.sh FOLDER-OF-THE-PROGRAMS
set -uo pipefail
bin=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent ALSOFT_DRIVERS=null SDL_VIDEODRIVER=offscreen
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch
failures=0

# refuses TEXT COMMAND...
refuses() {
    local text=$1 said code
    shift
    said=$(timeout 120 "$@" 2>&1)
    code=$?
    if ((code != 1)) || [[ $said != *"$text"* || $said == *$'\n'* ]]; then
        echo "FAILED: $* gave $code and said: $said"
        failures=1
    fi
}

refuses "--turbo" "$bin/tumbo-fray" --turbo
refuses "not a size" "$bin/tumbo-fray" --size big
refuses "cannot be written" "$bin/tumbo-fray" --data-dir /proc/nowhere
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin/tumbo-fray"
refuses "display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR \
    "$bin/tumbo-fray"

# Without a sound device the game plays on, and the terminal shows one warning, not what the
# sound libraries had to say about it.
touch "$scratch/no-sound-cards"
said=$(ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=$scratch/no-sound-cards \
    timeout --preserve-status -s TERM 5 "$bin/tumbo-fray" --data-dir "$scratch/silent" 2>&1)
code=$?
if ((code != 0)) || [[ $said != "warning: No sound device: playing in silence." ]]; then
    echo "FAILED: without sound the game gave $code and said: $said"
    failures=1
fi

content=$scratch/share/tumbo-fray/content
mkdir -p "$scratch/bin" "$content"
cp "$bin/tumbo-fray" "$scratch/bin/"
cp -r "$bin/../share/tumbo-fray/content/." "$content"
intro=$(grep -rl '^scene: Intro$' "$content")
printf 'scene: Intro\nobjects:\n  Logo: {Lgo: {}}\n' >"$intro"
refuses ".yaml:3: unknown class 'Lgo'" "$scratch/bin/tumbo-fray"

exit $failures
