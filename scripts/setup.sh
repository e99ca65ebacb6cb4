# Shared by run.sh, test.sh and CI, which source it from the project's root.

# Installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
    local wanted missing=() package as_root=()
    mapfile -t wanted < <(grep -v '^#' scripts/packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. If the build fails, install your system's versions of: ${wanted[*]}" >&2
        return
    fi
    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "As root, run: apt-get install ${missing[*]}" >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds into build/PRESET; everything when no target is named.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" -DMT_WARNINGS_AS_ERRORS="${CI:-false}" >&2
    cmake --build "build/$preset" --target "${@:-all}" >&2
}
