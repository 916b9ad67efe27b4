#!/usr/bin/env bash
# Removes what "cmake --install" put in place, by the install_manifest.txt of
# the build folder (that of the last install): the files, then Kelvarin's own
# folders left empty (share/kelvarin, share/doc/Kelvarin). The common folders
# of a prefix (bin, share/applications, share/man/man1, ...) stay, as other
# programs use them; a prefix of Kelvarin's own, such as /opt/kelvarin, goes
# whole once empty. Run it as the user who installed (sudo for /usr/local).
#   bash scripts/uninstall.sh [build folder]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${1:-${KELVARIN_BUILD_DIR:-$ROOT/build}}"
MANIFEST="$BUILD/install_manifest.txt"
if [[ ! -f "$MANIFEST" ]]; then
    echo "Nothing to uninstall: $MANIFEST does not exist." >&2
    exit 1
fi

prefix=""
folders=()
while IFS= read -r file || [[ -n "$file" ]]; do
    [[ -n "$file" ]] || continue
    if [[ "$file" == */bin/kelvarin ]]; then
        prefix="${file%/bin/kelvarin}"
    fi
    if [[ -e "$file" || -L "$file" ]]; then
        rm -f -- "$file"
        echo "Removed $file"
    fi
    folders+=("$(dirname -- "$file")")
done <"$MANIFEST"

while IFS= read -r folder; do
    # Up through pictures/, kelvarin/ and Kelvarin/ (the documentation), while empty.
    while [[ "$(basename -- "$folder")" =~ ^(pictures|kelvarin|Kelvarin)$ && -d "$folder" \
             && -z "$(ls -A -- "$folder")" ]]; do
        rmdir -- "$folder"
        echo "Removed $folder/"
        folder="$(dirname -- "$folder")"
    done
done < <(printf '%s\n' "${folders[@]}" | sort -ru)

if [[ -n "$prefix" && "$(basename -- "$prefix")" =~ ^[Kk]elvarin && -d "$prefix" ]]; then
    find "$prefix" -depth -type d -empty -delete
    [[ -e "$prefix" ]] || echo "Removed $prefix/"
fi
