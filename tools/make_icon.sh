#!/usr/bin/env bash
# Draws the window icon, assets/icon.png: a 256 × 256 RGBA emblem of mosaic tiles (the tesserae the
# name comes from) on a rounded slate square, with a pen stroke across. Needs ImageMagick.
# The picture is committed; run this only to change it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
convert=/usr/bin/convert
"$convert" -size 256x256 xc:none \
  -fill '#24324a' -draw 'roundrectangle 8,8 247,247 44,44' \
  -fill '#e8a33d' -draw 'roundrectangle 40,40 122,122 12,12' \
  -fill '#4fb3a9' -draw 'roundrectangle 134,40 216,122 12,12' \
  -fill '#5d8fd8' -draw 'roundrectangle 40,134 122,216 12,12' \
  -fill '#d9614c' -draw 'roundrectangle 134,134 216,216 12,12' \
  -stroke '#f4f1e8' -strokewidth 14 -fill none -draw 'line 70,196 196,70' \
  -stroke none -fill '#f4f1e8' -draw 'circle 196,70 196,60' \
  -define png:color-type=6 -strip "PNG32:$root/assets/icon.png"
