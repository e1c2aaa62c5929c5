#!/usr/bin/env bash
# Window tests in a real window on a virtual display (Xvfb): the window's title, class, size,
# minimum size and icon; the colours of the panels in both themes; typing into the search box and
# the question box; the message without a display; and that a run writes no file. Screenshots
# are kept in the folder given as the second argument.
#   window_test.sh <program> <screenshot folder>
# Exits 77 (skipped) when Xvfb or the X tools are missing.
set -uo pipefail
program=$(realpath "$1")
shots=$2

for tool in Xvfb xdotool xprop xwininfo xdpyinfo import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps installs xvfb, xdotool, x11-utils, imagemagick)"
    exit 77
  fi
done

mkdir -p "$shots"
scratch=$(mktemp -d)
xvfb_pid=""
app_pid=""
failures=0

cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

expect_eq() {  # what, expected, actual
  if [ "$2" == "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}

expect_contains() {  # what, needle, haystack
  if [[ "$3" == *"$2"* ]]; then echo "ok: $1"; else fail "$1: '$2' not in '$3'"; fi
}

# The message without a display comes before anything else: no X server is needed for it.
no_display_err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" 2>&1 >/dev/null)
no_display_rc=$?
expect_eq "exit code without a display" 1 "$no_display_rc"
expect_contains "message without a display" "NORVEL could not open its window: " "$no_display_err"

# Xvfb chooses a free display itself and writes its number to a pipe, so two runs at once never
# share a server; the test then talks only to the server it started. Without -noreset the server
# resets whenever its last client leaves, and a program started during that reset cannot connect.
exec {display_fd}<> <(:)
Xvfb -displayfd "$display_fd" -screen 0 1600x1000x24 -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
display_number=""
read -r -t 10 display_number <&"$display_fd" || true
exec {display_fd}<&-
[ -n "$display_number" ] || { echo "FAILED: Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
export DISPLAY=":$display_number"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if ! xdpyinfo >/dev/null 2>&1 || ! kill -0 "$xvfb_pid" 2>/dev/null; then
  echo "FAILED: Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1
fi

window=""
# Starts the program with the given arguments in an empty home and working folder and waits for
# its window.
start_app() {
  mkdir -p "$scratch/home" "$scratch/work"
  local started
  started=$(date +%s%N)
  (cd "$scratch/work" && HOME="$scratch/home" XDG_CONFIG_HOME= XDG_CACHE_HOME= XDG_DATA_HOME= \
     LIBGL_ALWAYS_SOFTWARE=1 MESA_SHADER_CACHE_DISABLE=true exec "$program" "$@" >"$scratch/out.txt" 2>"$scratch/err.txt") &
  app_pid=$!
  window=""
  for _ in $(seq 300); do
    window=$(xdotool search --name '^NORVEL Chemistry$' 2>/dev/null | head -1)
    [ -n "$window" ] && grep -q '^drawn=1' "$scratch/out.txt" 2>/dev/null && break
    sleep 0.1
  done
  if [ -z "$window" ] || ! grep -q '^drawn=1' "$scratch/out.txt"; then
    local state="still running"
    if ! kill -0 "$app_pid" 2>/dev/null; then wait "$app_pid"; state="ended with $?"; fi
    fail "no window drawn for: $* (window '$window', program $state)"
    cat "$scratch/out.txt" "$scratch/err.txt"
    return 1
  fi
  echo "launch to third frame ($*): $(( ($(date +%s%N) - started) / 1000000 )) ms (software GL, polled every 0.1 s)"
}

stop_app() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
  local written
  written=$(cd "$scratch" && find home work -mindepth 1 | head -5)
  expect_eq "no file written by a run" "" "$written"
  rm -rf "$scratch/home" "$scratch/work"
}

pixel() {  # image x y -> "r,g,b"
  convert "$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

# hex -> "r,g,b"
rgb() { printf '%d,%d,%d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }

check_panels() {  # shot, theme, panel, faint
  local shot=$1
  expect_eq "$2: central panel" "$(rgb "$3")" "$(pixel "$shot" 340 700)"
  expect_eq "$2: side panel" "$(rgb "$4")" "$(pixel "$shot" 40 820)"
  expect_eq "$2: top bar" "$(rgb "$4")" "$(pixel "$shot" 1250 4)"
}

last_line() {  # prefix
  grep "^$1=" "$scratch/out.txt" | tail -1
}

# Waits up to ten seconds for the program's last line of `prefix` to read `expected`; then checks it.
expect_line() {  # what, prefix, expected
  for _ in $(seq 100); do
    [ "$(last_line "$2")" == "$3" ] && break
    sleep 0.1
  done
  expect_eq "$1" "$3" "$(last_line "$2")"
}

# Home in the light theme: the window itself.
start_app --theme light && {
  expect_contains "title" '_NET_WM_NAME(UTF8_STRING) = "NORVEL Chemistry"' "$(xprop -id "$window" _NET_WM_NAME)"
  expect_contains "X11 title" 'WM_NAME(STRING) = "NORVEL Chemistry"' "$(xprop -id "$window" WM_NAME)"
  expect_contains "class" '"norvel-chemistry", "norvel-chemistry"' "$(xprop -id "$window" WM_CLASS)"
  info=$(xwininfo -id "$window")
  expect_contains "width" "Width: 1320" "$info"
  expect_contains "height" "Height: 860" "$info"
  expect_contains "minimum size" "minimum size: 760 by 520" "$(xprop -id "$window" WM_NORMAL_HINTS)"
  expect_contains "icon of 256 x 256" "Icon (256 x 256)" "$(xprop -id "$window" -notype -len 8 _NET_WM_ICON)"
  import -window "$window" "$shots/home-light.png"
  check_panels "$shots/home-light.png" light f5f4f8 eeecf3

  # Ctrl+K puts the keys into the search box; Esc clears it.
  xdotool key --window "$window" ctrl+k
  expect_line "Ctrl+K asks for the search box" focus-search "focus-search=1"
  sleep 0.5
  xdotool type --window "$window" --delay 30 "ideal gas"
  expect_line "typed into the search box" search "search=ideal gas"
  import -window "$window" "$shots/search-typed.png"
  xdotool key --window "$window" Escape
  expect_line "Esc clears the search box" search "search="

  # The question box, by a click into it.
  xdotool mousemove --window "$window" 420 22
  sleep 0.3
  xdotool click --window "$window" 1
  sleep 0.5
  xdotool type --window "$window" --delay 20 "What is the pH of a 0.10 M solution of HCl?"
  expect_line "typed into the question box" ask "ask=What is the pH of a 0.10 M solution of HCl?"
  import -window "$window" "$shots/question-typed.png"
  xdotool key --window "$window" Return
  expect_line "Enter in the question box asks" asked "asked=What is the pH of a 0.10 M solution of HCl?"

  # The theme button switches to the dark theme at once.
  button=$(last_line theme-button); button=${button#theme-button=}
  xdotool mousemove --window "$window" "${button%,*}" "${button#*,}"
  sleep 0.3
  xdotool click --window "$window" 1
  expect_line "the theme button switches" dark "dark=1"
  sleep 0.5
  import -window "$window" "$shots/switched-dark.png"
  check_panels "$shots/switched-dark.png" "switched to dark" 121117 17161d
  stop_app
}

# Home in the dark theme, with the About window open.
start_app --theme dark --about && {
  import -window "$window" "$shots/home-dark-about.png"
  check_panels "$shots/home-dark-about.png" dark 121117 17161d
  stop_app
}

# A page with an answer card and four figures (fixed sample data of the check program).
start_app --page && {
  import -window "$window" "$shots/page-light.png"
  check_panels "$shots/page-light.png" "page light" f5f4f8 eeecf3
  stop_app
}
start_app --page --theme dark && {
  import -window "$window" "$shots/page-dark.png"
  stop_app
}

# The theme of the system: GTK_THEME ending in :dark.
GTK_THEME=Adwaita:dark start_app && {
  import -window "$window" "$shots/home-system-dark.png"
  check_panels "$shots/home-system-dark.png" "system dark" 121117 17161d
  stop_app
}

echo "screenshots in $shots"
[ "$failures" -eq 0 ] || { echo "$failures window check(s) failed"; exit 1; }
echo "all window checks passed"
