#!/usr/bin/env bash
# Builds Kelvarin and walks its windows through the real accessibility bus
# (AT-SPI) on a virtual display, as a screen reader would; fails on any fault
# that scripts/atspi_check.py finds. Pass --dump to list each window's tree.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing xvfb xauth dbus at-spi2-core python3-pyatspi
build --target kelvarin

cd "$BUILD"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export QT_QPA_PLATFORM=xcb
# A session bus of its own, on which the accessibility bus launcher starts
# when the program and the checker ask for it. Displays from 150 on: the
# suite's X11 test takes the first free one from 99, and its server may still
# be going away when this starts.
exec xvfb-run -a -n 150 -s "-screen 0 1600x1200x24" \
    dbus-run-session -- /usr/bin/python3 "$ROOT/scripts/atspi_check.py" "$@" -- ./kelvarin
