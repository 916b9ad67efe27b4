# Shared by run.sh and test.sh: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KELVARIN_BUILD_DIR:-$ROOT/build}"
PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n libgl-dev xvfb xauth dbus at-spi2-core)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    if ((${#missing[@]})); then
        # sudo drops the caller's environment: the front end is passed on its command line.
        echo "Installing ${missing[*]}"
        as_root DEBIAN_FRONTEND=noninteractive apt-get update -qq
        as_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# Runs a command as root: directly for root, through sudo for anyone else.
# Both env and sudo take NAME=value settings before the command.
as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        env "$@"
    else
        sudo "$@"
    fi
}

build() {
    install_missing "${PACKAGES[@]}"
    if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
        cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DKELVARIN_SANITIZE="${KELVARIN_SANITIZE:-OFF}"
    fi
    cmake --build "$BUILD" --parallel "$(nproc)" "$@"
}
