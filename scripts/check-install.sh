#!/usr/bin/env bash
# Installs an existing build into a temporary prefix that is not on PATH and
# checks what lands there: the files, with no RUNPATH in the program; that the
# install writes nothing into the build folder but CMake's install_manifest.txt;
# that the installed program, started from an unrelated empty folder, finds
# and reads its resistor table (and fails when it is missing); that --help
# and --version answer without a display and the windows say that there is
# none, or that the platform plug-in asked for is not there; the desktop entry and AppStream metadata against their validators,
# also for a prefix with a blank in it; the manual page through man; and that
# the files of the manifest are all there is to remove, from the manifest's
# prefix or from another named with --prefix, and that a second uninstall
# says that it removed nothing and fails.
#   bash scripts/check-install.sh [build folder]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD="${1:-$BUILD}"
APP_ID=org.kelvarin.Kelvarin
install_missing desktop-file-utils appstream binutils man-db

if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    echo "No build in $BUILD: run scripts/test.sh first or name a build folder." >&2
    exit 1
fi
TEMP="$(mktemp -d)"
trap 'rm -rf "$TEMP"' EXIT
PREFIX="$TEMP/prefix"
ELSEWHERE="$TEMP/elsewhere"       # the unrelated empty folder the program is started in
mkdir -p "$ELSEWHERE"
touch "$TEMP/before-install"
sleep 1   # file times may count whole seconds
cmake --install "$BUILD" --strip --prefix "$PREFIX" >/dev/null
written="$(find "$BUILD" -newer "$TEMP/before-install" ! -type d ! -name install_manifest.txt)"

failed=0
fail() {
    echo "check-install: $*" >&2
    failed=1
}
[[ -z "$written" ]] || fail "installing wrote into the build folder: $written"

# The program runs with nothing of the environment that could find its files
# for it: no display, no installed copy in the standard data folders.
run_bare() {
    (cd "$ELSEWHERE" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        XDG_DATA_HOME="$TEMP/no-home" XDG_DATA_DIRS="$TEMP/no-system" "$@")
}

program="$PREFIX/bin/kelvarin"
[[ ":$PATH:" != *":$PREFIX/bin:"* ]] || fail "the temporary prefix is on PATH"
[[ "$(command -v kelvarin || true)" != "$program" ]] || fail "kelvarin is found through PATH"

for file in bin/kelvarin share/kelvarin/resistors.txt share/kelvarin/help.html \
        "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$APP_ID.svg" share/man/man1/kelvarin.1; do
    [[ -e "$PREFIX/$file" ]] || fail "$file is not installed"
done
[[ -x "$program" ]] || fail "bin/kelvarin is not executable"
readelf -S "$program" | grep -q '\.debug_info' && fail "bin/kelvarin is not stripped"
readelf -d "$program" | grep -qE 'RPATH|RUNPATH' && fail "bin/kelvarin carries $(readelf -d "$program" | grep -E 'RPATH|RUNPATH')"
# Every picture the help page shows lies beside it.
for picture in $(grep -o 'src="[^"]*"' "$PREFIX/share/kelvarin/help.html" | sed 's/^src="//; s/"$//'); do
    [[ -f "$PREFIX/share/kelvarin/$picture" ]] || fail "help.html shows $picture, which is not installed"
done

# The resistor table, from the unrelated folder: found beside bin/ and read,
# shown by a calculation that needs the whole table.
output="$(run_bare QT_QPA_PLATFORM=offscreen "$program" --self-test 2>&1)" || fail "the self-test failed: $output"
grep -qxF "resistors.txt: $PREFIX/share/kelvarin/resistors.txt" <<<"$output" \
    || fail "the self-test did not read the installed resistors.txt: $output"
grep -qF "R = 91 kΩ" <<<"$output" || fail "the self-test did not calculate with the table: $output"
echo "$output"
# The same check without the file must fail, and say where it looked.
mv "$PREFIX/share/kelvarin/resistors.txt" "$TEMP/resistors.txt"
if output="$(run_bare QT_QPA_PLATFORM=offscreen "$program" --self-test 2>&1)"; then
    fail "the self-test passed without resistors.txt"
fi
grep -qF "File not found: resistors.txt (looked in $ELSEWHERE, $PREFIX/share/kelvarin" <<<"$output" \
    || fail "a missing resistors.txt is reported as: $output"
mv "$TEMP/resistors.txt" "$PREFIX/share/kelvarin/resistors.txt"
# The windows themselves start there too and keep running until stopped.
status=0
run_bare QT_QPA_PLATFORM=offscreen timeout 5 "$program" >/dev/null 2>&1 || status=$?
((status == 124)) || fail "the installed program, started offscreen, ended by itself with $status"

