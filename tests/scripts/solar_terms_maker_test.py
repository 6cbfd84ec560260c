#!/usr/bin/env python3
"""scripts/make-solar-terms run into a scratch folder writes the committed table byte for byte: the
table is the maker's whole output, untouched. Exits with 77 (CTest's skip), saying why, where the
host's gcc or ERFA (Debian's liberfa-dev, installed by scripts/setup) is absent."""
import filecmp
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
MAKER = ROOT / "scripts" / "make-solar-terms"
TABLES = ROOT / "src" / "namegen" / "tables"
FILES = ("solar_terms_table.h", "solar_terms_table.cpp")
SKIP = 77


def main():
    if shutil.which("gcc") is None or not Path("/usr/include/erfa.h").exists():
        print("SKIP: the host's gcc or ERFA (liberfa-dev) is not installed (scripts/setup installs them)")
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, str(MAKER), folder], check=True, stdout=subprocess.DEVNULL)
        differing = [name for name in FILES if not filecmp.cmp(os.path.join(folder, name), TABLES / name, shallow=False)]
    for name in differing:
        print(f"FAIL: scripts/make-solar-terms writes another {name} than the committed one")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
