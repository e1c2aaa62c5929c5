#!/usr/bin/env bash
# scripts/windows-deps takes its cache one run at a time: a run that finds the lock taken says what
# it waits for and writes nothing in the cache until the lock is free, --prefix does not wait, and
# a run killed with its children leaves no lock behind. apt is a stub that notes each call and
# fails, or hangs when asked to, so that nothing is fetched or built.
#   windows_deps_lock_test.sh <source dir>
set -uo pipefail
script=$1/scripts/windows-deps
command -v flock >/dev/null 2>&1 || { echo "SKIPPED: flock is not installed"; exit 77; }
tmp=$(mktemp -d)
groups=()
# Each process started in the background leads a process group of its own, ended whole on exit.
trap 'for g in "${groups[@]}"; do kill -9 -- -"$g" 2>/dev/null; done; rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
start() { set -m; "$@" & groups+=("$!"); set +m; }
# Kills the process group of pid $1 and reaps it, quietly.
end() { kill -9 -- -"$1"; wait "$1" 2>/dev/null; }
# until <seconds> <command...>: polls the command until it succeeds.
until_() { local end=$((SECONDS + $1)); shift; until "$@"; do [ $SECONDS -lt $end ] || return 1; sleep 0.1; done; }
locked() { ! flock -n "$lock" true; }

export NORVEL_WINDOWS_DEPS_CACHE=$tmp/cache
lock=$tmp/cache.lock
mkdir "$tmp/bin"
for tool in apt-get apt-cache; do
  printf '#!/bin/sh\necho "$0 $*" >>%s/apt-calls\n[ -e %s/hang ] && exec sleep 600\nexit 100\n' "$tmp" "$tmp" \
    >"$tmp/bin/$tool"
  chmod +x "$tmp/bin/$tool"
done
export PATH=$tmp/bin:$PATH

echo "the test's holder" >"$lock"
start flock "$lock" sleep 600
until_ 10 locked || fail "the test could not take the lock"
out=$(timeout 20 "$script" --prefix 2>&1); rc=$?
if grep -q 'is not installed' <<<"$out"; then echo "SKIPPED: $out"; exit 77; fi
[ $rc = 1 ] || fail "--prefix while the lock is taken: exit $rc (124: it waited), not 1: $out"

start "$script" >"$tmp/waiting.out" 2>&1
waiter=${groups[-1]}
line="windows-deps: waiting for the test's holder to finish with $tmp/cache"
until_ 30 grep -q waiting "$tmp/waiting.out" || fail "no line says the run waits"
sleep 1
[ "$(cat "$tmp/waiting.out")" = "$line" ] || fail "while waiting, the run printed: $(cat "$tmp/waiting.out")"
[ ! -e "$tmp/cache" ] || fail "the run wrote in the cache before it had the lock: $(ls -A "$tmp/cache")"
[ ! -e "$tmp/apt-calls" ] || fail "the run called apt before it had the lock: $(cat "$tmp/apt-calls")"

# The holder is killed: the waiting run goes on (and fails at its first fetch, through the stub).
end "${groups[0]}"
timeout 60 tail --pid="$waiter" -f /dev/null || fail "the run still waits after the holder was killed"
[ -e "$tmp/apt-calls" ] || fail "the run ended without calling apt: $(cat "$tmp/waiting.out")"

# A run killed while apt hangs (a child that holds the lock too) leaves no lock behind.
rm -f "$tmp/apt-calls"
touch "$tmp/hang"
start "$script" >"$tmp/killed.out" 2>&1
until_ 30 test -e "$tmp/apt-calls" || fail "the run did not reach apt: $(cat "$tmp/killed.out")"
locked || fail "the run does not hold the lock while apt runs"
end "${groups[-1]}"
until_ 10 eval '! locked' || fail "the killed run left the lock taken"

[ "$failures" -eq 0 ] || exit 1
echo "runs wait for the lock, --prefix does not, and a killed run leaves it free"
