#!/usr/bin/env bash
# The program's own window on a virtual display (Xvfb): the window's title, class, size and icon;
# the home page in both themes; a capability opened from the command line with its answer and
# figures, and the theme switch redrawing those figures, also while a computation runs; a figure
# text's minus sign as dark as its digits, in both themes, at 100 % and 150 %; questions
# from the command line, read and not read, and one typed over a question with characters beyond
# U+FFFF, asked as the box shows it; the search box driven from the keyboard; the window at
# 150 % (Xft.dpi 144): its size, minimum size, text, figures and clicks scaled; questions typed into
# the ask box of the smallest window at 150 %, the focused field's note in view; the files the
# program opens for writing, under strace, with HOME set and unset; closing the window while a
# computation runs, twenty times, always with exit code 0. Whether an answer, a "Not read" card or a
# figure shows is judged by the colours of the screenshot: the answer's heading in the theme's
# green, the reader's message in its red, a figure's plot by its brightness. Every check waits for
# what it looks for (up to `patience`), never for a fixed time. Screenshots are kept in the folder
# given as the second argument.
#   app_window_test.sh <norvel-chemistry> <screenshot folder> <part>
# The checks come in independent parts, each on a virtual display of its own, so that CTest runs
# them side by side: home, questions, figures, minus, scaled (the window at 150 %), scaled-minus
# (the figure's minus sign at 150 %), typed (questions typed at 150 %, one of them over a question
# with characters beyond U+FFFF), pasted (a question copied across two lines, pasted into the ask
# box, at 100 % and at 150 % in both themes), routed (questions whose reading takes another
# substance, or whose filled rows the reader doubts, typed at 150 %) and refused (questions the reader
# could not read whole: the page of the asked result, or the "Not read" card), each in the light and
# in the dark theme (routed-light, routed-dark, refused-light, refused-dark), files, and the closes
# in four quarters (closes-1 to closes-4).
# With QV_WINDOW_IN_PART=1 (the sanitizer build's CTests) each list of questions is asked in part:
# the typed questions each in one theme, the themes taking turns; the pasted question at 150 % in
# the dark theme only; the routed and refused questions one in four (the light theme's the first of
# each four, the dark theme's the second); of the command line's questions those not asked again in
# another part; a figure's minus sign in one theme at each scale; and of the closes during a
# computation three in each quarter of five. See `in_part`.
# Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
program=$(realpath "$1")
shots=$2
part=${3:-}
parts="home questions figures minus scaled scaled-minus typed pasted routed-light routed-dark refused-light refused-dark"
parts+=" files closes-1 closes-2 closes-3 closes-4"
if [[ " $parts " != *" $part "* ]]; then
  echo "usage: app_window_test.sh <program> <screenshot folder> <${parts// /|}>" >&2
  exit 2
fi
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/app_lib.sh"

# The instrumented program takes several times as long to start and to draw a frame, so that build
# asks its lists in part (QV_WINDOW_IN_PART=1): what it is there for is every path of the window's
# code run instrumented at least once (each kind of page a question opens, each theme, a question
# typed into a fresh box, over another's and after the brand led home, pasted, given on the command
# line), while what each question checks is the same in every build, and the other builds ask them
# all, in both themes.
in_part() { [ "${QV_WINDOW_IN_PART:-0}" = 1 ]; }
# Whether the question numbered `n` (from 1) of a part is asked in `theme`: in both themes, or in
# part the odd ones in the light and the even ones in the dark theme.
in_theme_turn() {  # theme, n
  in_part || return 0
  [ "$1" = "$([ $(( $2 % 2 )) -eq 1 ] && echo light || echo dark)" ]
}
# The same for the long lists of routed and refused questions, in part one in four: the first of
# each four in the light theme, the second in the dark. That meets each kind of page of the lists
# (notes, answer, page, card) in at least one theme, and each way from one question to the next (the
# brand home after a page, typed straight over a card).
in_list_turn() {  # theme, n
  in_part || return 0
  [ $(( ($2 - 1) % 4 )) -eq "$([ "$1" = light ] && echo 0 || echo 1)" ]
}

