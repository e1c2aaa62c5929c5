# What the tests of the program's own window share, the Debian program's and the Windows program's
# under Wine: its theme colours, where it shows things, and checks of its screenshots. Sourced
# after lib.sh.

# Theme colours: panel, faint, good (the answer's heading), bad (messages), accent (the brand),
# raised (cards); and the green of a figure's value texts, the same in both themes.
light_panel=f5f4f8 light_faint=eeecf3 light_good=128a5e light_bad=b43a2a light_accent=e0306f light_raised=ffffff
dark_panel=121117 dark_faint=17161d dark_good=3dd69b dark_bad=ff8a7a dark_raised=1d1c25
figure_value_ink=18a874

# Where the window shows things, at its size of 1320 x 860.
theme_button="1215 22"
about_button="1139 22"
ask_box="420 22"
rest="5 845"               # the bottom of the side panel: no widget, no hover text
page="800 600"             # within the central page
figure_plot="300x170+460+505"  # the first figure's plot, once the page is scrolled to its end
# Regions that change when a box takes the keys (its text cursor appears) or shows typed text.
search_cursor="330x50+0+40"    # the search box at the top of the side panel
side_rows="310x400+10+100"     # the side panel below it: the topic tree or the search results
ask_cursor="700x45+90+0"       # the question box in the top bar
ask_text=$ask_cursor

home_drawn() {
  local at
  at=$(pixel_now 340 700)
  [ "$at" == "$(rgb "$light_panel")" ] || [ "$at" == "$(rgb "$dark_panel")" ]
}
pixel_now() {
  grab "$scratch/now.png" && pixel "$scratch/now.png" "$1" "$2"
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
  expect "$1" shoot_until "$scratch/theme.png" panel_is "$2"
}

