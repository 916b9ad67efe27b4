#!/usr/bin/env bash
# Renders the windows to docs/pictures with the real program code on the
# offscreen platform, at the design resolution of 120 pixels per inch, and
# draws the timing diagrams of the help page beside them.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
build --target kelvarin_pictures
mkdir -p "$ROOT/docs/pictures"
cd "$BUILD"
# In English, whatever the desktop speaks; PICTURES_LANGUAGE=de renders them in German.
LANGUAGE="${PICTURES_LANGUAGE:-en}" QT_QPA_PLATFORM=offscreen QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=120 \
    ./kelvarin_pictures "$ROOT/docs/pictures" "$@"
python3 "$ROOT/tools/help-drawings.py" "$ROOT/docs/pictures"