part_home() {
  # Home in the light theme, then the search box from the keyboard.
  start_app home_drawn --theme light && {
    check_window_properties
    rest_mouse
    check_panels "$shots/app-home-light.png" light "$light_panel" "$light_faint"
    shoot_settled "$shots/app-home-light.png"
    expect "no answer on the home page" lacks_colour "$light_good" "$shots/app-home-light.png"

    xdotool key --window "$window" ctrl+k
    expect "Ctrl+K puts the text cursor into the search box" \
      shoot_until "$scratch/search-focus.png" differs_from "$shots/app-home-light.png" "$search_cursor" 6
    xdotool type --window "$window" --delay 30 "ideal gas"
    expect "the typed text shows its search results" \
      shoot_until "$shots/app-search-ideal-gas.png" differs_from "$shots/app-home-light.png" "$side_rows" 3000
    xdotool key --window "$window" Return
    expect "Enter in the search box opens the first hit with its answer" \
      shoot_until "$shots/app-search-opened.png" has_colour "$light_good" 100
    stop_app
  }

  # Home in the dark theme, then the About window.
  start_app home_drawn --theme dark && {
    rest_mouse
    check_panels "$shots/app-home-dark.png" dark "$dark_panel" "$dark_faint"
    shoot_settled "$shots/app-home-dark.png"
    xdotool mousemove --window "$window" $about_button click --window "$window" 1
    rest_mouse
    expect "the About window covers the page's centre" \
      shoot_until "$shots/app-about-dark.png" differs_from "$shots/app-home-dark.png" 400x300+460+260 5000
    stop_app
  }

  # The system's theme, GTK_THEME ending in :dark, without --theme.
  GTK_THEME=Adwaita:dark start_app home_drawn && {
    rest_mouse
    check_panels "$shots/app-home-system-dark.png" "system dark" "$dark_panel" "$dark_faint"
    stop_app
  }
}

part_questions() {
  # A question from the command line that the reader routes but cannot answer whole: its page with
  # the readout and the reader's message in red.
  start_app home_drawn --theme light --ask "What is the pH of a 0.10 M solution of formic acid?" && {
    rest_mouse
    expect "the readout shows the reader's message" shoot_until "$shots/app-ask-routed.png" has_colour "$light_bad" 100
    stop_app
  }

  # A question typed into the question box and asked with Enter.
  start_app home_drawn --theme light && {
    rest_mouse
    shoot_settled "$scratch/ask-unfocused.png"
    xdotool mousemove --window "$window" $ask_box click --window "$window" 1
    rest_mouse
    expect "a click puts the text cursor into the question box" \
      shoot_until "$scratch/ask-focus.png" differs_from "$scratch/ask-unfocused.png" "$ask_cursor" 6
    xdotool type --window "$window" --delay 20 "What is the pH of a 0.010 M HCl solution?"
    expect "the typed question shows" \
      shoot_until "$shots/app-question-typed.png" differs_from "$scratch/ask-unfocused.png" "$ask_text" 400
    expect "no answer before the question is asked" lacks_colour "$light_good" "$shots/app-question-typed.png"
    xdotool key --window "$window" Return
    expect "Enter in the question box asks and the answer shows" \
      shoot_until "$shots/app-question-asked.png" has_colour "$light_good" 100
    stop_app
  }

  # A question from the command line in a worked example's words: read, routed and answered (in
  # part an answer in the dark theme is met among the routed questions).
  ! in_part && start_app home_drawn --theme dark --ask "What is the pH of a 0.010 M HCl solution?" && {
    rest_mouse
    expect "the question's answer shows" shoot_until "$shots/app-ask-answered.png" has_colour "$dark_good" 100
    stop_app
  }

  # A new question typed over one with characters beyond U+FFFF is asked as the box shows it.
  check_typed_over_beyond_bmp app-beyond-bmp light 100

  # A question no capability reads: the "Not read" card, in the reader's red, and no answer (in part
  # the refused questions' cards).
  ! in_part && start_app home_drawn --theme light --ask "How tall is the tower in the park?" && {
    rest_mouse
    expect "the Not read card shows" shoot_until "$shots/app-ask-not-read.png" has_colour "$light_bad" 100
    expect "no answer for a question not read" lacks_colour "$light_good" "$shots/app-ask-not-read.png"
    stop_app
  }
}

