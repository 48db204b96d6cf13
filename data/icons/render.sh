#!/usr/bin/env bash
# Renders the PNG sizes of the icon from kestrine.svg; run it after changing the SVG and commit
# what it writes. Needs rsvg-convert (Debian's librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" kestrine.svg --output "kestrine-$size.png"
done
