#!/usr/bin/env bash
# Shows that a fresh Debian 12 needs nothing but this repository: makes a minimal system in a
# folder, puts the committed files in a user's home there, and runs ./test.sh as that user, who
# may use sudo. Needs root, debootstrap and a network. Keeps the folder for a second look. The
# packages come from the archive that this machine's own apt takes bookworm from, or from ARCHIVE.
#   scripts/fresh_debian.sh FOLDER [--archive ARCHIVE] [test.sh arguments]
source "$(dirname "$0")/common.sh"
folder=$(realpath -m "$1")
shift
home=$folder/home/player
suite=bookworm

# The first archive of the apt sources in a folder such as /etc/apt, in either of their forms, that
# serves the suite.
archive_in() {
    local file
    for file in "$1/sources.list" "$1"/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        awk -v suite="$suite" '{ sub(/\[[^]]*\]/, "") }
            $1 == "deb" && $3 == suite { print $2; exit }' "$file"
    done
    for file in "$1"/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk -v suite="$suite" -v RS= '
            {
                types = uris = suites = ""; enabled = "yes"
                n = split($0, lines, "\n")
                for (i = 1; i <= n; i++) {
                    if (lines[i] ~ /^#/) continue
                    field = tolower(lines[i]); sub(/:.*/, "", field)
                    value = lines[i]; sub(/^[^:]*:[ \t]*/, "", value)
                    if (field == "types") types = " " value " "
                    else if (field == "uris") uris = value
                    else if (field == "suites") suites = " " value " "
                    else if (field == "enabled") enabled = tolower(value)
                }
                split(uris, first, /[ \t]+/)
                if (enabled != "no" && types ~ / deb / && suites ~ (" " suite " ")) {
                    print first[1]; exit
                }
            }' "$file"
    done
}

archive=
if [[ ${1:-} == --archive ]]; then
    archive=$2
    shift 2
fi
if [[ -z $archive ]]; then
    archive=$(archive_in /etc/apt | head -n 1)
fi
if [[ -z $archive ]]; then
    echo "No apt source of this machine serves $suite: name an archive with --archive." >&2
    exit 1
fi

if [[ ! -x $folder/usr/bin/sudo ]]; then
    debootstrap --variant=minbase --include=sudo "$suite" "$folder" "$archive"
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