part_figures() {
  # A capability from the command line: its answer, its figures, and the figures redrawn dark.
  start_app home_drawn --theme light --open chemistry/buffer_ph && {
    rest_mouse
    expect "the worked example's answer shows" shoot_until "$shots/app-buffer-ph.png" has_colour "$light_good" 100
    scroll_page_to_end
    expect "its figures show, drawn light" shoot_until "$shots/app-buffer-ph-figures.png" plot_is_light
    switch_theme_to "the theme button switches to dark" "$dark_panel"
    expect "the theme switch redraws the figures dark" shoot_until "$shots/app-buffer-ph-figures-dark.png" plot_is_dark
    check_panels "$shots/app-buffer-ph-figures-dark.png" "switched to dark" "$dark_panel" "$dark_faint"
    # Back to light, then the dark switch while the answer is computed again: the new answer arrives
    # drawn light, after the switch, and is redrawn dark; the redraw of the answer it replaces never
    # brings older figures back.
    switch_theme_to "the theme button switches back to light" "$light_panel"
    expect "switched back, the figures are light" shoot_until "$shots/app-buffer-ph-figures-light.png" plot_is_light
    # A click whose press, release and the pointer leaving all come before the program's next frame
    # (the program stopped meanwhile, as a slow frame would hold it) still clicks the button it was
    # made on.
    kill -STOP "$app_pid"
    xdotool mousemove --window "$window" $theme_button click --window "$window" 1 mousemove --window "$window" $rest
    sleep 0.3  # for the server to queue the events while the program stands
    kill -CONT "$app_pid"
    expect "a click made between two slow frames switches the theme" \
      shoot_until "$shots/app-click-between-frames.png" panel_is "$dark_panel"
    switch_theme_to "and back to light" "$light_panel"
    shoot_until "$scratch/light-again.png" plot_is_light
    xdotool mousemove --window "$window" $theme_button
    xdotool key --window "$window" ctrl+Return
    # The press and the release in frames of their own, so that a loaded machine cannot fold the
    # click into the frame that starts the computation. (The pauses order the events; the program
    # takes each button event in a frame of its own.)
    sleep 0.05
    xdotool mousedown --window "$window" 1
    sleep 0.05
    xdotool mouseup --window "$window" 1
    shoot_window -window "$window" "$shots/app-switch-computing.png"
    rest_mouse
    expect "the new answer's figures end dark" shoot_until "$shots/app-switch-computing-dark.png" plot_is_dark
    sleep 2  # a time during which nothing may change
    shoot_window -window "$window" "$shots/app-switch-computing-later.png"
    expect "and stay dark" plot_is_dark "$shots/app-switch-computing-later.png"
    close_app
    expect_eq "exit code after the window is closed" 0 "$closed_rc"
    stop_app
  }
}

# The minus sign of a figure's text keeps the ink of its digits, in both themes (in part in the theme
# given, so that each scale meets one theme and each theme one scale).
gibbs_minus_in_both_themes() {  # drawn check, shot suffix, page point, header crop, rest point, theme in part
  for theme in dark light; do
    in_part && [ "$theme" != "$6" ] && continue
    start_app "$1" --theme "$theme" --open chemistry/gibbs_free_energy && {
      check_figure_minus "$theme" "app-gibbs-minus-$theme$2" "$3" "$4" "$5"
      stop_app
    }
  done
}

part_minus() {
  gibbs_minus_in_both_themes home_drawn "" "$page" 990x810+330+50 "$rest" dark
}

