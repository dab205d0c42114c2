#!/bin/sh
# Re-renders every picture in this folder from src/*.svg, plus the colour strip.
# Needs rsvg-convert (Debian: librsvg2-bin) and python3.
set -eu
cd "$(dirname "$0")"

render() {  # name width height
    rsvg-convert --width "$2" --height "$3" --format png -o "$1.png" "src/$1.svg"
}

render on       72 104
render off      72 104
render chmura  146  77
render duch     92 104
render smag    104 202
render exit    149 104
render knob120 120 120

python3 make_palette.py paleta.png
