#!/usr/bin/env python3
"""The tests' Wine prefixes (scripts/wine-prefix --template, scripts/in-own-prefix): a template
made with another Wine is made anew, not kept; the user folders are the prefix's own; a test
killed at its CTest timeout, or stopped by a signal, leaves no Wine process of its prefix.
Environment: TOVIRA_SCRIPTS (scripts/), TOVIRA_WINE_TEMPLATE (the build's template, made by the
wine_template test), TOVIRA_SCRATCH (a folder of this test's own), TOVIRA_CTEST (the ctest to
run a test at its timeout with)."""
import os
import shlex
import shutil
import signal
import subprocess
import time
import unittest
from pathlib import Path

SCRIPTS = Path(os.environ["TOVIRA_SCRIPTS"])
TEMPLATE = Path(os.environ["TOVIRA_WINE_TEMPLATE"])
SCRATCH = Path(os.environ["TOVIRA_SCRATCH"])
CTEST = os.environ.get("TOVIRA_CTEST", "ctest")
CMAKE = os.environ.get("TOVIRA_CMAKE", "cmake")
READY = ".tovira-ready"
# Generous for a loaded two-core machine: each wait ends as soon as what it waits for is there.
DEADLINE = 90
# A Windows program that Wine starts outside the test's process tree and that runs for an hour:
# nothing but the end of the prefix's Wine processes ends it within a test's time.
LINGERING = "{wine_exec} {prefix} cmd /c start /b ping -n 3600 127.0.0.1 >/dev/null 2>&1; exec sleep 3600"


def processes_of(prefix):
    """The processes whose environment names the prefix: Wine's, and the test's own commands."""
    wanted = b"WINEPREFIX=" + os.fsencode(prefix)
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            environment = (entry / "environ").read_bytes().split(b"\0")
            command = (entry / "cmdline").read_bytes().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        if wanted in environment:
            found.append(f"{entry.name} {command.strip()}")
    return found


def wait_for(what, condition, deadline=DEADLINE):
    end = time.monotonic() + deadline
    while not condition():
        if time.monotonic() > end:
            raise AssertionError(f"after {deadline} s, still not: {what}")
        time.sleep(0.2)


def user_folders(prefix):
    return [folder for folder in (prefix / "drive_c" / "users").glob("*/*")]


def lingering_command(prefix):
    return LINGERING.format(wine_exec=shlex.quote(str(SCRIPTS / "wine-exec")), prefix=shlex.quote(str(prefix)))


def end_wine(prefix):
    subprocess.run(["wineserver", "-k"], env=dict(os.environ, WINEPREFIX=str(prefix)), capture_output=True)


class WinePrefixTest(unittest.TestCase):
    def setUp(self):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        SCRATCH.mkdir(parents=True)

    def a_ping_runs_in(self, prefix):
        return any("ping.exe" in process for process in processes_of(prefix))

    def assert_nothing_left(self, prefix):
        try:
            wait_for(f"no process of {prefix}", lambda: not processes_of(prefix), deadline=30)
        except AssertionError:
            left = processes_of(prefix)
            end_wine(prefix)
            self.fail("left running:\n  " + "\n  ".join(left))

    def test_killed_at_its_timeout_a_test_leaves_no_wine_process(self):
        project = SCRATCH / "timed out"
        prefix = SCRATCH / "prefix of the timed-out test"
        project.mkdir()
        (project / "CMakeLists.txt").write_text(
            "cmake_minimum_required(VERSION 3.20)\nproject(timed_out NONE)\nenable_testing()\n"
            f"add_test(NAME lingering COMMAND [==[{SCRIPTS / 'in-own-prefix'}]==] [==[{TEMPLATE}]==] [==[{prefix}]==]\n"
            f"  sh -c [==[{lingering_command(prefix)}]==])\n"
            "set_tests_properties(lingering PROPERTIES TIMEOUT 40)\n", encoding="utf-8")
        subprocess.run([CMAKE, "-S", project, "-B", project / "build"], check=True, capture_output=True)
        run = subprocess.Popen([CTEST, "--test-dir", project / "build"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True)
        try:
            wait_for("the lingering program runs", lambda: self.a_ping_runs_in(prefix))
        finally:
            output = run.communicate()[0]
        self.assertIn("Timeout", output)
        self.assert_nothing_left(prefix)

    def test_stopped_by_a_signal_a_test_ends_its_wine_processes_and_its_command(self):
        prefix = SCRATCH / "prefix of the stopped test"
        run = subprocess.Popen([SCRIPTS / "in-own-prefix", TEMPLATE, prefix, "sh", "-c", lingering_command(prefix)],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("the lingering program runs", lambda: self.a_ping_runs_in(prefix))
        finally:
            run.send_signal(signal.SIGTERM)
            status = run.wait(timeout=DEADLINE)
        self.assertEqual(status, 143)
        self.assert_nothing_left(prefix)

    def test_a_template_made_with_another_wine_is_made_anew(self):
        older = SCRATCH / "template of another wine"
        subprocess.run(["cp", "-al", TEMPLATE, older], check=True)
        # The copy's own stamp, not the template's through their link.
        (older / READY).unlink()
        (older / READY).write_text("wine-7.0 (another build) 1600000000\n")
        left = older / "drive_c" / "left by the other wine"
        left.write_text("")
        system_file = Path("drive_c/windows/system32/kernel32.dll")
        template_file = (TEMPLATE / system_file).stat()

        subprocess.run([SCRIPTS / "wine-prefix", "--template", older], check=True)
        self.assertFalse(left.exists())
        self.assertEqual((older / READY).read_text(), (TEMPLATE / READY).read_text())
        self.assertNotEqual((older / system_file).stat().st_ino, template_file.st_ino)
        self.assertEqual((TEMPLATE / system_file).stat().st_mtime_ns, template_file.st_mtime_ns)
        self.assertEqual([folder for folder in user_folders(older) if folder.is_symlink()], [])

    def test_a_template_made_with_this_wine_is_kept(self):
        kept = SCRATCH / "template of this wine"
        subprocess.run(["cp", "-al", TEMPLATE, kept], check=True)
        left = kept / "drive_c" / "left here"
        left.write_text("")
        subprocess.run([SCRIPTS / "wine-prefix", "--template", kept], check=True)
        self.assertTrue(left.exists())

    def test_the_user_folders_are_the_prefixs_own(self):
        prefix = SCRATCH / "prefix of a test"
        written = "written_by_a_test.txt"
        subprocess.run([SCRIPTS / "in-own-prefix", TEMPLATE, prefix, SCRIPTS / "wine-exec", prefix,
                        "cmd", "/c", f"echo x>%USERPROFILE%\\Documents\\{written}"], check=True, capture_output=True)
        for made in (TEMPLATE, prefix):
            folders = user_folders(made)
            self.assertIn("Documents", [folder.name for folder in folders])
            for folder in folders:
                self.assertFalse(folder.is_symlink(), f"{folder} is a link to {os.readlink(folder) if folder.is_symlink() else ''}")
        self.assertEqual(len(list(prefix.glob(f"drive_c/users/*/Documents/{written}"))), 1)
        self.assertFalse((Path.home() / written).exists())


if __name__ == "__main__":
    unittest.main()
