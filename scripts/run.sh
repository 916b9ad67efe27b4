#!/usr/bin/env bash
# Builds Kelvarin and starts it in the folder that holds resistors.txt and help.html.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
# Help hands help.html to xdg-open, which a fresh machine does not have;
# installed with the rest, in one go.
PACKAGES+=(xdg-utils)
# Only what the build does is shown: a run with nothing to build prints nothing.
build --target kelvarin | { grep --line-buffered -vE '(Built target|Automatic (MOC|RCC)) ' || true; }
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    # xvfb is among the packages the build installs.
    cat >&2 <<TEXT
Kelvarin is built, but there is no display to show its windows on.
Start it from a desktop session, log in with "ssh -X", or use a virtual display:
    xvfb-run bash scripts/run.sh
TEXT
    exit 1
fi
cd "$BUILD"
exec ./kelvarin
