#!/usr/bin/env bash
# Installs an existing build into a temporary prefix and checks what lands
# there: the files, the data folder the desktop entry starts the program in,
# and the desktop entry and AppStream metadata against their validators.
#   bash scripts/check-install.sh [build folder]
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

BUILD="${1:-$BUILD}"
APP_ID=org.kelvarin.Kelvarin
install_missing desktop-file-utils appstream

if [[ ! -f "$BUILD/CMakeCache.txt" ]]; then
    echo "No build in $BUILD: run scripts/test.sh first or name a build folder." >&2
    exit 1
fi
PREFIX="$(mktemp -d)"
trap 'rm -rf "$PREFIX"' EXIT
cmake --install "$BUILD" --prefix "$PREFIX" >/dev/null

failed=0
fail() {
    echo "check-install: $*" >&2
    failed=1
}

for file in bin/kelvarin share/kelvarin/resistors.txt share/kelvarin/help.html \
        "share/applications/$APP_ID.desktop" "share/metainfo/$APP_ID.metainfo.xml" \
        "share/icons/hicolor/scalable/apps/$APP_ID.svg"; do
    [[ -e "$PREFIX/$file" ]] || fail "$file is not installed"
done
[[ -x "$PREFIX/bin/kelvarin" ]] || fail "bin/kelvarin is not executable"

desktop="$PREFIX/share/applications/$APP_ID.desktop"
if [[ -f "$desktop" ]]; then
    path="$(sed -n 's/^Path=//p' "$desktop")"
    [[ "$path" == "$PREFIX/share/kelvarin" ]] || fail "the desktop entry starts in \"$path\", not in $PREFIX/share/kelvarin"
    # Hints are advice; errors and warnings are not accepted.
    report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed"
    [[ -n "$report" ]] && echo "$report"
    grep -qE 'error:|warning:' <<<"$report" && fail "desktop-file-validate has complaints"
fi

metainfo="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
if [[ -f "$metainfo" ]]; then
    report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate failed"
    echo "$report"
    grep -qE '^[EW]: ' <<<"$report" && fail "appstreamcli validate has complaints"
fi

((failed == 0)) || exit 1
echo "Install into a temporary prefix: all files in place, desktop entry and metainfo valid."
