#!/usr/bin/env bash
# Builds the Debian package from a copy of this tree with Debian's own tools,
# checks it with lintian, installs it with apt (its dependencies come from the
# archive), runs the installed program as an ordinary user from an empty
# folder, validates the installed desktop entry, metadata and manual page,
# purges it and checks that no file of it is left. Run as root or with sudo;
# the package is installed only for the moments of the checks.
#   bash scripts/check-package.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# The tools of the checks; the build dependencies come from debian/control below.
install_missing dpkg-dev lintian desktop-file-utils appstream man-db binutils git

TEMP="$(mktemp -d)"
chmod 755 "$TEMP"   # apt reads the .deb as its own unprivileged user
installed=0
cleanup() {
    if ((installed)); then
        as_root DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kelvarin >/dev/null || true
    fi
    rm -rf "$TEMP"
}
trap cleanup EXIT

failed=0
fail() {
    echo "check-package: $*" >&2
    failed=1
}

# The tree as a fresh clone would hold it, with uncommitted changes: no build
# folders, no repository. dpkg-buildpackage writes the packages beside it.
SOURCE="$TEMP/kelvarin"
mkdir "$SOURCE"
if git -C "$ROOT" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$ROOT" ls-files -z --cached --others --exclude-standard \
        | tar -C "$ROOT" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$SOURCE" -xf -
else
    tar -C "$ROOT" --exclude=./build --exclude='./build-*' --exclude=./.git -cf - . | tar -C "$SOURCE" -xf -
fi

# As the README tells: what debian/control asks for, installed by apt.
if ! (cd "$SOURCE" && dpkg-checkbuilddeps >/dev/null 2>&1); then
    echo "Installing the build dependencies of debian/control"
    (cd "$SOURCE" && as_root DEBIAN_FRONTEND=noninteractive apt-get build-dep -y -qq ./) >"$TEMP/build-dep.log" 2>&1 \
        || { cat "$TEMP/build-dep.log" >&2; echo "check-package: apt-get build-dep failed" >&2; exit 1; }
fi

version="$(dpkg-parsechangelog -l "$SOURCE/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
deb="$TEMP/kelvarin_${version}_${arch}.deb"
echo "Building kelvarin $version for $arch"
if ! with_progress "$TEMP/build.log" "dpkg-buildpackage" \
        env -C "$SOURCE" DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc; then
    tail -n 60 "$TEMP/build.log" >&2
    echo "check-package: dpkg-buildpackage failed" >&2
    exit 1
fi
[[ -f "$deb" ]] || { echo "check-package: no $deb was built" >&2; exit 1; }
# The build says nothing a newcomer would take for a fault.
noise="$(grep -E "Manually-specified variables were not used|Could NOT find" "$TEMP/build.log" || true)"
[[ -z "$noise" ]] || fail "dpkg-buildpackage warns: $noise"

# lintian, as an ordinary user (it advises against root): every tag is
# shown, overridden ones too; errors and warnings fail.
echo "lintian:"
lintian=(lintian --fail-on error,warning --info --display-info --show-overrides
         "$TEMP/kelvarin_${version}_${arch}.changes")
if [[ $(id -u) -eq 0 ]]; then
    lintian=(runuser -u nobody -- "${lintian[@]}")
fi
# From the package's own folder: the tree may lie where that user may not go.
(cd "$TEMP" && "${lintian[@]}") || fail "lintian reports errors or warnings"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')"
for file in /usr/bin/kelvarin /usr/share/kelvarin/resistors.txt /usr/share/kelvarin/help.html \
        /usr/share/applications/org.kelvarin.Kelvarin.desktop /usr/share/metainfo/org.kelvarin.Kelvarin.metainfo.xml \
        /usr/share/icons/hicolor/scalable/apps/org.kelvarin.Kelvarin.svg /usr/share/man/man1/kelvarin.1.gz \
        /usr/share/doc/kelvarin/copyright /usr/share/doc/kelvarin/changelog.gz; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done
for picture in $(grep -o 'src="[^"]*"' "$SOURCE/data/help.html" | sed 's/^src="//; s/"$//'); do
    grep -qxF "/usr/share/kelvarin/$picture" <<<"$contents" || fail "help.html shows $picture, which the package lacks"
done
[[ "$(dpkg-deb -f "$deb" Depends)" == *libqt6widgets6* ]] || fail "Depends does not name the Qt libraries: $(dpkg-deb -f "$deb" Depends)"

