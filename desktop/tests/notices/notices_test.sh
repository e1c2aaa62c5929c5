#!/usr/bin/env bash
# The notice of third-party parts against the program: the shared libraries its Debian section
# lists are exactly those the program names, and what it says is compiled in or not linked is no
# shared library of the program. For the Windows program: it names no library but Windows' own,
# since the notice says every part is linked into it.
#   notices_test.sh <norvel-chemistry or norvel-chemistry.exe> <THIRD-PARTY-NOTICES.md>
set -uo pipefail
program=$1
notice=$2
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

if [[ $program == *.exe ]]; then
  objdump=x86_64-w64-mingw32-objdump
  command -v $objdump >/dev/null 2>&1 || { echo "SKIPPED: $objdump is not installed"; exit 77; }
  dlls=$($objdump -p "$program" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
  [ -n "$dlls" ] || fail "objdump names no DLL of $program"
  # What every Windows installation has.
  system="advapi32.dll gdi32.dll imm32.dll kernel32.dll msvcrt.dll opengl32.dll shell32.dll user32.dll"
  for dll in $dlls; do
    grep -qw "$dll" <<<"$system" || fail "the program loads $dll, which is not a Windows system DLL"
  done
  grep -q 'is one file: every part it uses is' "$notice" || fail "the notice's Windows section does not say the parts are linked in"
  [ "$failures" -eq 0 ] || exit 1
  echo "the Windows program loads only Windows' own DLLs: $(echo $dlls)"
  exit 0
fi

if ! command -v readelf >/dev/null 2>&1; then
  echo "SKIPPED: readelf is not installed"
  exit 77
fi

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
