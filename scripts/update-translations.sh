#!/usr/bin/env bash
# Brings the catalogues in translations/ up to date with the sources: new
# texts come in unfinished, texts no longer in the sources go.
# With --check, changes nothing and fails when a catalogue is not current.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUPDATE="${LUPDATE:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}"

update() {
    # Sorted file list: the catalogues do not depend on the order a folder is read in.
    local files
    mapfile -t files < <(cd "$ROOT" && find ui circuits scope app -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.tables' \) | LC_ALL=C sort)
    (cd "$ROOT" && "$LUPDATE" -silent -I . -locations none -no-obsolete -extensions cpp,h,tables "${files[@]}" -ts "$@")
}

if [[ "${1:-}" == --check ]]; then
    scratch="$(mktemp -d)"
    trap 'rm -rf "$scratch"' EXIT
    copies=()
    for ts in "$ROOT"/translations/kelvarin_*.ts; do
        cp "$ts" "$scratch/"
        copies+=("$scratch/$(basename "$ts")")
    done
    update "${copies[@]}"
    status=0
    for ts in "$ROOT"/translations/kelvarin_*.ts; do
        if ! diff -u "$ts" "$scratch/$(basename "$ts")"; then
            echo "translations/$(basename "$ts") is not current: run scripts/update-translations.sh" >&2
            status=1
        fi
    done
    exit $status
fi
update "$ROOT"/translations/kelvarin_*.ts
