#!/usr/bin/env python3
"""scripts/make-solar-terms run into a scratch folder writes the committed table again, every line
but the comments that name the sources' versions and dates: the table is the maker's whole output,
untouched. Exits with 77 (CTest's skip), saying why, where the host's gcc, ERFA (Debian's
liberfa-dev) or the tz database's list of leap seconds (tzdata) is absent; scripts/setup installs
them."""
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
LEAP_SECONDS = Path("/usr/share/zoneinfo/leap-seconds.list")
SKIP = 77


def code_lines(path):
    with open(path, encoding="utf-8") as source:
        return [line for line in source if not line.startswith("//")]


def main():
    if shutil.which("gcc") is None or not Path("/usr/include/erfa.h").exists() or not LEAP_SECONDS.exists():
        print("SKIP: the host's gcc, ERFA (liberfa-dev) or tzdata is not installed (scripts/setup installs them)")
        return SKIP
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run([sys.executable, str(MAKER), folder], check=True, stdout=subprocess.DEVNULL)
        differing = [name for name in FILES if code_lines(os.path.join(folder, name)) != code_lines(TABLES / name)]
    for name in differing:
        print(f"FAIL: scripts/make-solar-terms writes another {name} than the committed one")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
