#!/usr/bin/env bash
# scripts/uninstall.sh against installs laid out by hand in a temporary
# folder: what it removes, what it says, and its status, case by case.
#   bash tests/test_uninstall.sh
set -uo pipefail
UNINSTALL="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/scripts/uninstall.sh"
TEMP="$(mktemp -d)"
trap 'chmod -R u+w "$TEMP" 2>/dev/null; rm -rf "$TEMP"' EXIT

failures=0
fail() {
    echo "FAIL $case: $*" >&2
    failures=$((failures + 1))
}

# A prefix with the given files of Kelvarin's installed, and a build folder
# whose manifest lists them all.
case=""
layout() {
    case="$1"
    shift
    rm -rf "$TEMP/work"
    PREFIX="$TEMP/work/prefix"
    BUILD="$TEMP/work/build"
    mkdir -p "$BUILD" "$PREFIX"
    : >"$BUILD/install_manifest.txt"
    for file in "$@"; do
        mkdir -p "$(dirname "$PREFIX/$file")"
        echo "$file" >"$PREFIX/$file"
        echo "$PREFIX/$file" >>"$BUILD/install_manifest.txt"
    done
}

# Runs the script; its output in $out, its status in $status.
run() {
    out="$(bash "$UNINSTALL" "$BUILD" 2>&1)"
    status=$?
}

expect_status() {
    ((status == $1)) || fail "ended with $status, not $1; it said: $out"
}
expect_says() {
    grep -qF -- "$1" <<<"$out" || fail "does not say \"$1\"; it said: $out"
}
expect_not_says() {
    ! grep -qF -- "$1" <<<"$out" || fail "says \"$1\"; it said: $out"
}
three=(bin/kelvarin share/kelvarin/resistors.txt share/kelvarin/help.html)

layout "all there" "${three[@]}"
run
expect_status 0
expect_says "Removed all 3 files from $PREFIX."
[[ ! -e "$PREFIX/share/kelvarin" ]] || fail "share/kelvarin is left"
[[ -d "$PREFIX/bin" ]] || fail "the common folder bin/ went too"

layout "one file" bin/kelvarin
run
expect_status 0
expect_says "Removed the 1 file from $PREFIX."

# Counted words: one file was, two were.
for gone in 1 2; do
    layout "$gone not there" "${three[@]}"
    rm -f "$PREFIX/share/kelvarin/help.html"
    ((gone == 2)) && rm -f "$PREFIX/share/kelvarin/resistors.txt"
    run
    expect_status 0
    expect_says "Not found: $PREFIX/share/kelvarin/help.html"
    if ((gone == 1)); then
        expect_says "Removed 2 files from $PREFIX; 1 was not there."
    else
        expect_says "Removed 1 file from $PREFIX; 2 were not there."
    fi
done

# A file that cannot be removed, even by root: a folder where the manifest
# names a file. One such file is enough for an error.
for stuck in 1 2; do
    layout "$stuck cannot be removed" "${three[@]}"
    rm -f "$PREFIX/share/kelvarin/help.html"
    mkdir -p "$PREFIX/share/kelvarin/help.html/inside"
    if ((stuck == 2)); then
        rm -f "$PREFIX/bin/kelvarin"
        mkdir -p "$PREFIX/bin/kelvarin/inside"
    fi
    run
    expect_status 1
    expect_says "Could not remove $PREFIX/share/kelvarin/help.html"
    expect_says "but could not remove $stuck;"
    [[ ! -e "$PREFIX/share/kelvarin/resistors.txt" ]] || fail "the removable file is left"
done

# Uninstalled twice: the second run says so in one line.
layout "a second run" "${three[@]}"
run
expect_status 0
run
expect_status 1
expect_says "nothing was removed: Kelvarin was uninstalled from $PREFIX already"
expect_not_says "Not found:"
expect_not_says "--prefix"
(($(wc -l <<<"$out") == 1)) || fail "says more than one line: $out"

# A new install from the same build folder is removed again.
layout "installed again" "${three[@]}"
run
sleep 1
touch "$BUILD/install_manifest.txt"
for file in "${three[@]}"; do mkdir -p "$(dirname "$PREFIX/$file")"; echo >"$PREFIX/$file"; done
run
expect_status 0
expect_says "Removed all 3 files from $PREFIX."

# Nothing there and no earlier run: the files may have gone elsewhere.
layout "never there" "${three[@]}"
rm -rf "${PREFIX:?}/bin" "${PREFIX:?}/share"
run
expect_status 1
expect_says "none of the 3 files of the install to $PREFIX is there."
expect_says "bash scripts/uninstall.sh --prefix <that prefix>"
expect_not_says "Not found:"

# The same files from another prefix, by --prefix.
layout "another prefix" "${three[@]}"
mkdir -p "$TEMP/work/other"
cp -a "$PREFIX/." "$TEMP/work/other/"
out="$(bash "$UNINSTALL" --prefix "$TEMP/work/other" "$BUILD" 2>&1)"
status=$?
expect_status 0
expect_says "Removed all 3 files from $TEMP/work/other."
[[ -e "$PREFIX/bin/kelvarin" ]] || fail "--prefix removed from the manifest's prefix"

layout "no manifest"
rm -f "$BUILD/install_manifest.txt"
run
expect_status 1
expect_says "nothing to uninstall"

if ((failures)); then
    echo "test_uninstall: $failures failed" >&2
    exit 1
fi
echo "test_uninstall: all cases passed"
