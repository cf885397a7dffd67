#!/usr/bin/env bash
# Shows that a fresh Debian 12 needs nothing but this repository: makes a minimal system in a
# folder, puts the committed files in a user's home there, and runs ./test.sh as that user, who
# may use sudo. Needs root, debootstrap and a network. Keeps the folder for a second look.
#   scripts/fresh_debian.sh FOLDER [test.sh arguments]
source "$(dirname "$0")/common.sh"
folder=$(realpath -m "$1")
shift
home=$folder/home/player

if [[ ! -x $folder/usr/bin/sudo ]]; then
    debootstrap --variant=minbase --include=sudo bookworm "$folder" http://deb.debian.org/debian
fi
chroot "$folder" id player >/dev/null 2>&1 || chroot "$folder" useradd --create-home player
echo 'player ALL=(ALL) NOPASSWD: ALL' >"$folder/etc/sudoers.d/player"
cp /etc/resolv.conf "$folder/etc/resolv.conf"
# What the installer would have written; tests reach their peers as localhost.
printf '127.0.0.1\tlocalhost\n127.0.1.1\t%s\n::1\tlocalhost ip6-localhost\n' "$(hostname)" \
    >"$folder/etc/hosts"

mounted=()
unmount() {
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount --recursive "${mounted[index]}"
    done
}
trap unmount EXIT
for point in proc sys dev; do
    mount --rbind "/$point" "$folder/$point"
    mounted+=("$folder/$point")
done

rm -rf "$home/tumbo-fray"
mkdir -p "$home/tumbo-fray"
git -C "$root" archive HEAD | tar -x -C "$home/tumbo-fray"
chroot "$folder" chown -R player: /home/player/tumbo-fray
chroot "$folder" su - player -c \
    "cd tumbo-fray && TUMBO_JOBS=${TUMBO_JOBS:-} ./test.sh $*"
