# The virtual display the window tests share, and how long their waits may take. Sourced by lib.sh
# and screen_fit_test.sh after they set `scratch`, and clean up `xvfb_pid` themselves.

# How long a wait for something the test expects may take before it counts as failed: long enough
# for a machine busy on every core (a wait ends as soon as its condition holds).
patience=180

# Starts Xvfb with the screen "WxHxD" and further options, and waits until it takes clients; sets
# `xvfb_pid` and exports DISPLAY. Xvfb chooses a free display itself and writes its number to a
# pipe, so two runs at once never share a server; the test then talks only to the server it
# started. Without -noreset the server resets whenever its last client leaves, and a program started
# during that reset cannot connect. Exits the test when the server does not start.
start_xvfb() {  # screen, options...
  local screen=$1 display_fd number=""
  shift
  exec {display_fd}<> <(:)
  Xvfb -displayfd "$display_fd" -screen 0 "$screen" "$@" -nolisten tcp -noreset >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # With many servers running it tries one display after another: on a busy machine that takes time.
  read -r -t "$patience" number <&"$display_fd" || true
  exec {display_fd}<&-
  [ -n "$number" ] || { echo "FAILED: Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1; }
  export DISPLAY=":$number"
  local end=$(( $(date +%s) + patience ))
  while [ "$(date +%s)" -lt "$end" ] && kill -0 "$xvfb_pid" 2>/dev/null; do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  if ! xdpyinfo >/dev/null 2>&1 || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    echo "FAILED: Xvfb did not start"; cat "$scratch/xvfb.log"; exit 1
  fi
}
