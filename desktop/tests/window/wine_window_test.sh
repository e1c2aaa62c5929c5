#!/usr/bin/env bash
# The Windows program's own window, under Wine on a virtual display (Xvfb): without a display the
# window's message and exit code 1; then the window titled "NORVEL Chemistry" at its size, a
# capability opened from the command line with its worked example's answer and figures, the theme
# switch redrawing those figures dark, and exit code 0 when the window is closed; a figure text's
# minus sign as dark as its digits, at 100 % and 150 %; a question typed over one with characters
# beyond U+FFFF asked as the box shows it, and one copied across two lines pasted into the box and
# asked whole, light at 100 % and dark at 150 %; questions asked at 150 % in both themes (a sample's
# mass left empty in grams, a generic acid, one no capability answers); without --theme, the
# theme of the user's setting for programs in the registry (AppsUseLightTheme); the window at 150 %
# (LogPixels 144): its size, minimum size, text, figures and clicks scaled; and no file left in the
# home or the working folder by any run (the wine-run launcher turns the host OpenGL library's
# shader cache off). Whether the answer or a figure shows is judged by the colours of the
# screenshots, as in the Debian program's test; they are kept in the folder given as the third
# argument.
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
  expect "the worked example's answer shows" shoot_until "$shots/wine-buffer-ph.png" has_colour "$light_good" 100
  check_panels "$shots/wine-buffer-ph.png" light "$light_panel" "$light_faint"
  scroll_page_to_end
  expect "its figures show, drawn light" shoot_until "$shots/wine-buffer-ph-figures.png" plot_is_light
  xdotool mousemove --window "$window" $theme_button
  sleep 0.2
  xdotool click --window "$window" 1
  rest_mouse
  expect "the theme switch redraws the figures dark" shoot_until "$shots/wine-buffer-ph-figures-dark.png" plot_is_dark
  check_panels "$shots/wine-buffer-ph-figures-dark.png" "switched to dark" "$dark_panel" "$dark_faint"
  close_app
  expect_eq "exit code after the window is closed" 0 "$closed_rc"
  [ -s "$scratch/err.txt" ] && fail "standard error: $(head -c 300 "$scratch/err.txt")"
  stop_app
}

# The minus sign of a figure's text keeps the ink of its digits (dark theme).
start_app home_drawn --theme dark --open chemistry/gibbs_free_energy && {
  check_figure_minus dark wine-gibbs-minus-dark "$page" 990x810+330+50 "$rest"
  stop_app
}

# A new question typed over one with characters beyond U+FFFF (from the command line, in UTF-16
# with its surrogate pairs) is asked as the box shows it.
check_typed_over_beyond_bmp wine-beyond-bmp light 100
# A question copied across two lines, pasted into the ask box from the X clipboard (which Wine hands
# the program as Windows text, its line break CR LF), is asked whole.
check_pasted_question wine-pasted light 100

# The user's setting for programs, read when --theme gives none: 0 is dark, 1 light; unset, light.
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
for setting in 0 1 unset; do
  if [ "$setting" = unset ]; then
    "${launcher[@]}" reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1
    expected=$light_panel
  else
    "${launcher[@]}" reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d "$setting" /f >/dev/null 2>&1 ||
      fail "reg add AppsUseLightTheme $setting"
    expected=$([ "$setting" = 0 ] && echo "$dark_panel" || echo "$light_panel")
  fi
  start_app home_drawn && {
    rest_mouse
    expect "AppsUseLightTheme $setting: the window opens in its theme" \
      shoot_until "$shots/wine-system-theme-$setting.png" panel_is "$expected"
    close_app
    expect_eq "AppsUseLightTheme $setting: exit code after the close" 0 "$closed_rc"
    stop_app
  }
done
# --theme still wins over the setting.
"${launcher[@]}" reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1
start_app home_drawn --theme light && {
  rest_mouse
  expect "--theme light over a dark setting" shoot_until "$shots/wine-theme-light-over-dark.png" panel_is "$light_panel"
  close_app
  stop_app
}
"${launcher[@]}" reg delete "$personalize" /v AppsUseLightTheme /f >/dev/null 2>&1

# At 150 %: the prefix's LogPixels 144, which Windows programs see as their monitor's DPI. Wine's
# processes read it when they start, so they are ended first.
brand_height_100=$(brand_height "$shots/wine-buffer-ph.png" 200x50+0+0)
"${launcher[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  fail "reg add LogPixels 144"
"$wineserver" -k 2>/dev/null
"$wineserver" -w 2>/dev/null
start_app scaled_drawn --theme light --open chemistry/buffer_ph && {
  check_scaled_window wine-logpixels-144 no-hints
  close_app
  expect_eq "at 150 %: exit code after the close" 0 "$closed_rc"
  stop_app
}
start_app scaled_any_drawn --theme dark --open chemistry/gibbs_free_energy && {
  check_figure_minus dark wine-gibbs-minus-dark-150 "1200 900" 1485x1215+495+75 "8 1267"
  stop_app
}
check_typed_over_beyond_bmp wine-beyond-bmp-150 dark 150
check_pasted_question wine-pasted-150 dark 150
# Questions asked at 150 % in both themes, as the Debian program's window tests ask them: a sample's
# mass left empty, shown in grams as the question writes it; a temperature no row of a weak acid's
# page holds; one no capability answers, on the "Not read" card without links. The reader's red shows, then the
# form (or the card) once the page is scrolled.
for theme in light dark; do
  bad=$([ "$theme" = dark ] && echo "$dark_bad" || echo "$light_bad")
  i=0
  for question in "How many moles of water are in a 120.0 g flask that contains 36.0 g of H2O?" \
    "A 0.10 M solution of acetic acid is prepared. The Ka of acetic acid is 1.8e-5. Assume the temperature is 25 °C. What is the pH of the solution?" \
    "Which step is rate-determining in a two-step mechanism?"; do
    i=$((i + 1))
    start_app scaled_any_drawn --theme "$theme" --ask "$question" && {
      xdotool mousemove --window "$window" 8 1267
      expect "wine-asked-150-$theme-$i: the reader's message shows" \
        shoot_until "$shots/wine-asked-150-$theme-$i.png" has_colour "$bad" 100
      xdotool mousemove --window "$window" 1200 900
      for _ in $(seq 6); do xdotool click --window "$window" 5; sleep 0.02; done
      xdotool mousemove --window "$window" 8 1267
      shoot_settled "$shots/wine-asked-150-$theme-$i-form.png"
      stop_app
    }
  done
done
"${launcher[@]}" reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
"$wineserver" -k 2>/dev/null
"$wineserver" -w 2>/dev/null

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "all window checks passed"
