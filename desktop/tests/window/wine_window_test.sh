#!/usr/bin/env bash
# The Windows program's own window, under Wine on a virtual display (Xvfb): without a display the
# window's message and exit code 1; then the window titled "NORVEL Chemistry" at its size, a
# capability opened from the command line with its worked example's answer and figures, the theme
# switch redrawing those figures dark, and exit code 0 when the window is closed. Whether the answer
# or a figure shows is judged by the colours of the screenshots, as in the Debian program's test;
# they are kept in the folder given as the third argument.
#   wine_window_test.sh <wine-run> <norvel-chemistry.exe> <screenshot folder>
# Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
launcher=("$1")
program=$(realpath "$2")
shots=$3
# A Wine prefix of this test's own: Wine's desktop process belongs to the display of the first
# program that starts in a prefix, and the other tests run theirs without one.
export WINEPREFIX="$(dirname "$(realpath "$1")")/wine-window"
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_lib.sh"
# The check without a display left Wine's desktop without one: end it before the window opens.
"$wineserver" -k 2>/dev/null
"$wineserver" -w 2>/dev/null

start_app home_drawn --theme light --open chemistry/buffer_ph && {
  expect_contains "title" '_NET_WM_NAME(UTF8_STRING) = "NORVEL Chemistry"' "$(xprop -id "$window" _NET_WM_NAME)"
  info=$(xwininfo -id "$window")
  expect_contains "width" "Width: 1320" "$info"
  expect_contains "height" "Height: 860" "$info"
  rest_mouse
  expect "the worked example's answer shows" shoot_until "$shots/wine-buffer-ph.png" 30 has_colour "$light_good" 100
  check_panels "$shots/wine-buffer-ph.png" light "$light_panel" "$light_faint"
  scroll_page_to_end
  expect "its figures show, drawn light" shoot_until "$shots/wine-buffer-ph-figures.png" 20 plot_is_light
  xdotool mousemove --window "$window" $theme_button
  sleep 0.2
  xdotool click --window "$window" 1
  rest_mouse
  expect "the theme switch redraws the figures dark" shoot_until "$shots/wine-buffer-ph-figures-dark.png" 30 plot_is_dark
  check_panels "$shots/wine-buffer-ph-figures-dark.png" "switched to dark" "$dark_panel" "$dark_faint"
  close_app
  expect_eq "exit code after the window is closed" 0 "$closed_rc"
  [ -s "$scratch/err.txt" ] && fail "standard error: $(head -c 300 "$scratch/err.txt")"
  stop_app
}

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "all window checks passed"
