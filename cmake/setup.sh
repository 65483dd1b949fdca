# Shared by ./play and ./test: gets the machine ready and builds a preset. Sourced from the repository's root.

install_missing_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -vE '^(#|$)' packages.txt)

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        for package in clang++-19 cmake ninja ccache mold pkg-config; do
            command -v "$package" >/dev/null || missing+=("$package")
        done
        [ ${#missing[@]} -eq 0 ] && return
        echo "Missing: ${missing[*]}. Install your system's equivalents of these Debian 12 packages:" >&2
        echo "  ${wanted[*]}" >&2
        exit 1
    fi

    for package in "${wanted[@]}"; do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    install_missing_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
