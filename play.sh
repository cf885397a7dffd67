#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
source "$(dirname "$0")/scripts/common.sh"

install_packages play
build default build OFF tumbo-fray tumbo-rig
exec "$root/build/bin/tumbo-fray" "$@"
