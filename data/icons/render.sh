#!/bin/sh
# Renders the application icon's PNG sizes from lumiko.svg. The PNGs are committed, so
# neither the build nor the package needs a renderer; run this again after editing the SVG.
# Needs rsvg-convert (Debian: librsvg2-bin).
set -eu
cd "$(dirname "$0")"
for size in 16 24 32 48 64 128 256 512; do
    rsvg-convert --width "$size" --height "$size" --format png -o "lumiko-$size.png" lumiko.svg
done
