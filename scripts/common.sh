# Shared by play.sh, test.sh and the other scripts. Sets `root` to the top of the repository.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs whatever is missing from the given groups of packages.txt.
install_packages() {
    local group package missing=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: make sure that what packages.txt lists is installed." >&2
        return
    fi
    for group in "$@"; do
        for package in $(sed -n "/^\[$group\]/,/^\$/{/^[a-z]/p}" "$root/packages.txt"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]} > 0)) || return 0

    local as_root=()
    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "That needs root: run this again as root, or install sudo." >&2
            exit 1
        fi
        echo "That needs root, so sudo may ask for your password."
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# As many compilers as there are cores, or gigabytes of memory if those are fewer. TUMBO_JOBS, when
# set, says how many instead, for a machine that others share.
job_count() {
    if [[ -n ${TUMBO_JOBS:-} ]]; then
        echo "$TUMBO_JOBS"
        return
    fi
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ {print int($2 / 1048576) + 1}' /proc/meminfo)
    echo $((cores < gigabytes ? cores : gigabytes))
}

# build PRESET FOLDER TESTS [TARGET...]. Tests, once switched on in a folder, stay on.
build() {
    local preset=$1 folder=$root/$2 tests=$3
    shift 3
    if [[ ! -f $folder/build.ninja ]] ||
        { [[ $tests == ON ]] && grep -q '^TUMBO_TESTS:BOOL=OFF' "$folder/CMakeCache.txt"; }; then
        cmake -S "$root" --preset "$preset" -DTUMBO_TESTS="$tests" >/dev/null
    fi
    ninja -C "$folder" -j "$(job_count)" "$@"
}
