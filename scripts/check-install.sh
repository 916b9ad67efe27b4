#!/usr/bin/env bash
# Installs an existing build into a temporary prefix that is not on PATH and
# checks what lands there: the files; that the installed program, started
# from an unrelated empty folder, finds and reads its resistor table (and
# fails when it is missing); that --help and --version answer without a
# display; and the desktop entry and AppStream metadata against their
# validators, also for a prefix with a blank in it.
#   bash scripts/check-install.sh [build folder]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD="${1:-$BUILD}"
APP_ID=org.kelvarin.Kelvarin
install_missing desktop-file-utils appstream binutils

if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    echo "No build in $BUILD: run scripts/test.sh first or name a build folder." >&2
    exit 1
fi
TEMP="$(mktemp -d)"
trap 'rm -rf "$TEMP"' EXIT
PREFIX="$TEMP/prefix"
ELSEWHERE="$TEMP/elsewhere"       # the unrelated empty folder the program is started in
mkdir -p "$ELSEWHERE"
cmake --install "$BUILD" --strip --prefix "$PREFIX" >/dev/null

failed=0
fail() {
    echo "check-install: $*" >&2
    failed=1
}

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
        "share/icons/hicolor/scalable/apps/$APP_ID.svg"; do
    [[ -e "$PREFIX/$file" ]] || fail "$file is not installed"
done
[[ -x "$program" ]] || fail "bin/kelvarin is not executable"
readelf -S "$program" | grep -q '\.debug_info' && fail "bin/kelvarin is not stripped"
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

check_desktop_entry() {
    local prefix="$1" exec="$2" desktop="$1/share/applications/$APP_ID.desktop"
    [[ -f "$desktop" ]] || return 0
    local path report
    path="$(sed -n 's/^Path=//p' "$desktop")"
    [[ "$path" == "$prefix/share/kelvarin" ]] || fail "the desktop entry starts in \"$path\", not in $prefix/share/kelvarin"
    [[ "$(sed -n 's/^Exec=//p' "$desktop")" == "$exec" ]] \
        || fail "the desktop entry says $(grep '^Exec=' "$desktop"), not Exec=$exec"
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

metainfo="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
if [[ -f "$metainfo" ]]; then
    report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate failed"
    echo "$report"
    grep -qE '^[EW]: ' <<<"$report" && fail "appstreamcli validate has complaints"
fi

((failed == 0)) || exit 1
echo "Install into a temporary prefix: all files in place, the program finds its data from any folder," \
     "answers --help and --version without a display, desktop entry and metainfo valid."
