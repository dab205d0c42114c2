#!/bin/sh
# Re-renders every picture in this folder from src/*.svg, plus the colour strip.
# Needs rsvg-convert (Debian: librsvg2-bin) and python3.
#
# Each picture is rendered at its stated size (name.png, the 1x picture the 320 x 480 layout
# shows) and at two, three and four times it (name@2x.png ...), which the program scales down
# to the size a picture is shown at on a larger screen, so that it is never stretched up.
# The palette has no denser copies: it is shown and read as its own pixels.
set -eu
cd "$(dirname "$0")"

render() {  # name width height
    rsvg-convert --width "$2" --height "$3" --format png -o "$1.png" "src/$1.svg"
    for d in 2 3 4; do
        rsvg-convert --width $(($2 * d)) --height $(($3 * d)) --format png -o "$1@${d}x.png" "src/$1.svg"
    done
}

render on       72 104
render off      72 104
render cloud  146  77
render ghost     92 104
render phone    104 202
render exit    149 104
render knob 120 120
render timer    80 104
render level   104 104
render instep  104 104
render bolt     80 104
render key      64  56
render morse   104 104
render colours 104 104
render colourswhite 104 104
render colourswarm 104 104

python3 make_palette.py palette.png
