#!/bin/sh
# Renders Velmora's art from the hand-written SVG sources in this folder.
#
# Needs (Debian/Ubuntu package names):
#   librsvg2-bin      rsvg-convert, draws the SVGs
#   imagemagick       convert / identify, packs the .ico files, writes the JPEG and BMPs
#   fonts-dejavu-core "DejaVu Serif" Bold, for title.bmp
#   fonts-wqy-zenhei  "WenQuanYi Zen Hei", for the Chinese on banner.bmp
# e.g. apt-get install -y --no-install-recommends librsvg2-bin imagemagick fonts-dejavu-core fonts-wqy-zenhei
#
# Output, beside the sources: velmora.ico, tray.ico, medallion.jpg, title.bmp, banner.bmp.
# Safe to re-run; intermediate PNGs go to a temporary folder that is removed afterwards.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
cd "$here"

for tool in rsvg-convert convert identify; do
    command -v "$tool" >/dev/null 2>&1 || { echo "render.sh: $tool is missing (see the top of this script)" >&2; exit 1; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# --- icons: every size has its own hand-hinted drawing (icon-NN.svg) -----------
for s in 16 20 24 32 48 256; do
    rsvg-convert -w "$s" -h "$s" "icon-$s.svg" -o "$tmp/icon-$s.png"
    convert "$tmp/icon-$s.png" -depth 8 "PNG32:$tmp/icon-$s-rgba.png"
done
convert "$tmp"/icon-16-rgba.png "$tmp"/icon-20-rgba.png "$tmp"/icon-24-rgba.png \
        "$tmp"/icon-32-rgba.png "$tmp"/icon-48-rgba.png "$tmp"/icon-256-rgba.png velmora.ico
# The tray icon uses the same small, hinted drawings (no 256 px image).
convert "$tmp"/icon-16-rgba.png "$tmp"/icon-20-rgba.png "$tmp"/icon-24-rgba.png \
        "$tmp"/icon-32-rgba.png "$tmp"/icon-48-rgba.png tray.ico

# --- about-box medallion: drawn at 4x, reduced to 80 x 80 ----------------------
rsvg-convert -w 320 -h 320 medallion.svg -o "$tmp/medallion-320.png"
convert "$tmp/medallion-320.png" -background '#F0F0F0' -alpha remove -alpha off \
        -filter Lanczos -resize 80x80 -unsharp 0x0.6+0.6+0 \
        -strip -sampling-factor 1x1 -quality 92 medallion.jpg

# --- about-box title and banner: plain 24-bit BMPs (BITMAPINFOHEADER) ----------
rsvg-convert -w 169 -h 42 title.svg -o "$tmp/title.png"
convert "$tmp/title.png" -background white -alpha remove -alpha off -type TrueColor BMP3:title.bmp
rsvg-convert -w 148 -h 32 banner.svg -o "$tmp/banner.png"
convert "$tmp/banner.png" -background '#F0F0F0' -alpha remove -alpha off -type TrueColor BMP3:banner.bmp

identify velmora.ico tray.ico medallion.jpg title.bmp banner.bmp
