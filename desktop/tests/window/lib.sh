# What the window tests share: the X tools, a virtual display of their own (Xvfb), checks and
# pixels of screenshots. Sourced by the test scripts after they set `program` and `shots`.
for tool in Xvfb xdotool xprop xwininfo xdpyinfo import convert; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIPPED: $tool is not installed (scripts/install-deps installs xvfb, xdotool, x11-utils, imagemagick)"
    exit 77
  fi
done

mkdir -p "$shots"
scratch=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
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

# A command the program runs under (strace, Wine), none when empty; a test may set it first.
[ -n "${launcher+set}" ] || launcher=()

# The message without a display comes before anything else: no X server is needed for it.
no_display_err=$(env -u DISPLAY -u WAYLAND_DISPLAY "${launcher[@]}" "$program" 2>&1 >/dev/null)
no_display_rc=$?
expect_eq "exit code without a display" 1 "$no_display_rc"
expect_contains "message without a display" "NORVEL could not open its window: " "$no_display_err"

start_xvfb 2400x1600x24

window=""
home_unset=0  # 1: the program runs without HOME
# Starts the program with the given arguments in an empty home and working folder and waits for
# its window and until the command `ready` succeeds. The driver's shader cache is left as the
# environment has it: the program turns it off itself. In a sanitizer build the leak check at exit
# is off: the GL driver, unloaded when the window closes, leaves blocks that it cannot attribute.
# Waits before a poll's next try: at least `least` seconds and at least as long as the try took
# (screenshots and image tools are costly), so that polling never keeps more than about half a
# processor from the program it waits for on a two-core machine.
poll_pause() {  # the try's start (date +%s%N), least
  local took=$(( ($(date +%s%N) - $1) / 1000000 )) least_ms
  least_ms=$(awk -v s="$2" 'BEGIN { printf "%d", s * 1000 }')
  [ "$took" -ge "$least_ms" ] || took=$least_ms
  sleep "$(( took / 1000 )).$(printf '%03d' $(( took % 1000 )))"
}

start_app() {  # ready, arguments...
  local ready=$1
  shift
  mkdir -p "$scratch/home" "$scratch/work"
  local started home=(HOME="$scratch/home")
  [ "$home_unset" -eq 1 ] && home=(-u HOME)
  # The window of a program that has just ended can stand a moment longer, until the X server has
  # seen its connection close; a search would take it for the new program's window.
  local gone_by=$(( $(date +%s) + patience ))
  while [ -n "$(xdotool search --name '^NORVEL Chemistry$' 2>/dev/null)" ] && [ "$(date +%s)" -lt "$gone_by" ]; do
    sleep 0.05
  done
  started=$(date +%s%N)
  (cd "$scratch/work" && exec env -u MESA_SHADER_CACHE_DISABLE -u MESA_GLSL_CACHE_DISABLE \
     -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME "${home[@]}" LIBGL_ALWAYS_SOFTWARE=1 \
     ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
     "${launcher[@]}" "$program" "$@" >"$scratch/out.txt" 2>"$scratch/err.txt") &
  app_pid=$!
  window=""
  local end=$(( $(date +%s) + patience )) try
  while [ "$(date +%s)" -lt "$end" ]; do
    try=$(date +%s%N)
    window=$(xdotool search --name '^NORVEL Chemistry$' 2>/dev/null | head -1)
    [ -n "$window" ] && "$ready" && break
    kill -0 "$app_pid" 2>/dev/null || break
    poll_pause "$try" 0.1
  done
  if [ -z "$window" ] || ! "$ready"; then
    local state="still running"
    if ! kill -0 "$app_pid" 2>/dev/null; then wait "$app_pid"; state="ended with $?"; fi
    fail "no window drawn for: $* (window '$window', program $state)"
    cat "$scratch/out.txt" "$scratch/err.txt"
    return 1
  fi
  echo "launch to a drawn window ($*): $(( ($(date +%s%N) - started) / 1000000 )) ms (software GL, polled every 0.1 s or as long as a try takes)"
}

# The window's title, X11 class, size, minimum size and icon.
check_window_properties() {
  expect_contains "title" '_NET_WM_NAME(UTF8_STRING) = "NORVEL Chemistry"' "$(xprop -id "$window" _NET_WM_NAME)"
  expect_contains "X11 title" 'WM_NAME(STRING) = "NORVEL Chemistry"' "$(xprop -id "$window" WM_NAME)"
  expect_contains "class" '"norvel-chemistry", "norvel-chemistry"' "$(xprop -id "$window" WM_CLASS)"
  info=$(xwininfo -id "$window")
  expect_contains "width" "Width: 1320" "$info"
  expect_contains "height" "Height: 860" "$info"
  expect_contains "minimum size" "minimum size: 760 by 520" "$(xprop -id "$window" WM_NORMAL_HINTS)"
  expect_contains "icon of 256 x 256" "Icon (256 x 256)" "$(xprop -id "$window" -notype -len 8 _NET_WM_ICON)"
}

