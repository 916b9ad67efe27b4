#!/usr/bin/env bash
# Builds Kelvarin and drives it by keyboard under the Orca screen reader on a
# virtual display, with a D-Bus session and the accessibility bus of its own;
# fails unless Orca's debug log holds what it should have said. Orca needs no
# speech engine for this: its log records every "SPEECH OUTPUT".
# KELVARIN_SR_DISPLAY picks the first display number tried (default 170).
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
install_missing xvfb xauth dbus dbus-x11 at-spi2-core orca xdotool openbox python3-pyatspi
build --target kelvarin

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
[[ -n "${KELVARIN_SR_KEEP:-}" ]] && trap - EXIT && echo "Orca logs in $WORK"
# The whole walk in English, then what is read back, typed and told in German,
# Orca and the program speaking the same language.
status=0
for language in en de; do
    mkdir -p "$WORK/$language"
    echo "Walk in $language"
    walked=0
    xvfb-run -a -n "${KELVARIN_SR_DISPLAY:-170}" -s "-screen 0 1600x1200x24" \
        dbus-run-session -- sh "$ROOT/scripts/with-atspi-bus.sh" \
        /usr/bin/python3 "$ROOT/scripts/screen_reader_check.py" "$BUILD/kelvarin" "$WORK/$language" "$language" \
        || walked=$?
    if ((walked != 0)); then
        status=$walked
        echo "What Orca said ($language):"
        grep -o "SPEECH OUTPUT: .*" "$WORK/$language/orca-debug.out" 2>/dev/null || echo "(no log)"
    fi
done
exit $status
