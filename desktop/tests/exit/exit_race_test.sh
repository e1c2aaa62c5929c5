#!/usr/bin/env bash
# The way out of the program while workers still compute: every run of desk_exit_race must end with
# exit code 0 and nothing on standard error. Most pauses before leaving are under 20 ms, where the
# exit meets the warm-up and the solves (a plain return from main crashed about one run in
# fifteen there); every fifth is up to 0.4 s, where it meets the figures and their redraw.
#   exit_race_test.sh <desk_exit_race> <runs> [launcher]
# A launcher (Wine for the Windows build) runs each run's program when given.
# With EXIT_RACE_RETURN=1 every run returns from main instead, to see the race the test guards.
set -uo pipefail
program=$1
runs=${2:-100}
launcher=()
[ -n "${3:-}" ] && launcher=("$3")
failures=0
for i in $(seq 0 $((runs - 1))); do
  pause=$(( (i * i * 997) % (i % 5 == 4 ? 400000 : 20000) ))
  err=$("${launcher[@]}" "$program" "$pause" ${EXIT_RACE_RETURN:+--return} 2>&1 >/dev/null)
  rc=$?
  if [ "$rc" -ne 0 ] || [ -n "$err" ]; then
    echo "FAILED: run $i (pause ${pause} us) ended with $rc"
    [ -n "$err" ] && echo "$err" | head -20
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || { echo "$failures of $runs runs failed"; exit 1; }
echo "all $runs runs left with exit code 0"
