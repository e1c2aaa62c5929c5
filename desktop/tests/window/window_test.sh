#!/usr/bin/env bash
# Window tests in a real window on a virtual display (Xvfb): the window's title, class, size,
# minimum size and icon; the colours of the panels in both themes; typing into the search box and
# the question box; the message without a display; and that a run writes no file. Every check
# waits for the line the check program prints, or for a shot, never for a fixed time; a screenshot
# is kept once two in a row are the same. Screenshots are kept in the folder given as the second
# argument.
#   window_test.sh <program> <screenshot folder> <part>
# The checks come in independent parts, each on a virtual display of its own, so that CTest runs
# them side by side: keys (the window, its keys and the theme button), pages (the About window and
# the page in both themes) and system (pasted characters and the system's theme).
# Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
program=$(realpath "$1")
shots=$2
part=${3:-}
if [ "$part" != keys ] && [ "$part" != pages ] && [ "$part" != system ]; then
  echo "usage: window_test.sh <program> <screenshot folder> keys|pages|system" >&2
  exit 2
fi

source "$(dirname "$0")/lib.sh"

# The check program says when its third frame is drawn.
drawn() { grep -q '^drawn=1' "$scratch/out.txt" 2>/dev/null; }

last_line() {  # prefix
  grep "^$1=" "$scratch/out.txt" | tail -1
}

# Waits up to `patience` for the program's last line of `prefix` to read `expected`; then checks it.
expect_line() {  # what, prefix, expected
  local end=$(( $(date +%s) + patience ))
  while [ "$(date +%s)" -lt "$end" ]; do
    [ "$(last_line "$2")" == "$3" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  expect_eq "$1" "$3" "$(last_line "$2")"
}

part_keys() {
  # Home in the light theme: the window itself.
  start_app drawn --theme light && {
    check_window_properties
    check_panels "$shots/home-light.png" light f5f4f8 eeecf3

    # Ctrl+K puts the keys into the search box; Esc clears it.
    xdotool key --window "$window" ctrl+k
    expect_line "Ctrl+K asks for the search box" focus-search "focus-search=1"
    expect_line "the search box takes the keys" typing "typing=1"
    xdotool type --window "$window" --delay 30 "ideal gas"
    expect_line "typed into the search box" search "search=ideal gas"
    shoot_settled "$shots/search-typed.png"
    xdotool key --window "$window" Escape
    expect_line "Esc clears the search box" search "search="
    expect_line "Esc leaves the search box" typing "typing=0"

    # The question box, by a click into it.
    xdotool mousemove --window "$window" 420 22 click --window "$window" 1
    expect_line "a click puts the keys into the question box" typing "typing=1"
    xdotool type --window "$window" --delay 20 "What is the pH of a 0.10 M solution of HCl?"
    expect_line "typed into the question box" ask "ask=What is the pH of a 0.10 M solution of HCl?"
    shoot_settled "$shots/question-typed.png"
    xdotool key --window "$window" Return
    expect_line "Enter in the question box asks" asked "asked=What is the pH of a 0.10 M solution of HCl?"

    # The theme button switches to the dark theme at once.
    button=$(last_line theme-button); button=${button#theme-button=}
    xdotool mousemove --window "$window" "${button%,*}" "${button#*,}" click --window "$window" 1
    expect_line "the theme button switches" dark "dark=1"
    shoot_until "$shots/switched-dark.png" pixel_is 340 700 121117
    check_panels "$shots/switched-dark.png" "switched to dark" 121117 17161d
    stop_app
  }
}

part_pages() {
  # Home in the dark theme, with the About window open.
  start_app drawn --theme dark --about && {
    check_panels "$shots/home-dark-about.png" dark 121117 17161d
    shoot_settled "$shots/home-dark-about.png"
    stop_app
  }

  # A page with an answer card and four figures (fixed sample data of the check program).
  start_app drawn --page && {
    check_panels "$shots/page-light.png" "page light" f5f4f8 eeecf3
    shoot_settled "$shots/page-light.png"
    stop_app
  }
  start_app drawn --page --theme dark && {
    check_panels "$shots/page-dark.png" "page dark" 121117 17161d
    shoot_settled "$shots/page-dark.png"
    stop_app
  }
}

part_system() {
  # Special characters pasted into the ask box (check marks, arrows, math signs), and one that no
  # face has (a CJK character, drawn as the replacement character): no "?" in place of any.
  pasted="Is 2 H2 + O2 \u27f6 2 H2O \u2713? \u2264 \u2265 \u00b1 \u00d7 \u00f7 \u221a \u221e \u2248 \u2260 \u2211 \u222b \u21cc \u2192 \u2103 \u00b5 \u00c5 \u4e2d"
  start_app drawn --page --paste "$(printf "$pasted")" && {
    shoot_settled "$shots/page-pasted.png"
    stop_app
  }

  # The theme of the system: GTK_THEME ending in :dark.
  GTK_THEME=Adwaita:dark start_app drawn && {
    check_panels "$shots/home-system-dark.png" "system dark" 121117 17161d
    stop_app
  }
}

"part_$part"

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "all window checks passed"
