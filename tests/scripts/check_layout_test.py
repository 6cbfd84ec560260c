#!/usr/bin/env python3
"""scripts/check-layout on a small tree that keeps to its layout and its README (layout_tree/), and
on copies of it with one breach each: the check must pass the first and refuse each copy, naming
the breach."""
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
CHECK = HERE.parent.parent / "scripts" / "check-layout"
TREE = HERE / "layout_tree"
LAYOUT = "docs/layout.md"


def add_line(path, line):
    return ("add", path, line)


def replace(path, old, new):
    return ("replace", path, old, new)


SIXTEEN_SOURCES = [add_line(f"src/runtime/text/piece_{n}.cpp", "// A piece.") for n in range(15)]

# Each case: what it is, the changes to the tree, a part of the breach the check must print.
CASES = [
    ("a relative include from the same folder",
     [add_line("src/namegen/batch/batch.cpp", '#include "batch.h"')],
     'src/namegen/batch/batch.cpp: includes "batch.h", which is no file under src/'),
    ("a relative include up and across",
     [add_line("src/app/save/save.cpp", '#include "../form/form.h"')],
     'src/app/save/save.cpp: includes "../form/form.h", which is no file under src/'),
    ("an include that finds its file from src/ only by going up",
     [add_line("src/app/save/save.cpp", '#include "app/save/../form/form.h"')],
     'includes "app/save/../form/form.h", which is no file under src/'),
    ("an include of a file that is not there",
     [add_line("src/app/form/form.cpp", '#include "gui/core/gone.h"')],
     'includes "gui/core/gone.h", which is no file under src/'),
    ("a sideways include between rooms that stand side by side",
     [add_line("src/app/save/save.cpp", '#include "app/form/form.h"')],
     "src/app/save/save.cpp: includes app/form/form.h, but the row of app/save does not list app/form"),
    ("a room that uses a room its row lists only through another",
     [add_line("src/app/form/form.cpp", '#include "namegen/names/name_table.h"')],
     "includes namegen/names/name_table.h, but the row of app/form does not list namegen/names"),
    ("an upward include",
     [add_line("src/namegen/names/name_table.cpp", '#include "namegen/batch/batch.h"')],
     "the row of namegen/names does not list namegen/batch"),
    ("a listed room that no file uses",
     [replace(LAYOUT, "| saving, beside the form | `gui/core` |", "| saving, beside the form | `gui/core`, `namegen/batch` |")],
     "docs/layout.md: app/save lists namegen/batch, which none of its files includes"),
    ("a row that lists a room of a layer its layer may not use",
     [replace(LAYOUT, "| name tables | `runtime/text` |", "| name tables | `gui/core`, `runtime/text` |"),
      add_line("src/namegen/names/name_table.cpp", '#include "gui/core/control.h"')],
     "docs/layout.md: namegen/names lists gui/core, but the layer namegen may not use gui"),
    ("a row above a room it lists",
     [replace(LAYOUT, "| name tables | `runtime/text` |", "| name tables | `namegen/batch`, `runtime/text` |"),
      add_line("src/namegen/names/name_table.cpp", '#include "namegen/batch/batch.h"')],
     "docs/layout.md: namegen/names lists namegen/batch, whose row is not above its own"),
    ("a listed room with no row",
     [replace(LAYOUT, "| saving, beside the form | `gui/core` |", "| saving, beside the form | `gui/core`, `app/files` |")],
     "docs/layout.md: app/save lists app/files, which has no row"),
    ("an include circle between two files of one room",
     [add_line("src/runtime/text/split.h", '// Splitting.\n#include "runtime/text/text.h"'),
      add_line("src/runtime/text/text.h", '#include "runtime/text/split.h"')],
     "include circle: runtime/text/split -> runtime/text/text"),
    ("a folder with more than 15 sources",
     SIXTEEN_SOURCES,
     "src/runtime/text: 16 sources, more than 15"),
    ("a folder of sources with no row",
     [add_line("src/runtime/memory/block.h", "// A heap block.")],
     "src/runtime/memory: a room docs/layout.md does not list"),
    ("a room the README's table of the layers does not name",
     [add_line("src/app/menu/menu.cpp", "// A menu."),
      replace(LAYOUT, "| `app/save` | saving, beside the form | `gui/core` |",
              "| `app/save` | saving, beside the form | `gui/core` |\n| `app/menu` | a menu | |")],
     "README.md: the row of src/app does not name menu"),
    ("a room the README's table of the layers names but src/ does not hold",
     [replace("README.md", "`names/`, `batch/`", "`names/`, `batch/`, `draw/`")],
     "README.md: the row of src/namegen names draw, which src/namegen does not hold"),
    ("a row with no folder",
     [replace(LAYOUT, "| `runtime/text` | texts | |", "| `runtime/text` | texts | |\n| `runtime/memory` | blocks | |")],
     "docs/layout.md: runtime/memory has a row but no sources in src/runtime/memory"),
]


def change(root, edit):
    path = root / edit[1]
    if edit[0] == "add":
        path.parent.mkdir(parents=True, exist_ok=True)
        with open(path, "a", encoding="utf-8") as target:
            target.write(edit[2] + "\n")
    else:
        text = path.read_text(encoding="utf-8")
        if edit[2] not in text:
            raise AssertionError(f"the fixture has changed: {edit[2]!r} is not in {edit[1]}")
        path.write_text(text.replace(edit[2], edit[3]), encoding="utf-8")


def run_check(root):
    return subprocess.run([sys.executable, str(CHECK), str(root)], capture_output=True, text=True)


class CheckLayoutTest(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(tempfile.mkdtemp(prefix="check layout "))
        self.addCleanup(shutil.rmtree, self.scratch)

    def copy_of_tree(self, name):
        root = self.scratch / name
        shutil.copytree(TREE, root)
        return root

    def test_the_tree_as_it_is_passes(self):
        result = run_check(self.copy_of_tree("as it is"))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("11 files keep to docs/layout.md", result.stdout)

    def test_each_breach_is_refused_and_named(self):
        for number, (what, edits, breach) in enumerate(CASES):
            with self.subTest(what):
                root = self.copy_of_tree(str(number))
                for edit in edits:
                    change(root, edit)
                result = run_check(root)
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertIn(breach, result.stdout)


if __name__ == "__main__":
    unittest.main()
