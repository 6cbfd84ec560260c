#!/usr/bin/env python3
"""docs/testing.md's table of what runs against `ctest -N` in a build folder: the doc names every
test CTest lists and no other, and says how many there are.
Usage: check_testing_doc.py CTEST BUILD_FOLDER DOC"""
import re
import subprocess
import sys
from pathlib import Path

ctest, build, doc = sys.argv[1], sys.argv[2], Path(sys.argv[3])
listed = subprocess.run([ctest, "--test-dir", build, "-N"], capture_output=True, text=True, check=True).stdout
tests = set(re.findall(r"^\s*Test\s+#\d+: (\S+)$", listed, re.M))

text = doc.read_text(encoding="utf-8")
section = text[text.index("## What runs"):]
section = section[:section.index("\n## ", 1)]
named = set()
for line in section.splitlines():
    row = re.match(r"^\|([^|]*)\|", line)
    if row:
        named |= set(re.findall(r"`([^`]+)`", row.group(1)))
count = re.search(r"`ctest -N` lists (\d+) tests", section)

breaches = []
if not tests:
    breaches.append("ctest -N listed no test")
if tests - named:
    breaches.append("not in the table of what runs: " + ", ".join(sorted(tests - named)))
if named - tests:
    breaches.append("in the table of what runs, but no test: " + ", ".join(sorted(named - tests)))
if not count or int(count.group(1)) != len(tests):
    breaches.append(f"the doc should say: `ctest -N` lists {len(tests)} tests")
for breach in breaches:
    print(f"{doc.name}: {breach}")
if breaches:
    sys.exit(1)
print(f"{doc.name} names the {len(tests)} tests ctest -N lists")