expect() {  # what, command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# The window at 150 % (a display of 1.5 pixels per point): opened with --theme light on a capability
# whose worked example is computed, it is 1980 x 1290 pixels with a minimum of 1140 x 780 (in the
# X11 size hints, which Wine does not set: `no-hints`), the
# brand text is half as tall again as at 100 % (`brand_height_100`, measured by the caller from a
# shot at 100 %), the answer and the figures show, and a click on the theme button where it now is
# switches the theme. `tag` names the screenshots. The brand is measured on a shot of its own: the
# first frames after the window takes its size at 150 % may still be drawn for the size before, and
# a slow build shows the answer in one of them.
brand_height() {  # shot, crop -> the height of the accent-coloured brand text
  convert "$1" -crop "$2" +repage -fuzz 25% -fill white +opaque "#$light_accent" -trim -format '%h' info: 2>/dev/null
}
brand_scaled() {  # shot
  local height
  height=$(brand_height "$1" 300x75+0+0)
  [ -n "$height" ] && [ $((height * 20)) -ge $((brand_height_100 * 28)) ] && [ $((height * 20)) -le $((brand_height_100 * 32)) ]
}
check_scaled_window() {  # tag [no-hints]
  local tag=$1 info height
  info=$(xwininfo -id "$window")
  expect_contains "$tag: width at 150 %" "Width: 1980" "$info"
  expect_contains "$tag: height at 150 %" "Height: 1290" "$info"
  # Wine keeps a window's minimum size to itself rather than in the X11 size hints.
  [ "${2:-}" = no-hints ] ||
    expect_contains "$tag: minimum size at 150 %" "minimum size: 1140 by 780" "$(xprop -id "$window" WM_NORMAL_HINTS)"
  xdotool mousemove --window "$window" 8 1267
  sleep 0.2
  expect "$tag: the worked example's answer shows" shoot_until "$shots/$tag-150.png" has_colour "$light_good" 225
  shoot_until "$shots/$tag-150-brand.png" brand_scaled
  height=$(brand_height "$shots/$tag-150-brand.png" 300x75+0+0)
  expect "$tag: the brand text is 1.5 times as tall (${brand_height_100} px at 100 %, $height px)" \
    brand_scaled "$shots/$tag-150-brand.png"
  xdotool mousemove --window "$window" 1200 900
  for _ in $(seq 25); do xdotool click --window "$window" 5; sleep 0.02; done
  xdotool mousemove --window "$window" 8 1267
  expect "$tag: its figures show" shoot_until "$shots/$tag-150-figures.png" scaled_plot_is light
  xdotool mousemove --window "$window" 1822 33 click --window "$window" 1
  xdotool mousemove --window "$window" 8 1267
  expect "$tag: the theme button where it is at 150 % switches the theme" \
    shoot_until "$shots/$tag-150-dark.png" scaled_panel_is "$dark_panel"
}
scaled_plot_is() {  # light|dark, shot
  local b
  b=$(brightness "$2" "450x255+690+758")
  if [ "$1" = light ]; then [ "$b" -ge 200 ]; else [ "$b" -le 80 ]; fi
}
scaled_panel_is() { [ "$(pixel "$2" 510 1050)" == "$(rgb "$1")" ]; }
scaled_drawn() { [ "$(pixel_now 510 1050)" == "$(rgb "$light_panel")" ]; }
scaled_any_drawn() {
  local at
  at=$(pixel_now 510 1050)
  [ "$at" == "$(rgb "$light_panel")" ] || [ "$at" == "$(rgb "$dark_panel")" ]
}

# A figure text's minus sign as the window shows it: gibbs_free_energy's worked example heads its
# figures "dG = -3.299e+04 J/mol; ...", and in the shot the first minus of a figure's green value
# text within the region keeps nine tenths of the ink of the digits after it (its peak's share of
# the way from the card's colour to the green). Drawn smaller than its pixels a figure kept half.
minus_keeps_ink() {  # card hex, region, shot
  python3 "$(dirname "${BASH_SOURCE[0]}")/glyph_contrast.py" "$3" "$2" "$1" "$figure_value_ink" 0.9 >/dev/null
}
check_figure_minus() {  # theme, tag, page point "x y", region, rest point "x y"
  local theme=$1 tag=$2 card good
  card=$([ "$theme" = dark ] && echo "$dark_raised" || echo "$light_raised")
  good=$([ "$theme" = dark ] && echo "$dark_good" || echo "$light_good")
  xdotool mousemove --window "$window" $5
  sleep 0.2
  expect "$tag: the worked example's answer shows" shoot_until "$shots/$tag.png" has_colour "$good" 100
  # The wheel turned over the page, again while the page's head has not moved (turns sent while a
  # loaded machine keeps the program busy were seen lost): the head is the region's top 300 pixels,
  # which figures arriving below the answer leave as they are.
  local width=${4%%x*} head turn
  head="${width}x300+${4#*+}"
  grab "$scratch/unturned.png"
  xdotool mousemove --window "$window" $3
  for turn in 1 2 3; do
    for _ in $(seq 8); do xdotool click --window "$window" 5; sleep 0.02; done
    patience=10 shoot_until "$scratch/turned.png" differs_from "$scratch/unturned.png" "$head" 1000 && break
  done
  xdotool mousemove --window "$window" $5
  expect "$tag: a figure's minus sign keeps the ink of its digits" \
    shoot_until "$shots/$tag.png" minus_keeps_ink "$card" "$4"
  echo "$tag: $(python3 "$(dirname "${BASH_SOURCE[0]}")/glyph_contrast.py" "$shots/$tag.png" "$4" "$card" \
    "$figure_value_ink")"
}

# Types a text key by key, a capital or a shifted sign with Shift pressed as a key of its own: Wine
# reads Shift from the keys held, not from the state in the key events xdotool's typing sends.
type_keys() {  # text
  local text=$1 i c keys=()
  for ((i = 0; i < ${#text}; i++)); do
    c=${text:i:1}
    case "$c" in
      [A-Z]) keys+=("shift+${c,,}") ;;
      [a-z0-9]) keys+=("$c") ;;
      " ") keys+=(space) ;;
      .) keys+=(period) ;;
      "?") keys+=(shift+slash) ;;
      *) fail "type_keys: no key for '$c'"; return 1 ;;
    esac
  done
  xdotool key --window "$window" --delay 20 "${keys[@]}"
}

# Where the ask box stands at 100 % or 150 %: sets the caller's drawn (the check that the window is
# drawn), box, at_rest (where the mouse waits), cursor (the box's region) and above (the region over
# the page's answer, short of the scroll bar, whose thumb follows the page's length below it: a figure
# drawn in the background lengthens the page whenever it arrives).
ask_box_places() {  # 100|150
  if [ "$1" = 150 ]; then
    drawn=scaled_any_drawn box="630 33" at_rest="8 1267" cursor="1050x68+135+0" above="1940x860+0+0"
  else
    drawn=home_drawn box=$ask_box at_rest=$rest cursor=$ask_cursor above="1295x580+0+0"
  fi
}

# A click into the ask box, waiting for its text cursor to show against the shot before: a click's
# first frame takes no shortcut.
click_into_ask_box() {  # tag, box point, rest point, box region, shot before, shot with the cursor
  xdotool mousemove --window "$window" $2 click --window "$window" 1 mousemove --window "$window" $3
  expect "$1: a click puts the text cursor into the ask box" shoot_until "$6" differs_from "$5" "$4" 6
}
# Ctrl+A in a box that holds the keys, waiting for the selection to show: text typed in the frame of
# a Ctrl+A would go in before the selection.
select_box_text() {  # tag, box region, shot before, shot with the selection
  xdotool key --window "$window" ctrl+a
  expect "$1: Ctrl+A selects the box's text" shoot_until "$4" differs_from "$3" "$2" 1000
}