# At 150 %: X11 tells the display's scale as Xft.dpi in the screen's resources; 144 dots per inch
# is 1.5 pixels per point (each part's display is its own). The brand's height at 100 % comes from
# a light home page's shot.
at_150_percent() { xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t144\n')"; }
part_scaled() {
  start_app home_drawn --theme light && {
    rest_mouse
    shoot_settled "$shots/app-home-light-100.png"
    stop_app
  }
  brand_height_100=$(brand_height "$shots/app-home-light-100.png" 200x50+0+0)
  at_150_percent
  start_app scaled_drawn --theme light --open chemistry/buffer_ph && {
    check_scaled_window app-xft-dpi-144
    close_app
    expect_eq "at 150 %: exit code after the close" 0 "$closed_rc"
    stop_app
  }
}

# A question typed into the ask box and asked, in the smallest window at 150 % (1140 x 780, the
# window's minimum there): the page opens on the field it focuses, with the reason under it in the
# reader's red. The readout card's own reasons are then scrolled above the view, so the red within
# the page below the card's place is the field's note; a scroll that showed the field alone at the
# bottom edge left none. In each theme one question is asked with Enter, the other with the Ask
# button.
small_ask_box="400 37" small_ask_button="774 37" small_rest="8 760"
small_page="495x420+645+240"  # the page from below the readout's place to the window's foot
red_in_page() { [ "$(count_colour "$2[$small_page]" "$1")" -ge 40 ]; }  # hex, shot
# Whether the page shows the colour at its top or at one of a few depths below it (an answer stands
# below the page's description at 150 %, and above its figures, which a scroll to the end shows).
scrolled_to_colour() {  # hex, shot
  local clicks
  red_in_page "$1" "$2" && return 0
  for clicks in 6 12 18 24; do
    xdotool mousemove --window "$window" 800 500
    for _ in $(seq 40); do xdotool click --window "$window" 4; sleep 0.01; done
    for _ in $(seq "$clicks"); do xdotool click --window "$window" 5; sleep 0.02; done
    xdotool mousemove --window "$window" $small_rest
    # Judged once the scroll has reached the screen: a slow build draws the clicks' frames for
    # longer than any fixed wait, and a shot taken midway finds the colour at no depth.
    shoot_settled "$2" && red_in_page "$1" "$2" && return 0
  done
  return 1
}
# Drawn at 1140 x 780: right of the theme button the top bar's own colour, where at the window's
# first size the ask box was.
small_drawn() { [ "$(identify -format '%wx%h' "$2")" == 1140x780 ] && [ "$(pixel "$2" 1100 37)" == "$(rgb "$1")" ]; }
# Shrinks the started window to 1140 x 780 and types a question into its ask box, with `delay` ms
# between keys, until the typed text shows.
type_at_small_size() {  # tag, faint colour, question, delay
  xdotool windowsize --sync "$window" 1140 780
  xdotool mousemove --window "$window" $small_rest
  expect "$1: the window shrinks to 1140 x 780" shoot_until "$scratch/small.png" small_drawn "$2"
  xdotool mousemove --window "$window" $small_ask_box click --window "$window" 1
  xdotool mousemove --window "$window" $small_rest
  xdotool type --window "$window" --delay "$4" "$3"
  expect "$1: the typed question shows" shoot_until "$scratch/typed.png" differs_from "$scratch/small.png" \
    "1000x70+130+0" 400
}
part_typed() {
  at_150_percent
  local theme bad faint question tag i=0
  for theme in light dark; do
    bad=$([ "$theme" = dark ] && echo "$dark_bad" || echo "$light_bad")
    faint=$([ "$theme" = dark ] && echo "$dark_faint" || echo "$light_faint")
    for question in "What is the pressure of 2 mol of gas in 10 L?" \
      "2.0 mol of gas is in a 10.0 L flask at 300 K, and then half of the gas leaks out. What is the pressure?"; do
      i=$((i + 1))
      tag="app-typed-150-$theme-$i"
      in_theme_turn "$theme" "$i" || continue
      start_app scaled_any_drawn --theme "$theme" && {
        type_at_small_size "$tag" "$faint" "$question" 20
        if [ $((i % 2)) -eq 1 ]; then
          xdotool key --window "$window" Return
        else
          xdotool mousemove --window "$window" $small_ask_button click --window "$window" 1
          xdotool mousemove --window "$window" $small_rest
        fi
        expect "$tag: the focused field's note shows in the page" shoot_until "$shots/$tag.png" red_in_page "$bad"
        stop_app
      }
    done
    # A new question typed over one with characters beyond U+FFFF is asked as the box shows it (in
    # part at 100 % only, among the command line's questions).
    in_part || check_typed_over_beyond_bmp "app-beyond-bmp-150-$theme" "$theme" 150
  done
}

# The questions `entries` ("kind|question") typed at 1140 x 780 and 150 % in the theme given, one
# program asking them in turn from its home page, each typed over the one before and asked with Enter: the reader's red
# shows, and, once the page is scrolled, by the entry's kind: "notes", the rows' notes in the same red
# below the readout's place; "page", those and the form's Compute button; "card", no Compute button
# (the question not read). The Compute button, filled with the accent in both themes, is told from
# the accent's links and texts by its area: what of the accent is left once every part thinner than
# 17 pixels is worn away. A program's start costs more than asking a question, and a question asked
# after others must read as it does alone.
small_column="600x700+530+80"
compute_button_in_page() {  # (unused), shot
  [ "$(convert "$2[$small_column]" -alpha off -fuzz 10% -fill black +opaque "#$light_accent" \
    -fill white -opaque "#$light_accent" -morphology Erode Square:8 -format '%[fx:int(mean*w*h+0.5)]' info:)" -ge 200 ]
}
no_compute_button() { ! compute_button_in_page "" "$1"; }
# Below the top bar: what the page shows.
small_below_bar="1140x700+0+80"
# A new question typed over the one the box holds, in a program that has asked it: a click puts the
# text cursor into the box, Ctrl+A selects its text, and the question is typed once the selection
# shows. The page as it stood is kept (asked-before.png), for the new question's to be told from it.
small_ask_text="1000x70+130+0"
type_over_at_small_size() {  # tag, question
  grab "$scratch/asked-before.png"
  click_into_ask_box "$1" "$small_ask_box" "$small_rest" "$small_ask_text" "$scratch/asked-before.png" \
    "$scratch/over-focus.png"
  select_box_text "$1" "$small_ask_text" "$scratch/over-focus.png" "$scratch/over-selected.png"
  xdotool type --window "$window" --delay 10 "$2"
  expect "$1: the typed question shows" \
    shoot_until "$scratch/typed.png" differs_from "$scratch/over-selected.png" "$small_ask_text" 400
}
# The brand leads home from the page a question opened, as a fresh program starts: a question the
# reader does not read leaves the screen as it was, below its "Not read" card.
small_brand="100 37"
go_home_at_small_size() {  # tag
  grab "$scratch/before-home.png"
  xdotool mousemove --window "$window" $small_brand click --window "$window" 1 mousemove --window "$window" $small_rest
  expect "$1: the brand leads home" \
    shoot_until "$scratch/home.png" differs_from "$scratch/before-home.png" "$small_below_bar" 10000
  shoot_settled "$scratch/home.png"
}
# The page of a question asked after another: it differs from the page before and shows the red.
new_page_has_colour() {  # hex, shot
  differs_from "$scratch/asked-before.png" "$small_below_bar" 1000 "$2" && has_colour "$1" 100 "$2"
}
ask_each_at_150() {  # shot name, theme, entries...
  local name=$1 theme=$2 bad good faint entry kind tag i=0 asked=0 on_page=0
  shift 2
  at_150_percent
  bad=$([ "$theme" = dark ] && echo "$dark_bad" || echo "$light_bad")
  good=$([ "$theme" = dark ] && echo "$dark_good" || echo "$light_good")
  faint=$([ "$theme" = dark ] && echo "$dark_faint" || echo "$light_faint")
  for entry in "$@"; do
    i=$((i + 1))
    in_list_turn "$theme" "$i" || continue
    kind=${entry%%|*}
    tag="$name-150-$theme-$i"
    if [ -z "$app_pid" ]; then
      start_app scaled_any_drawn --theme "$theme" || { stop_app; continue; }
      type_at_small_size "$tag" "$faint" "${entry#*|}" 10
      rm -f "$scratch/asked-before.png"
    else
      [ "$on_page" = 1 ] && go_home_at_small_size "$tag"
      type_over_at_small_size "$tag" "${entry#*|}"
    fi
    on_page=1
    [ "$kind" = card ] && on_page=0
    xdotool key --window "$window" Return
    # The page of the question before stays until the new one is drawn: the first question's is
    # judged by its colour alone, every later one's also by its change.
    local shown=has_colour
    [ -f "$scratch/asked-before.png" ] && shown=new_page_has_colour
    asked=$((asked + 1))
    if [ "$kind" = answer ]; then
      expect "$tag: the answer shows" shoot_until "$shots/$tag.png" answered_page "$shown" "$good"
      continue
    fi
    expect "$tag: the reader's message shows" shoot_until "$shots/$tag.png" shown_colour "$shown" "$bad"
    # Down to the form: a page whose rows are filled under long notes (a question typed with its
    # middle dot kept or lost lays out otherwise) needs more of the wheel than one left empty.
    xdotool mousemove --window "$window" 800 500
    for _ in $(seq 12); do xdotool click --window "$window" 5; sleep 0.02; done
    xdotool mousemove --window "$window" $small_rest
    case $kind in
      notes) expect "$tag: the form's notes show" shoot_until "$shots/$tag-form.png" red_in_page "$bad" ;;
      page)
        expect "$tag: the page's form shows" shoot_until "$shots/$tag-form.png" compute_button_in_page ""
        expect "$tag: the form's notes show" red_in_page "$bad" "$shots/$tag-form.png" ;;
      card)
        shoot_settled "$shots/$tag-form.png"
        expect "$tag: the question is not read: no form" no_compute_button "$shots/$tag-form.png" ;;
    esac
  done
  [ -n "$app_pid" ] && stop_app
  echo "$name-150-$theme: $asked questions asked in one program"
}
# has_colour or new_page_has_colour, given the colour.
shown_colour() {  # check, hex, shot
  if [ "$1" = has_colour ]; then has_colour "$2" 100 "$3"; else new_page_has_colour "$2" "$3"; fi
}
# An answer's page: the new page (when one stood before), then the answer's green at some depth.
answered_page() {  # check, hex, shot
  if [ "$1" = new_page_has_colour ]; then differs_from "$scratch/asked-before.png" "$small_below_bar" 1000 "$3" || return 1; fi
  scrolled_to_colour "$2" "$3"
}