# Closes the window as its close button does and waits for the program to end; the exit code is in
# `closed_rc` (124 when it did not end within `patience`, and then it is killed).
close_app() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$window" || fail "the window $window could not be asked to close"
  closed_rc=124
  local end=$(( $(date +%s) + patience ))
  while [ "$(date +%s)" -lt "$end" ]; do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  else
    wait "$app_pid"
    closed_rc=$?
  fi
  app_pid=""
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

# The colours of points of an image, one "r,g,b" line per point, read by one process.
pixels() {  # image x y [x y]...
  local image=$1 format=""
  shift
  while [ $# -ge 2 ]; do
    format+='%[fx:int(255*p{'"$1,$2"'}.r)],%[fx:int(255*p{'"$1,$2"'}.g)],%[fx:int(255*p{'"$1,$2"'}.b)]\n'
    shift 2
  done
  convert "$image" -format "$format" info:
}

pixel() {  # image x y -> "r,g,b"
  pixels "$1" "$2" "$3"
}

# hex -> "r,g,b"
rgb() { printf '%d,%d,%d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }

pixel_is() {  # x, y, hex, image
  [ "$(pixel "$4" "$1" "$2")" == "$(rgb "$3")" ]
}

# Whether a shot's central panel, side panel and top bar have the theme's colours.
panels_are() {  # panel hex, faint hex, shot
  local seen
  mapfile -t seen < <(pixels "$3" 340 700 40 820 1250 4)
  [ "${seen[0]-}" == "$(rgb "$1")" ] && [ "${seen[1]-}" == "$(rgb "$2")" ] && [ "${seen[2]-}" == "$(rgb "$2")" ]
}

# Shoots the window into `shot` until its panels have the theme's colours (up to `patience`), then
# checks each of them.
check_panels() {  # shot, theme, panel, faint
  local seen
  shoot_until "$1" panels_are "$3" "$4"
  mapfile -t seen < <(pixels "$1" 340 700 40 820 1250 4)
  expect_eq "$2: central panel" "$(rgb "$3")" "${seen[0]-}"
  expect_eq "$2: side panel" "$(rgb "$4")" "${seen[1]-}"
  expect_eq "$2: top bar" "$(rgb "$4")" "${seen[2]-}"
}

# The number of pixels of the colour (hex) in an image, give or take a tenth (text is smoothed).
count_colour() {  # image, hex
  convert "$1" -alpha off -fuzz 10% -fill black +opaque "#$2" -fill white -opaque "#$2" \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Mean brightness (0 to 255) of a region "WxH+X+Y" of an image.
brightness() {  # image, region
  convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:int(255*mean)]' info:
}

# ImageMagick's import, given a window that no longer exists, waits for a click on the screen
# instead: a window a search found can be replaced before its shot (Wine makes a window anew for
# OpenGL), so a shot that takes far longer than any real one is given up, and a poll tries again.
shoot_window() {  # import's arguments...
  timeout -k 2 20 import "$@"
}

# A screenshot of the window into `shot` as an uncompressed image, whatever its name says: the
# image tools read it by its content, and it is written in about a quarter of the time a PNG takes.
grab() {  # shot
  shoot_window -window "$window" -depth 8 "ppm:$1" 2>/dev/null
}
# A shot kept for people to look at (in `shots`) is made a PNG once its last grab is taken.
keep_shot() {  # shot
  case $1 in "$shots"/*) [ ! -f "$1" ] || convert "$1" "png:$1" ;; esac
}

# Takes screenshots of the window into `shot` until the command `condition` (given the shot)
# succeeds, for up to `patience` seconds; the last shot stays. Succeeds when the condition did.
shoot_until() {  # shot, condition...
  local shot=$1 met=1
  shift
  local end=$(( $(date +%s) + patience )) try
  while :; do
    try=$(date +%s%N)
    if grab "$shot" && "$@" "$shot"; then met=0; break; fi
    [ "$(date +%s)" -ge "$end" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    poll_pause "$try" 0.2
  done
  keep_shot "$shot"
  return "$met"
}

# Takes screenshots of the window into `shot` until two in a row are the same, for up to
# `patience` seconds: what the frames drew has reached the screen and nothing more is on its way (a
# fade, a text cursor's blink, a frame after the one that reported a change). Succeeds when two
# were the same.
shoot_settled() {  # shot
  rm -f "$scratch/last-shot.png"
  shoot_until "$1" same_as_last_shot
}
same_as_last_shot() {  # shot
  local same=1
  [ -f "$scratch/last-shot.png" ] &&
    [ "$(compare -metric AE "$1" "$scratch/last-shot.png" null: 2>&1 | cut -d' ' -f1)" == 0 ] && same=0
  cp "$1" "$scratch/last-shot.png"
  return "$same"
}

# Whether at least `count` pixels of a region differ between a reference image and a shot.
differs_from() {  # reference, region, count, shot
  [ "$(differing_pixels "$4" "$1" "$2")" -ge "$3" ]
}

# How many pixels of a region "WxH+X+Y" differ between two images (cropped as they are read).
differing_pixels() {  # image, image, region
  compare -metric AE "$1[$3]" "$2[$3]" null: 2>&1 | cut -d' ' -f1
}