# A question copied across two lines of a document and pasted into the ask box: the line break is a
# space, and the question is asked whole, as the same question given on one line to --ask (without
# the space, "pH of0.10" would not be read). The copy is held on the X clipboard by a helper, as
# the program it was copied from holds it.
pasted_question='What is the pH of\n0.10 M HCl?' one_line_question="What is the pH of 0.10 M HCl?"
check_pasted_question() {  # tag, theme, 100|150
  local tag=$1 theme=$2 good drawn box at_rest cursor above holder
  good=$([ "$theme" = dark ] && echo "$dark_good" || echo "$light_good")
  ask_box_places "$3"
  start_app "$drawn" --theme "$theme" --ask "$one_line_question" && {
    xdotool mousemove --window "$window" $at_rest
    expect "$tag: the question on one line, given to --ask, is answered" \
      shoot_until "$shots/$tag-reference.png" has_colour "$good" 100
    shoot_settled "$shots/$tag-reference.png"
    stop_app
  }
  start_app "$drawn" --theme "$theme" && {
    # The holder's word that it holds the text, in a file of this run's own.
    rm -f "$scratch/held.txt"
    python3 "$(dirname "${BASH_SOURCE[0]}")/hold_clipboard.py" "$pasted_question" >"$scratch/held.txt" &
    holder=$!
    local end=$(( $(date +%s) + 10 ))
    while ! grep -qx held "$scratch/held.txt" 2>/dev/null && [ "$(date +%s)" -lt "$end" ]; do sleep 0.1; done
    expect "$tag: the question across two lines is on the clipboard" grep -qx held "$scratch/held.txt"
    xdotool mousemove --window "$window" $at_rest
    shoot_settled "$scratch/paste-before.png"
    click_into_ask_box "$tag" "$box" "$at_rest" "$cursor" "$scratch/paste-before.png" "$scratch/paste-focus.png"
    xdotool key --window "$window" ctrl+v
    expect "$tag: the paste shows in the box" \
      shoot_until "$shots/$tag-pasted.png" differs_from "$scratch/paste-focus.png" "$cursor" 400
    xdotool key --window "$window" Return
    expect "$tag: the pasted question is asked whole, as on one line" \
      shoot_until "$shots/$tag-asked.png" same_region "$shots/$tag-reference.png" "$above"
    kill "$holder" 2>/dev/null
    wait "$holder" 2>/dev/null
    stop_app
  }
}

# A question with characters beyond U+FFFF from the command line (five U+1D7CE, which the window
# shows as the replacement character), then a new question typed over it: a click into the ask box,
# Ctrl+A, the question typed, Enter. What is asked must be exactly what the box shows: the window
# above the answer card (the box, the readout card with "Your question:" and what was read, the
# header, the form) is then, pixel for pixel, that of the typed question given to --ask. Each key
# waits for the box to show what the one before did: a click's first frame takes no shortcut, and
# text typed in the frame of a Ctrl+A would go in before the selection. At 100 % or at 150 % (the
# display's scale set by the caller), in either theme.
beyond_bmp_question="What is the pH of 0.10 M HCl?$(printf '\360\235\237\216%.0s' 1 2 3 4 5)"
typed_question="What is the pH of 0.010 M HCl?"
same_region() { [ "$(differing_pixels "$3" "$1" "$2")" -eq 0 ]; }  # reference, region, shot
check_typed_over_beyond_bmp() {  # tag, theme, 100|150
  local tag=$1 theme=$2 good drawn box at_rest cursor above
  good=$([ "$theme" = dark ] && echo "$dark_good" || echo "$light_good")
  ask_box_places "$3"
  start_app "$drawn" --theme "$theme" --ask "$typed_question" && {
    xdotool mousemove --window "$window" $at_rest
    expect "$tag: the typed question, given to --ask, is answered" \
      shoot_until "$shots/$tag-reference.png" has_colour "$good" 100
    shoot_settled "$shots/$tag-reference.png"
    stop_app
  }
  start_app "$drawn" --theme "$theme" --ask "$beyond_bmp_question" && {
    xdotool mousemove --window "$window" $at_rest
    expect "$tag: the question with characters beyond U+FFFF is answered" \
      shoot_until "$shots/$tag-asked.png" has_colour "$good" 100
    click_into_ask_box "$tag" "$box" "$at_rest" "$cursor" "$shots/$tag-asked.png" "$scratch/beyond-focus.png"
    select_box_text "$tag" "$cursor" "$scratch/beyond-focus.png" "$shots/$tag-selected.png"
    type_keys "$typed_question"
    xdotool key --window "$window" Return
    expect "$tag: what is asked is what the box shows, as the typed question given to --ask" \
      shoot_until "$shots/$tag-typed.png" same_region "$shots/$tag-reference.png" "$above"
    stop_app
  }
}
