#!/bin/sh
# Checks the built program's PE header: 32-bit, a GUI program, large-address-aware, DEP and ASLR
# on, and imports from system DLLs only (everything else is linked in statically).
# Usage: check_pe.sh OBJDUMP PROGRAM
set -u
objdump=$1
program=$2
headers=$("$objdump" -p "$program") || { echo "cannot read $program"; exit 1; }
status=0
fail() { echo "FAIL: $*"; status=1; }

echo "$headers" | grep -Eq '^Magic[[:space:]]+010b' || fail "not a 32-bit (PE32) image"
echo "$headers" | grep -Eq '^Subsystem[[:space:]]+00000002' || fail "subsystem is not Windows GUI"
characteristics=$(echo "$headers" | sed -n 's/^Characteristics[[:space:]]*0x\([0-9a-fA-F]*\).*/\1/p')
[ -n "$characteristics" ] || fail "no Characteristics"
[ $((0x$characteristics & 0x20)) -ne 0 ] || fail "not large-address-aware: $characteristics"
flags=$(echo "$headers" | sed -n 's/^DllCharacteristics[[:space:]]*\([0-9a-fA-F]*\).*/\1/p')
[ -n "$flags" ] || fail "no DllCharacteristics"
[ $((0x$flags & 0x100)) -ne 0 ] || fail "DEP (NX_COMPAT) is off: $flags"
[ $((0x$flags & 0x40)) -ne 0 ] || fail "ASLR (DYNAMIC_BASE) is off: $flags"
echo "$headers" | grep -Eq '^Characteristics.*relocations stripped' && fail "relocations stripped: ASLR cannot move it"

system_dlls="kernel32.dll user32.dll gdi32.dll msvcrt.dll advapi32.dll shell32.dll ole32.dll oleaut32.dll comctl32.dll comdlg32.dll version.dll"
imports=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$imports" ] || fail "no imports found"
for dll in $imports; do
  case " $system_dlls " in
    *" $dll "*) ;;
    *) fail "imports $dll, which is not a system DLL" ;;
  esac
done
[ $status -eq 0 ] && echo "ok: PE32 GUI, Characteristics $characteristics, DllCharacteristics $flags, imports:" $imports
exit $status
