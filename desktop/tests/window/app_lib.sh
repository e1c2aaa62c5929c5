# What the tests of the program's own window share, the Debian program's and the Windows program's
# under Wine: its theme colours, where it shows things, and checks of its screenshots. Sourced
# after lib.sh.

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
# The theme of a shot, by the central panel's colour: the frame that handled a theme click.
panel_is() {  # hex, shot
  [ "$(pixel "$2" 340 700)" == "$(rgb "$1")" ]
}

# Clicks the theme button and waits for the frame that switched the theme (`to`: the new panel
# colour), not for a time.
switch_theme_to() {  # what, panel hex
  xdotool mousemove --window "$window" $theme_button click --window "$window" 1
  rest_mouse
  expect "$1" shoot_until "$scratch/theme.png" 15 panel_is "$2"
}

expect() {  # what, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}