part_pasted() {
  in_part || check_pasted_question app-pasted light 100
  at_150_percent
  for theme in light dark; do
    in_theme_turn "$theme" 2 && check_pasted_question "app-pasted-150-$theme" "$theme" 150
  done
}

# Questions whose page once stood filled and one click from a wrong answer: rows whose doubt stood
# only in the readout; a sample's mass left empty beside the container's, in grams as the question
# writes them; a titration diluted afterwards, its acid's volume left empty. A generic acid with its
# own constant is a weak acid, and a photon's energy is of its own page: both are answered.
routed() {  # theme
  ask_each_at_150 app-routed "$1" \
    "notes|How many moles of water are in a 120.0 g flask that contains 36.0 g of H2O?" \
    "answer|What is the pH of a 0.10 M solution of the weak acid HA? Ka = 1.0e-5." \
    "notes|What is the pH of the solution after 10.0 mL of 0.20 M KOH has been added to 30.0 mL of 0.10 M HNO3 and then diluted to 100.0 mL?" \
    "answer|What is the energy of a photon with wavelength 500 nm?" \
    "notes|A 0.10 M solution of acetic acid is prepared. The Ka of acetic acid is 1.8e-5. Assume the temperature is 25 °C. What is the pH of the solution?" \
    "notes|What is the pH of a 5.0e-3 M H2SO4 solution?" \
    "notes|P1 = 2.0 atm -- sorry, 2.5 atm, V1 = 6.0 L and P2 = 3.0 atm. What is the final volume?" \
    "notes|A 5.0 L flask at 300 K is filled with gas to 80% of 2.0 atm. How many moles does it hold?"
}

