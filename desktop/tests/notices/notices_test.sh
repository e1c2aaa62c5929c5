#!/usr/bin/env bash
# The notice of third-party parts against the program: the shared libraries its Debian section
# lists are exactly those the program names, and what it says is compiled in or not linked is no
# shared library of the program.
#   notices_test.sh <norvel-chemistry> <THIRD-PARTY-NOTICES.md>
set -uo pipefail
program=$1
notice=$2
if ! command -v readelf >/dev/null 2>&1; then
  echo "SKIPPED: readelf is not installed"
  exit 77
fi
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
[ -n "$needed" ] || fail "readelf names no shared library of $program"
# The Debian section's table of shared libraries: every `lib*.so.*` between its heading and the next.
debian=$(sed -n '/^## The Debian build/,/^## The Windows build/p' "$notice")
listed=$(printf '%s\n' "$debian" | sed -n '/^### Shared libraries/,/^### /p' | grep -o '`lib[^`]*\.so\.[0-9]*`' | tr -d '`' | sort -u)
[ -n "$listed" ] || fail "the notice lists no shared library"
for lib in $needed; do
  grep -qx "$lib" <<<"$listed" || fail "the program loads $lib, which the notice does not list"
done
for lib in $listed; do
  grep -qx "$lib" <<<"$needed" || fail "the notice lists $lib, which the program does not load"
done
# Compiled in, or not linked at all: never a shared library of the program.
for lib in libimgui libmpfr; do
  grep -q "^$lib" <<<"$needed" && fail "the program loads $lib as a shared library"
done
grep -q '^## The Windows build' "$notice" || fail "the notice has no section for the Windows build"
[ "$failures" -eq 0 ] || exit 1
echo "the notice lists the $(wc -w <<<"$needed") shared libraries the program loads"
