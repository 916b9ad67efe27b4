#!/usr/bin/env bash
# Removes what "cmake --install" put in place, by the install_manifest.txt of
# the build folder (that of the last install that got to its end): the files,
# then Kelvarin's own folders left empty (share/kelvarin, share/doc/Kelvarin).
# The common folders of a prefix (bin, share/applications, share/man/man1, ...)
# stay, as other programs use them; a prefix of Kelvarin's own, such as
# /opt/kelvarin, goes whole once empty. Run it as the user who installed (sudo
# for /usr/local).
#
# With --prefix, the same files are removed from that prefix instead: for an
# install that put its files there but ended before it could write its
# manifest, which then still lists an earlier install.
#
# It says what it removed and what it did not find, and ends with 1 when it
# removed nothing or could not remove a file. When nothing of the install is
# left it says so in one line: uninstalled already by an earlier run (which
# leaves a mark beside the manifest), or, where it does not know why, how to
# reach the files of an install that went elsewhere.
#   bash scripts/uninstall.sh [--prefix folder] [build folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage="usage: bash scripts/uninstall.sh [--prefix folder] [build folder]"
target=""
build=""
while (($#)); do
    case "$1" in
    --prefix)
        (($# >= 2)) || { echo "uninstall.sh: --prefix needs a folder" >&2; echo "$usage" >&2; exit 2; }
        target="${2%/}"
        shift 2
        ;;
    --prefix=*)
        target="${1#--prefix=}"
        target="${target%/}"
        shift
        ;;
    -h | --help)
        echo "$usage"
        exit 0
        ;;
    -*)
        echo "uninstall.sh: unknown option \"$1\"" >&2
        echo "$usage" >&2
        exit 2
        ;;
    *)
        [[ -z "$build" ]] || { echo "uninstall.sh: unexpected argument \"$1\"" >&2; echo "$usage" >&2; exit 2; }
        build="$1"
        shift
        ;;
    esac
done
BUILD="${build:-${KELVARIN_BUILD_DIR:-$ROOT/build}}"
MANIFEST="$BUILD/install_manifest.txt"
if [[ ! -f "$MANIFEST" ]]; then
    echo "uninstall.sh: nothing to uninstall: $MANIFEST does not exist." >&2
    exit 1
fi
if [[ -n "$target" ]]; then
    [[ "$target" == /* ]] || target="$PWD/$target"
    [[ -d "$target" ]] || { echo "uninstall.sh: the prefix $target does not exist." >&2; exit 1; }
fi

# The prefix of the manifest's install, by where it put the program.
listed=()
while IFS= read -r file || [[ -n "$file" ]]; do
    [[ -n "$file" ]] && listed+=("$file")
done <"$MANIFEST"
prefix=""
for file in "${listed[@]}"; do
    if [[ "$file" == */bin/kelvarin ]]; then
        prefix="${file%/bin/kelvarin}"
    fi
done
if [[ -n "$target" && -z "$prefix" ]]; then
    echo "uninstall.sh: $MANIFEST names no bin/kelvarin, so its prefix is not known; --prefix cannot be used." >&2
    exit 1
fi

# "1 file", "2 files".
files() {
    if (($1 == 1)); then echo "1 file"; else echo "$1 files"; fi
}

# A run that removed what it found leaves this mark, newer than the manifest,
# so that the next run can tell "uninstalled already" from "installed elsewhere".
MARK="$BUILD/install_manifest.uninstalled"
if [[ -z "$target" ]]; then
    mark="$MARK"
else
    mark="$MARK.$(printf '%s' "$target" | md5sum | cut -c1-12)"
fi

removed=0
failed=0
folders=()
absent=()
for file in "${listed[@]}"; do
    if [[ -n "$target" ]]; then
        file="$target${file#"$prefix"}"
    fi
    folders+=("$(dirname -- "$file")")
    if [[ ! -e "$file" && ! -L "$file" ]]; then
        absent+=("$file")
    elif error="$(rm -f -- "$file" 2>&1)"; then
        echo "Removed $file"
        removed=$((removed + 1))
    else
        echo "Could not remove $file: ${error##*: }" >&2
        failed=$((failed + 1))
    fi
done

while IFS= read -r folder; do
    # Up through pictures/, kelvarin/ and Kelvarin/ (the documentation), while empty.
    while [[ "$(basename -- "$folder")" =~ ^(pictures|kelvarin|Kelvarin)$ && -d "$folder" \
             && -z "$(ls -A -- "$folder")" ]]; do
        if ! error="$(rmdir -- "$folder" 2>&1)"; then
            echo "Could not remove $folder/: ${error##*: }" >&2
            failed=$((failed + 1))
            break
        fi
        echo "Removed $folder/"
        folder="$(dirname -- "$folder")"
    done
done < <(printf '%s\n' "${folders[@]}" | sort -ru)

own="${target:-$prefix}"
if [[ -n "$own" && "$(basename -- "$own")" =~ ^[Kk]elvarin && -d "$own" ]]; then
    find "$own" -depth -type d -empty -delete 2>/dev/null || true
    [[ -e "$own" ]] || echo "Removed $own/"
fi

where="${target:-${prefix:-the folders $MANIFEST names}}"
missing=${#absent[@]}
if ((removed == 0 && failed == 0)); then
    # Nothing of the install is there: one line, not one per file.
    if [[ -f "$mark" && "$mark" -nt "$MANIFEST" ]]; then
        echo "uninstall.sh: nothing was removed: Kelvarin was uninstalled from $where already" \
             "($(date -r "$mark" '+%Y-%m-%d %H:%M'))." >&2
    else
        echo "uninstall.sh: nothing was removed: none of the $(files "${#listed[@]}") of the install to $where is there." >&2
        if [[ -z "$target" ]]; then
            echo "If a later install into another prefix stopped at writing $MANIFEST," \
                 "its files are removed with: bash scripts/uninstall.sh --prefix <that prefix>" >&2
        fi
    fi
    exit 1
fi
for file in "${absent[@]}"; do
    echo "Not found: $file"
done
if ((failed > 0)); then
    echo "uninstall.sh: removed $removed of the $(files "${#listed[@]}") from $where, but could not remove $failed;" \
         "run it as the user who installed (with sudo for a folder of the system's)." >&2
    exit 1
fi
# Where the manifest's folder cannot take the mark, the next run only cannot tell why nothing is there.
touch -- "$mark" 2>/dev/null || true
if ((missing == 1)); then
    echo "Removed $(files "$removed") from $where; 1 was not there."
elif ((missing > 1)); then
    echo "Removed $(files "$removed") from $where; $missing were not there."
elif ((removed == 1)); then
    echo "Removed the 1 file from $where."
else
    echo "Removed all $removed files from $where."
fi
