#!/usr/bin/env bash
# Draws shell/win32/orvelcalc.ico (48, 32 and 16 pixels) from the default skin's picture.
# Run again when the default skin changes; needs ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."
bg=Skins/Default/background.bmp
convert "$bg" \
    \( -clone 0 -resize 48x48 -background none -gravity center -extent 48x48 \) \
    \( -clone 0 -resize 32x32 -background none -gravity center -extent 32x32 \) \
    \( -clone 0 -resize 16x16 -background none -gravity center -extent 16x16 \) \
    -delete 0 shell/win32/orvelcalc.ico