# Questions the reader could not read whole: each opens a page that gives the asked result (a strong
# base's pH, not a titration's; a tank's new pressure from the ideal gas law, not from a vapor
# pressure; a gas sample's mass left empty beside the two masses the question gives; a lone ammonium
# salt's pH as a weak acid's, its Ka left to the user), or, where no reading gives it, the "Not read"
# card with the reader's reasons (an ammonium salt beside ammonia's Kb, a generic acid beside another
# acid's constant, an oxidation number).
refused() {  # theme
  ask_each_at_150 app-refused "$1" \
    "card|What is the pH of a 0.10 M solution of sodium hydrogen carbonate?" \
    "page|What is the pH of a 0.020 M solution of a strong base?" \
    "card|What is the pOH of a 0.0010 M HCl solution?" \
    "card|What is the pH of 0.10 M aluminum chloride? Ka = 1.4e-5." \
    "page|A tank holds 3.0 mol of gas at 2.0 atm. Another 1.0 mol is pumped in at constant temperature and volume. What is the new pressure?" \
    "page|A 0.500 L flask weighs 50.000 g empty and 51.250 g when filled with gas at 1.00 atm and 300 K. Find the gas's molar mass." \
    "card|What is the pH of a 0.10 M solution of NH4Cl? Kb of ammonia is 1.8e-5." \
    "card|How many mol are in 4.11 g of CH4?" \
    "card|Which step is rate-determining in a two-step mechanism?" \
    "page|What is the pH of 0.050 M ammonium chloride?" \
    "card|What is the pH of a 0.10 M solution of the weak acid HX? The Ka of HF is 6.8e-4." \
    "card|What is the oxidation number of S in H2SO4?" \
    "page|How much energy is needed to warm 75.0 g of lead (c = 0.129 J/(g·K)) from 295 K to 330 K?"
}

