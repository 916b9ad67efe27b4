#!/usr/bin/env bash
# Builds Kelvarin and starts it in the folder that holds resistors.txt and help.html.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build --target kelvarin
# Help hands help.html to xdg-open, which a fresh machine does not have.
install_missing xdg-utils
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    cat >&2 <<TEXT
Kelvarin is built, but there is no display to show its windows on.
Start it from a desktop session, log in with "ssh -X", or use a virtual display:
    $(root_prefix)apt-get install xvfb && xvfb-run bash scripts/run.sh
TEXT
    exit 1
fi
cd "$BUILD"
exec ./kelvarin
