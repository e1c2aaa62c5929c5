#!/usr/bin/env bash
# Draws the window icon, data/icon.png: a white flask with rising bubbles on a rounded square in
# the accent colour. Needs ImageMagick 6; run from this folder. Drawn at 4x and scaled down, so the
# edges are smooth.
set -euo pipefail
s=4
convert -size $((256*s))x$((256*s)) xc:none \
  -fill '#e0306f' -draw "roundrectangle $((8*s)),$((8*s)) $((248*s)),$((248*s)) $((52*s)),$((52*s))" \
  -fill white -draw "path 'M $((104*s)),$((38*s)) L $((152*s)),$((38*s)) L $((152*s)),$((50*s)) L $((146*s)),$((50*s)) L $((146*s)),$((104*s)) L $((204*s)),$((196*s)) Q $((212*s)),$((214*s)) $((192*s)),$((216*s)) L $((64*s)),$((216*s)) Q $((44*s)),$((214*s)) $((52*s)),$((196*s)) L $((110*s)),$((104*s)) L $((110*s)),$((50*s)) L $((104*s)),$((50*s)) Z'" \
  -fill '#ffc2d6' -draw "path 'M $((83*s)),$((148*s)) L $((173*s)),$((148*s)) L $((196*s)),$((196*s)) Q $((200*s)),$((204*s)) $((190*s)),$((204*s)) L $((66*s)),$((204*s)) Q $((56*s)),$((204*s)) $((60*s)),$((196*s)) Z'" \
  -fill '#e0306f' -draw "circle $((112*s)),$((178*s)) $((121*s)),$((178*s))" \
  -fill '#e0306f' -draw "circle $((146*s)),$((164*s)) $((152*s)),$((164*s))" \
  -fill '#ffc2d6' -draw "circle $((124*s)),$((128*s)) $((130*s)),$((128*s))" \
  -fill '#ffc2d6' -draw "circle $((131*s)),$((96*s)) $((135*s)),$((96*s))" \
  -resize 256x256 -strip -define png:exclude-chunks=date,time PNG32:../icon.png