part_routed-light() { routed light; }
part_routed-dark() { routed dark; }
part_refused-light() { refused light; }
part_refused-dark() { refused dark; }

part_scaled-minus() {
  at_150_percent
  gibbs_minus_in_both_themes scaled_any_drawn -150 "1200 900" 1485x1215+495+75 "8 1267" light
}

# Files opened for writing, traced over a page with figures, a theme switch and the close: none
# outside /dev and /proc (the X server is reached through a socket, which is no file opened), with
# HOME set and unset (the driver's shader cache would go under the password file's home).
writes_outside() {  # strace output -> the paths written, one a line
  grep -E '^[0-9]+ +((open|openat|openat2)\(.*O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)|(creat|mkdir|mkdirat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|unlink|unlinkat|truncate)\()' "$1" |
    grep -oE '"[^"]*"' | grep -vE '^"/(dev|proc)/' | sort -u
}
part_files() {
  if ! strace -f -qq -o /dev/null -e trace=openat true 2>/dev/null; then
    echo "SKIPPED: strace cannot trace processes here (the check of files opened for writing)"
    return
  fi
  # Only the traced calls stop the program where the kernel can filter them (seccomp).
  local seccomp=()
  strace -f -qq --seccomp-bpf -o /dev/null -e trace=openat true 2>/dev/null && seccomp=(--seccomp-bpf)
  for home_unset in 0 1; do
    home_case=$([ "$home_unset" -eq 1 ] && echo "HOME unset" || echo "HOME set")
    launcher=(strace -f -qq "${seccomp[@]}" -o "$scratch/trace.txt"
      -e trace=open,openat,openat2,creat,mkdir,mkdirat,rename,renameat,renameat2,link,linkat,symlink,symlinkat,unlink,unlinkat,truncate)
    start_app home_drawn --theme light --open chemistry/buffer_ph && {
      rest_mouse
      expect "traced, $home_case: the answer shows" shoot_until "$scratch/traced.png" has_colour "$light_good" 100
      xdotool mousemove --window "$window" $theme_button click --window "$window" 1
      rest_mouse
      expect "traced, $home_case: the theme switches" shoot_until "$scratch/traced-dark.png" panel_is "$dark_panel"
      close_app
      expect_eq "traced, $home_case: exit code after the close" 0 "$closed_rc"
      expect_eq "traced, $home_case: files opened for writing" "" "$(writes_outside "$scratch/trace.txt" | head -5)"
      expect "traced, $home_case: the trace has the program's reads" grep -q 'O_RDONLY' "$scratch/trace.txt"
      stop_app
    }
  done
  launcher=()
  home_unset=0
}

# Twenty closes while a computation runs, five in each quarter: the window opens on a capability,
# whose worked example is computed at once; after a pause (0 to 0.45 s) Ctrl+Enter computes it
# again, so that a job is in flight whenever the close comes, right after. With QV_WINDOW_IN_PART=1,
# twelve: the first, third and fifth of each quarter (the pauses of even runs in two quarters, of
# odd runs in the others). Every run ends with 0 and writes nothing on standard error.
window_shown() { true; }
closes() {  # quarter 1 to 4
  local close_codes="" expected=""
  for i in $(seq $(( ($1 - 1) * 5 )) $(( $1 * 5 - 1 ))); do
    [ "${QV_WINDOW_IN_PART:-0}" = 1 ] && [ $(( (i - ($1 - 1) * 5) % 2 )) = 1 ] && continue
    expected+="0 "
    start_app window_shown --theme light --open chemistry/buffer_ph || continue
    sleep "0.$(( (i * 7) % 10 / 2 ))$(( i % 2 * 5 ))"
    xdotool key --window "$window" ctrl+Return
    close_app
    close_codes+="$closed_rc "
    [ -s "$scratch/err.txt" ] && fail "close $i: standard error: $(head -c 300 "$scratch/err.txt")"
    stop_app
  done
  expect_eq "exit codes of the closes during a computation" "$expected" "$close_codes"
}
part_closes-1() { closes 1; }
part_closes-2() { closes 2; }
part_closes-3() { closes 3; }
part_closes-4() { closes 4; }

"part_$part"

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "all window checks passed"
