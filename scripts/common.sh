# Shared by run.sh and test.sh: install what is missing, configure, build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${KELVARIN_BUILD_DIR:-$ROOT/build}"
PACKAGES=(cmake g++ make qt6-base-dev qt6-svg-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
          qt6-translations-l10n libgl-dev xvfb xauth dbus at-spi2-core)

install_missing() {
    local missing=() installed
    # One query for all: a run with nothing to install is quick.
    installed="$(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null | awk '/ install ok installed$/ {print $1}' || true)"
    for package in "$@"; do
        grep -qxF "$package" <<<"$installed" || missing+=("$package")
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
    # Nothing changed since the last build of the same targets (no file of
    # the tree, no package of the system): no need to ask make, whose
    # walk over every target takes seconds even when it has nothing to do.
    local stamp="$BUILD/CMakeFiles/kelvarin-built${*:+-$(tr -c 'A-Za-z0-9_\n-' _ <<<"$*")}" begin
    if [[ -f "$stamp" && ! /var/lib/dpkg/status -nt "$stamp" ]] && [[ -z "$(find "$ROOT" -mindepth 1 \
            \( -path "$ROOT/.git" -o -path "$ROOT/build*" -o -path "$ROOT/obj-*" -o -path "$BUILD" \) -prune \
            -o -newer "$stamp" -print -quit)" ]]; then
        return 0
    fi
    # The mark takes the time the build began: a file saved during the build is newer.
    begin="$(date +%s.%N)"
    rm -f -- "$stamp"
    cmake --build "$BUILD" --parallel "$(nproc)" "$@"
    touch -d "@$begin" -- "$stamp"
}

# Runs a command with its output in a log, and says every 30 s how long it
# has run and the log's last step (a make or debhelper line where there is
# one), so that a long step is seen to go on.
# Ends with the command's status.
#   with_progress log label command...
with_progress() {
    local log="$1" label="$2" start=$SECONDS pid status=0 waited
    shift 2
    "$@" >"$log" 2>&1 &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        waited=0
        while ((waited < 30)) && kill -0 "$pid" 2>/dev/null; do
            sleep 1
            waited=$((waited + 1))
        done
        if kill -0 "$pid" 2>/dev/null; then
            printf '  %s, %dm%02ds: %s\n' "$label" $(((SECONDS - start) / 60)) $(((SECONDS - start) % 60)) \
                "$( (grep -E '^\[ *[0-9]+%\]|^ *dh_|^dpkg' "$log" || tail -n 1 "$log") | tail -n 1 | cut -c1-100)"
        fi
    done
    wait "$pid" || status=$?
    return "$status"
}
