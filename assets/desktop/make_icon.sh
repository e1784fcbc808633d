#!/usr/bin/env bash
# Makes the desktop icons from the game's own black-ball picture: the ball's
# face cut out as a disc with a soft highlight, with transparency.
#   icons/NxN/quorvil.png        the hicolor sizes 16 to 256
#   quorvil-64.rgba              64 x 64 raw RGBA (rows top first, 4 bytes a
#                                pixel, straight alpha) for the window's icon
# Run by hand (needs ImageMagick); the results are committed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One disc at 256 x 256, the largest size; every other size is scaled down
# from it, so all of them look alike.
convert "$here/../images/ID_BITMAP5.bmp" -filter Lanczos -resize 256x256 \
  \( -size 256x256 xc:none -fill white -draw "circle 127.5,127.5 127.5,4" \) \
  -alpha off -compose CopyOpacity -composite \
  \( -size 256x256 radial-gradient:'rgba(255,255,255,0.45)-rgba(255,255,255,0)' -roll -44-44 \) \
  -compose Over -composite \
  \( -size 256x256 xc:none -fill white -draw "circle 127.5,127.5 127.5,4" \) \
  -compose DstIn -composite \
  "PNG32:$work/disc.png"

for size in 16 24 32 48 64 128 256; do
  mkdir -p "$here/icons/${size}x${size}"
  convert "$work/disc.png" -filter Lanczos -resize "${size}x${size}" -strip \
    "PNG32:$here/icons/${size}x${size}/quorvil.png"
done
convert "$here/icons/64x64/quorvil.png" -depth 8 "RGBA:$here/quorvil-64.rgba"