# --help and --version without any display; a wrong option is refused with 2.
output="$(run_bare "$program" --help)" || fail "--help ended with $?"
[[ "$output" == "Usage: kelvarin [options]"* ]] || fail "--help says: $output"
output="$(run_bare "$program" --version)" || fail "--version ended with $?"
[[ "$output" == "Kelvarin "[0-9]* ]] || fail "--version says: $output"
status=0
run_bare "$program" --no-such-option >/dev/null 2>&1 || status=$?
((status == 2)) || fail "an unknown option ended with $status, not 2"

# The windows without any display: one line that says so, and 1.
status=0
output="$(run_bare "$program" 2>&1)" || status=$?
((status == 1)) || fail "without a display the program ended with $status, not 1"
[[ "$output" == "kelvarin: there is no display"* && "$output" != *$'\n'* ]] \
    || fail "without a display the program says: $output"
# A platform plug-in that is not there: one line, and 1.
status=0
output="$(run_bare QT_QPA_PLATFORM=bogus "$program" 2>&1)" || status=$?
((status == 1)) || fail "with QT_QPA_PLATFORM=bogus the program ended with $status, not 1"
[[ "$output" == "kelvarin: the windowing platform \"bogus\""* && "$output" != *$'\n'* ]] \
    || fail "with QT_QPA_PLATFORM=bogus the program says: $output"

report="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$PREFIX/share/man/man1/kelvarin.1" 2>&1 >/dev/null)"
[[ -z "$report" ]] || fail "man finds faults in the manual page: $report"

check_desktop_entry() {
    local prefix="$1" exec="$2" desktop="$1/share/applications/$APP_ID.desktop"
    [[ -f "$desktop" ]] || return 0
    local path report
    path="$(sed -n 's/^Path=//p' "$desktop")"
    [[ "$path" == "$prefix/share/kelvarin" ]] || fail "the desktop entry starts in \"$path\", not in $prefix/share/kelvarin"
    [[ "$(sed -n 's/^Exec=//p' "$desktop")" == "$exec" ]] \
        || fail "the desktop entry says $(grep '^Exec=' "$desktop"), not Exec=$exec"
    grep -qxF "StartupWMClass=kelvarin" "$desktop" || fail "the desktop entry names no StartupWMClass=kelvarin"
    # Hints are advice; errors and warnings are not accepted.
    report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed on $desktop"
    if [[ -n "$report" ]]; then
        echo "$report"
    fi
    if grep -qE 'error:|warning:' <<<"$report"; then
        fail "desktop-file-validate has complaints"
    fi
}
check_desktop_entry "$PREFIX" "$program"
# A blank in the prefix is quoted in Exec=, as the format wants.
cmake --install "$BUILD" --prefix "$TEMP/with blank" >/dev/null
check_desktop_entry "$TEMP/with blank" "\"$TEMP/with blank/bin/kelvarin\""
cp "$BUILD/install_manifest.txt" "$TEMP/manifest-of-blank"

# Uninstalling by the manifest of the last install: no file is left, nor
# Kelvarin's own folders; a prefix of its own goes whole.
bash "$ROOT/scripts/uninstall.sh" "$BUILD" >/dev/null
left="$(find "$TEMP/with blank" ! -type d; find "$TEMP/with blank" -type d -name kelvarin)"
[[ -z "$left" ]] || fail "uninstall.sh leaves $left"
# Again, with nothing left to remove: it says so and fails.
status=0
output="$(bash "$ROOT/scripts/uninstall.sh" "$BUILD" 2>&1)" || status=$?
((status == 1)) || fail "uninstall.sh with nothing to remove ended with $status, not 1"
grep -qF "nothing was removed" <<<"$output" || fail "uninstall.sh with nothing to remove says: $output"
# An install whose files are in place under another prefix, by --prefix.
cmake --install "$BUILD" --prefix "$TEMP/elsewhere-prefix" >/dev/null
cp "$TEMP/manifest-of-blank" "$BUILD/install_manifest.txt"
bash "$ROOT/scripts/uninstall.sh" --prefix "$TEMP/elsewhere-prefix" "$BUILD" >/dev/null \
    || fail "uninstall.sh --prefix failed"
left="$(find "$TEMP/elsewhere-prefix" ! -type d)"
[[ -z "$left" ]] || fail "uninstall.sh --prefix leaves $left"
cmake --install "$BUILD" --prefix "$TEMP/opt/kelvarin" >/dev/null
bash "$ROOT/scripts/uninstall.sh" "$BUILD" >/dev/null
[[ ! -e "$TEMP/opt/kelvarin" ]] || fail "uninstall.sh leaves $(find "$TEMP/opt/kelvarin" | head -n 5)"

metainfo="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
if [[ -f "$metainfo" ]]; then
    report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate failed"
    echo "$report"
    grep -qE '^[EW]: ' <<<"$report" && fail "appstreamcli validate has complaints"
fi

((failed == 0)) || exit 1
echo "Install into a temporary prefix: all files in place, nothing written into the build folder, no RUNPATH," \
     "the program finds its data from any folder, answers --help and --version and tells of a missing display" \
     "without one, desktop entry, metainfo and manual page valid, uninstalled without a trace."
