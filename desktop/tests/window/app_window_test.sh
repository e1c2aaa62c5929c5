#!/usr/bin/env bash
# The program's own window on a virtual display (Xvfb): the window's title, class, size and icon;
# the home page in both themes; a capability opened from the command line with its answer and
# figures, and the theme switch redrawing those figures; questions from the command line, read and
# not read; the search box driven from the keyboard. Whether an answer, a "Not read" card or a
# figure shows is judged by the colours of the screenshot: the answer's heading in the theme's
# green, the reader's message in its red, a figure's plot by its brightness. Screenshots are kept
# in the folder given as the second argument.
#   app_window_test.sh <norvel-chemistry> <screenshot folder>
# Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
program=$(realpath "$1")
shots=$2
source "$(dirname "$0")/lib.sh"

# Theme colours: panel, faint, good (the answer's heading), bad (messages).
light_panel=f5f4f8 light_faint=eeecf3 light_good=128a5e light_bad=b43a2a
dark_panel=121117 dark_faint=17161d dark_good=3dd69b

# Where the window shows things, at its size of 1320 x 860.
theme_button="1215 22"
about_button="1139 22"
ask_box="420 22"
rest="5 845"               # the bottom of the side panel: no widget, no hover text
page="800 600"             # within the central page
figure_plot="300x170+460+505"  # the first figure's plot, once the page is scrolled to its end

home_drawn() { [ "$(pixel_now 340 700)" == "$(rgb "$light_panel")" ] || [ "$(pixel_now 340 700)" == "$(rgb "$dark_panel")" ]; }
pixel_now() {
  import -window "$window" "$scratch/now.png" 2>/dev/null && pixel "$scratch/now.png" "$1" "$2"
}

has_colour() {  # hex, at least, shot
  [ "$(count_colour "$3" "$1")" -ge "$2" ]
}
lacks_colour() {  # hex, shot
  [ "$(count_colour "$2" "$1")" -eq 0 ]
}

rest_mouse() { xdotool mousemove --window "$window" $rest; sleep 0.2; }

scroll_page_to_end() {
  xdotool mousemove --window "$window" $page
  for _ in $(seq 25); do xdotool click --window "$window" 5; sleep 0.02; done
  rest_mouse
}

plot_is_light() { [ "$(brightness "$1" "$figure_plot")" -ge 200 ]; }
plot_is_dark() { [ "$(brightness "$1" "$figure_plot")" -le 80 ]; }

expect() {  # what, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# Home in the light theme, then the search box from the keyboard.
start_app home_drawn --theme light && {
  check_window_properties
  rest_mouse
  import -window "$window" "$shots/app-home-light.png"
  check_panels "$shots/app-home-light.png" light "$light_panel" "$light_faint"
  expect "no answer on the home page" lacks_colour "$light_good" "$shots/app-home-light.png"

  xdotool key --window "$window" ctrl+k
  sleep 0.5
  xdotool type --window "$window" --delay 30 "ideal gas"
  sleep 0.5
  import -window "$window" "$shots/app-search-ideal-gas.png"
  xdotool key --window "$window" Return
  expect "Enter in the search box opens the first hit with its answer" \
    shoot_until "$shots/app-search-opened.png" 15 has_colour "$light_good" 100
  stop_app
}

# Home in the dark theme, then the About window.
start_app home_drawn --theme dark && {
  rest_mouse
  import -window "$window" "$shots/app-home-dark.png"
  check_panels "$shots/app-home-dark.png" dark "$dark_panel" "$dark_faint"
  xdotool mousemove --window "$window" $about_button
  sleep 0.2
  xdotool click --window "$window" 1
  rest_mouse
  sleep 0.5
  import -window "$window" "$shots/app-about-dark.png"
  expect "the About window covers the page's centre" \
    test "$(differing_pixels "$shots/app-about-dark.png" "$shots/app-home-dark.png" 400x300+460+260)" -ge 5000
  stop_app
}

# A question from the command line that the reader routes but cannot answer whole: its page with
# the readout and the reader's message in red.
start_app home_drawn --theme light --ask "What is the pH of a 0.10 M solution of HCl?" && {
  rest_mouse
  expect "the readout shows the reader's message" shoot_until "$shots/app-ask-routed.png" 10 has_colour "$light_bad" 100
  stop_app
}

# The system's theme, GTK_THEME ending in :dark, without --theme.
GTK_THEME=Adwaita:dark start_app home_drawn && {
  rest_mouse
  import -window "$window" "$shots/app-home-system-dark.png"
  check_panels "$shots/app-home-system-dark.png" "system dark" "$dark_panel" "$dark_faint"
  stop_app
}

# A capability from the command line: its answer, its figures, and the figures redrawn dark.
start_app home_drawn --theme light --open chemistry/buffer_ph && {
  rest_mouse
  expect "the worked example's answer shows" shoot_until "$shots/app-buffer-ph.png" 15 has_colour "$light_good" 100
  scroll_page_to_end
  expect "its figures show, drawn light" shoot_until "$shots/app-buffer-ph-figures.png" 10 plot_is_light
  xdotool mousemove --window "$window" $theme_button
  sleep 0.2
  xdotool click --window "$window" 1
  rest_mouse
  expect "the theme switch redraws the figures dark" shoot_until "$shots/app-buffer-ph-figures-dark.png" 15 plot_is_dark
  check_panels "$shots/app-buffer-ph-figures-dark.png" "switched to dark" "$dark_panel" "$dark_faint"
  stop_app
}

# A question typed into the question box and asked with Enter.
start_app home_drawn --theme light && {
  xdotool mousemove --window "$window" $ask_box
  sleep 0.2
  xdotool click --window "$window" 1
  sleep 0.3
  xdotool type --window "$window" --delay 20 "What is the pH of a 0.010 M HCl solution?"
  rest_mouse
  import -window "$window" "$shots/app-question-typed.png"
  expect "no answer before the question is asked" lacks_colour "$light_good" "$shots/app-question-typed.png"
  xdotool key --window "$window" Return
  expect "Enter in the question box asks and the answer shows" \
    shoot_until "$shots/app-question-asked.png" 15 has_colour "$light_good" 100
  stop_app
}

# A question from the command line in a worked example's words: read, routed and answered.
start_app home_drawn --theme dark --ask "What is the pH of a 0.010 M HCl solution?" && {
  rest_mouse
  expect "the question's answer shows" shoot_until "$shots/app-ask-answered.png" 15 has_colour "$dark_good" 100
  stop_app
}

# A question no capability reads: the "Not read" card, in the reader's red, and no answer.
start_app home_drawn --theme light --ask "How tall is the tower in the park?" && {
  rest_mouse
  expect "the Not read card shows" shoot_until "$shots/app-ask-not-read.png" 10 has_colour "$light_bad" 100
  expect "no answer for a question not read" lacks_colour "$light_good" "$shots/app-ask-not-read.png"
  stop_app
}

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "all window checks passed"
