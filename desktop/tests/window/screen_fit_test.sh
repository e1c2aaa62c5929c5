#!/usr/bin/env bash
# The program's window on screens too small for its size: on each virtual screen (Xvfb of the given
# size, at the given scale, with a taskbar's strip kept out of the work area), the window opens at
# 1320 x 860 points where that fits and otherwise at the largest size that fits the work area, every
# pixel of it inside the work area, with a minimum size no larger than the work area; drawn whole
# (its lower side panel shows), and ended by its close button. The Debian program reads the scale
# from Xft.dpi. The Windows program runs in Wine's virtual desktop of the screen's size, where Wine
# draws Windows' own frame and title bar around it, at its prefix's LogPixels: there the window's
# inner area is found in the screenshot (the extent of the top bar's and side panel's colour) and
# must lie inside the desktop with room for that frame. The screenshots of the whole screens stay in
# the given folder.
#   screen_fit_test.sh <norvel-chemistry> <screenshot folder>
#   screen_fit_test.sh --wine <wine-run> <norvel-chemistry.exe> <screenshot folder>
# Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
here=$(dirname "$0")
launcher=()
if [ "$1" = --wine ]; then
  launcher=("$(realpath "$2")")
  shift 2
  # A prefix of this test's own, so that its LogPixels reach no other test.
  export WINEPREFIX="$(dirname "$(realpath "${launcher[0]}")")/wine-screen-fit"
  wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