echo "Installing $deb"
as_root DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$TEMP/install.log" 2>&1 \
    || { cat "$TEMP/install.log" >&2; echo "check-package: apt-get install failed" >&2; exit 1; }
installed=1
files="$(dpkg -L kelvarin)"

# An ordinary user, in an empty folder, with nothing of this shell's
# environment: no display, no build tree at hand.
EMPTY="$TEMP/empty"
mkdir -m 755 "$EMPTY"
as_user() {
    local command=(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 sh -c 'cd "$0" && exec "$@"' "$EMPTY" "$@")
    if [[ $(id -u) -eq 0 ]]; then
        runuser -u nobody -- "${command[@]}"
    else
        "${command[@]}"
    fi
}
[[ "$(as_user sh -c 'command -v kelvarin')" == /usr/bin/kelvarin ]] || fail "kelvarin is not /usr/bin/kelvarin on PATH"
output="$(as_user kelvarin --self-test 2>&1)" || fail "the installed self-test failed: $output"
echo "$output"
grep -qxF "resistors.txt: /usr/share/kelvarin/resistors.txt" <<<"$output" \
    || fail "the self-test did not read /usr/share/kelvarin/resistors.txt"
grep -qxF "help.html: /usr/share/kelvarin/help.html" <<<"$output" || fail "the self-test did not find the help page"
grep -qF "R = 91 kΩ" <<<"$output" || fail "the self-test did not calculate with the table"
output="$(as_user kelvarin --version)" || fail "--version ended with $?"
[[ "$output" == "Kelvarin $version" ]] || fail "--version says \"$output\", the package is $version"
# Without a display: one line that says so, and 1.
status=0
output="$(as_user kelvarin 2>&1)" || status=$?
((status == 1)) || fail "without a display the program ended with $status, not 1"
[[ "$output" == "kelvarin: there is no display"* && "$output" != *$'\n'* ]] \
    || fail "without a display the program says: $output"
# Offscreen it starts and keeps running until stopped.
status=0
as_user env QT_QPA_PLATFORM=offscreen timeout 5 kelvarin >/dev/null 2>&1 || status=$?
((status == 124)) || fail "the installed program, started offscreen, ended by itself with $status"

desktop=/usr/share/applications/org.kelvarin.Kelvarin.desktop
report="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate failed: $report"
[[ -z "$report" ]] || echo "$report"
grep -qE 'error:|warning:' <<<"$report" && fail "desktop-file-validate has complaints"
grep -qxF "Exec=/usr/bin/kelvarin" "$desktop" || fail "the desktop entry says $(grep '^Exec=' "$desktop")"
grep -qxF "StartupWMClass=kelvarin" "$desktop" || fail "the desktop entry names no StartupWMClass=kelvarin"
metainfo=/usr/share/metainfo/org.kelvarin.Kelvarin.metainfo.xml
report="$(appstreamcli validate --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate failed: $report"
echo "$report"
grep -qE '^[EW]: ' <<<"$report" && fail "appstreamcli validate has complaints"
grep -qF "<release version=\"$version\"" "$metainfo" || fail "the metadata's release is not $version"
report="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l /usr/share/man/man1/kelvarin.1.gz 2>&1 >/dev/null)"
[[ -z "$report" ]] || fail "man finds faults in the manual page: $report"

echo "Purging kelvarin"
as_root DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq kelvarin >/dev/null
installed=0
if dpkg-query -W -f='${Status}' kelvarin 2>/dev/null | grep -q .; then
    fail "dpkg still knows kelvarin: $(dpkg-query -W -f='${Status}' kelvarin)"
fi
# No file of the package is left; a folder may stay only for another
# package or for files that are not ours.
while IFS= read -r path; do
    [[ -n "$path" && "$path" != /. ]] || continue
    if [[ -d "$path" && ! -L "$path" ]]; then
        if [[ -z "$(ls -A "$path")" ]] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
            fail "the empty folder $path is left"
        fi
    elif [[ -e "$path" || -L "$path" ]]; then
        fail "$path is left"
    fi
done <<<"$files"

((failed == 0)) || exit 1
echo "Package kelvarin $version: built, lintian clean, installed, the program runs from an empty folder as an" \
     "ordinary user, desktop entry, metadata and manual page valid, purged without a trace."