fi
program=$(realpath "$1")
shots=$2
for tool in Xvfb xdotool xwininfo xprop xdpyinfo import convert python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
mkdir -p "$shots"
scratch=$(mktemp -d)
source "$here/xvfb.sh"
xvfb_pid="" app_pid="" failures=0
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  [ ${#launcher[@]} -gt 0 ] && "$wineserver" -k 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
check() {  # what, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# The side panel's colour in the light theme, drawn at the window's lower left.
side_panel="238,236,243"
pixel() {  # image x y -> "r,g,b"
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}
# A field of xwininfo's report on the window.
field() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" <<<"$info"; }

start_screen() { start_xvfb "$1x$2x24" -dpi "$3"; }  # width height dpi
stop_screen() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

# One screen: its size, dots per inch (96 is 100 %) and the height of the taskbar at its foot (no
# work area announced when 0, the screen is then the work area); the window's expected inner size
# in pixels, or "fill" along an axis where it is to fill the work area less the frame Wine draws.
screen_case() {  # tag width height dpi taskbar expected-width expected-height expected-minimum
  local tag=$1 width=$2 height=$3 dpi=$4 taskbar=$5 want_w=$6 want_h=$7 want_min=$8
  local work_h=$((height - taskbar))
  start_screen "$width" "$height" "$dpi"
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$dpi")"
  [ "$taskbar" -gt 0 ] && python3 "$here/work_area.py" 0 0 "$width" "$work_h"
  if [ ${#launcher[@]} -gt 0 ]; then
    # Wine's processes read LogPixels when they start: the prefix's are ended first.
    "${launcher[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
      fail "$tag: reg add LogPixels $dpi"
    "$wineserver" -k 2>/dev/null
    "$wineserver" -w 2>/dev/null
  fi
  mkdir -p "$scratch/home"
  (cd "$scratch" && exec env HOME="$scratch/home" LIBGL_ALWAYS_SOFTWARE=1 \
     ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
     "${launcher[@]}" "$program" --theme light >"$scratch/out.txt" 2>"$scratch/err.txt") &
  app_pid=$!
  # Wait for the window, then for the frame that drew its lower left corner.
  local window="" drawn=0 w=0 h=0 end=$(( $(date +%s) + patience ))
  while [ "$(date +%s)" -lt "$end" ]; do
    [ -n "$window" ] || window=$(xdotool search --name '^NORVEL Chemistry$' 2>/dev/null | head -1)
    if [ -n "$window" ]; then
      # A window gone (Wine can make it anew) is searched for again. import, given a window that
      # no longer exists, waits for a click on the screen: a shot far longer than a real one ends.
      info=$(xwininfo -id "$window" 2>/dev/null) || window=""
      w=$(field Width) h=$(field Height)
      if [ -n "$w" ] && grep -q 'Map State: IsViewable' <<<"$info" &&
         timeout -k 2 20 import -window "$window" -depth 8 "$scratch/now.ppm" 2>/dev/null &&
         [ "$(pixel "$scratch/now.ppm" 4 $((h - 4)))" == "$side_panel" ]; then
        drawn=1
        break
      fi
    fi
    sleep 0.1
  done
  if [ "$drawn" -eq 0 ]; then
    fail "$tag: no window drawn (window '$window')"
    cat "$scratch/out.txt" "$scratch/err.txt"
  else
    local x y
    x=$(field 'Absolute upper-left X') y=$(field 'Absolute upper-left Y')
    echo "$tag: the window is $w x $h at ($x, $y) on a work area of $width x $work_h"
    import -window root "$shots/screen-fit-$tag.png" 2>/dev/null
    check "$tag: its left and upper edges inside the work area" test "$x" -ge 0 -a "$y" -ge 0
    check "$tag: its right and lower edges inside the work area" test $((x + w)) -le "$width" -a $((y + h)) -le "$work_h"
    # Wine draws a frame of its own around the window: there the window fills the work area but
    # for that frame, of some dozens of pixels.
    [ "$want_w" = fill ] && check "$tag: as wide as the work area less a frame ($w)" test "$w" -ge $((width - 64))
    [ "$want_w" = fill ] || check "$tag: width $want_w" test "$w" -eq "$want_w"
    [ "$want_h" = fill ] && check "$tag: as tall as the work area less a frame ($h)" test "$h" -ge $((work_h - 96))
    [ "$want_h" = fill ] || check "$tag: height $want_h" test "$h" -eq "$want_h"
    # Wine keeps a window's minimum size to itself rather than in the X11 size hints.
    if [ ${#launcher[@]} -eq 0 ]; then
      local hints
      hints=$(xprop -id "$window" WM_NORMAL_HINTS)
      check "$tag: minimum size $want_min" grep -q "minimum size: ${want_min/x/ by }" <<<"$hints"
    fi
    python3 "$here/close_window.py" "$window" || fail "$tag: the window could not be asked to close"
  fi
  local rc=124
  end=$(( $(date +%s) + patience ))
  while [ "$(date +%s)" -lt "$end" ]; do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null; wait "$app_pid" 2>/dev/null; else wait "$app_pid"; rc=$?; fi
  app_pid=""
  [ "$drawn" -eq 1 ] && check "$tag: exit code 0 after the close ($rc)" test "$rc" -eq 0
  [ ${#launcher[@]} -gt 0 ] && "$wineserver" -k 2>/dev/null && "$wineserver" -w 2>/dev/null
  stop_screen
}

# The Windows program in a Wine desktop of the screen's size: where it fits, its inner area is the
# size asked for; where not, it fills the desktop but for Wine's frame (a title bar of some dozens of
# pixels above, a few pixels on the other sides), never beyond it.
wine_case() {  # tag width height dpi expected-width|fill expected-height|fill
  local tag=$1 width=$2 height=$3 dpi=$4 want_w=$5 want_h=$6
  start_screen "$width" "$height" "$dpi"
  "${launcher[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 ||
    fail "$tag: reg add LogPixels $dpi"
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
  mkdir -p "$scratch/home"
  (cd "$scratch" && exec env HOME="$scratch/home" LIBGL_ALWAYS_SOFTWARE=1 "${launcher[@]}" explorer \
     "/desktop=fit,${width}x${height}" "$windows_program" --theme light >"$scratch/out.txt" 2>"$scratch/err.txt") &
  app_pid=$!
  local box="" last_box="" drawn=0 end=$(( $(date +%s) + patience ))
  while [ "$(date +%s)" -lt "$end" ]; do
    if import -window root -depth 8 "$scratch/now.ppm" 2>/dev/null; then
      # The inner area's extent: the top bar spans its width, the side panel its height.
      box=$(convert "$scratch/now.ppm" -alpha off -fill black +opaque "rgb($side_panel)" -trim -format '%w %h %X %Y' info: 2>/dev/null)
      read -r w h x y <<<"$box"
      # Measured twice alike: the window is no longer being placed.
      if [ -n "$box" ] && [ "${w:-0}" -gt 600 ] && [ "${h:-0}" -gt 400 ] && [ "$box" == "$last_box" ]; then
        drawn=1
        break
      fi
      last_box=$box
    fi
    sleep 0.2
  done
  if [ "$drawn" -eq 0 ]; then
    fail "$tag: no window drawn"
    cat "$scratch/out.txt" "$scratch/err.txt"
  else
    x=${x#+} y=${y#+}
    echo "$tag: the window's inner area is $w x $h at ($x, $y) on a desktop of $width x $height"
    convert "$scratch/now.ppm" "$shots/screen-fit-$tag.png"
    check "$tag: a title bar above it and a frame on its left" test "$y" -ge 20 -a "$x" -ge 1
    check "$tag: a frame on its right and below it" test $((x + w)) -le $((width - 1)) -a $((y + h)) -le $((height - 1))
    [ "$want_w" = fill ] && check "$tag: as wide as the desktop less the frame ($w)" test "$w" -ge $((width - 40))
    # The panels' colour stops short of the inner area's edges by their borders, a few pixels.
    [ "$want_w" = fill ] || check "$tag: width $want_w ($w, less the panels' borders)" test "$w" -le "$want_w" -a "$w" -ge $((want_w - 6))
    [ "$want_h" = fill ] && check "$tag: as tall as the desktop less the frame ($h)" test "$h" -ge $((height - 100))
    [ "$want_h" = fill ] || check "$tag: height $want_h ($h, less the panels' borders)" test "$h" -le "$want_h" -a "$h" -ge $((want_h - 6))
  fi
  "$wineserver" -k 2>/dev/null
  "$wineserver" -w 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
  stop_screen
}

if [ ${#launcher[@]} -eq 0 ]; then
  # 150 %: 1980 x 1290 does not fit 1920 x 1020. 125 %: 1650 x 1075, too tall by 55. 100 % on a
  # small laptop screen: 860 is too tall for 768 less its taskbar, and for 768 itself.
  screen_case 1920x1080-150 1920 1080 144 60 1920 1020 1140x780
  screen_case 1920x1080-125 1920 1080 120 48 1650 1032 950x650
  screen_case 1366x768-100 1366 768 96 40 1320 728 760x520
  screen_case 1366x768-100-no-taskbar 1366 768 96 0 1320 768 760x520
  # Where it fits, the size asked for.
  screen_case 2400x1600-150 2400 1600 144 60 1980 1290 1140x780
else
  [ -f "$WINEPREFIX/system.reg" ] || env -u DISPLAY "${launcher[@]}" wineboot --init >/dev/null 2>&1
  "$wineserver" -w 2>/dev/null
  windows_program=$(env -u DISPLAY "${launcher[@]}" winepath -w "$program" 2>/dev/null | tr -d '\r')
  wine_case wine-1920x1080-150 1920 1080 144 fill fill
  wine_case wine-1920x1080-125 1920 1080 120 1650 fill
  wine_case wine-1366x768-100 1366 768 96 1320 fill
  wine_case wine-2400x1600-150 2400 1600 144 1980 1290
fi

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures screen check(s) failed"; exit 1; }
echo "all screen checks passed"
