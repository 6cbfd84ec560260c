#!/usr/bin/env python3
"""End-to-end checks of tovira.exe, driven as a user drives it.

Each scenario runs on a private X screen (1024 x 768, DISPLAY from scripts/with-display) in a
Wine prefix of its own, made anew for it (scripts/in-own-prefix), starts the real program, then acts
through the window system only: real pointer clicks and key presses (xdotool), Chinese text
pasted from the X clipboard (xclip, then ctrl+v), alt+F4 to close. A small Windows program in
the same Wine prefix (window_probe.exe) reads back what a user would see: window rectangles and
texts, check marks, message boxes and the clipboard.
"""

import argparse
import faulthandler
import os
import re
import queue
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

HEADER = "姓名列表如下：\r\n"
TITLE = "Tovira --  专业起名工具"
NOTICE_TITLE = "提示"
COUNT_NOTICE = "起名数量不对啦，请检查。"
COPY_NOTICE = "姓名列表已经复制到剪辑板。"
# The system menu's items of the two name options, and GetMenuState's check mark.
SHOW_PINYIN, UNIQUE_NAMES, MF_CHECKED = 0x1000, 0x1010, 0x8
PROGRESS = "正在添加姓名… "

SAVE_COMMAND = 0x1020
# The 名字出处 submenu's radio items: 常用字 first, each next source 0x10 further.
SOURCE_COMMANDS = {"常用字": 0x1100, "诗经": 0x1110, "楚辞": 0x1120, "唐诗": 0x1130, "宋词": 0x1140}
# The Save As dialog's file-name box (inside cmb13 or the older edt1) and its file-type box (cmb1).
FILE_NAME_BOXES, FILE_TYPE_BOX = (0x47C, 0x480), 0x470
UTF8, GBK, CSV = 1, 2, 3  # the file types in the dialog's order

# Control ids follow the creation order; the main window holds id 1.
LIST, SURNAME_LABEL, SURNAME, MALE, FEMALE, COUNT_LABEL, COUNT = 2, 3, 4, 5, 6, 7, 8
CLEAR, GENERATE, COPY, EXIT, BROWSER = 9, 10, 11, 12, 13

# id: (class, caption, left, top, width, height) in the main window's client area.
LAYOUT = {
    LIST: ("edit", HEADER, 5, 5, 215, 305),
    SURNAME_LABEL: ("static", "你的姓氏：", 225, 8, 60, 20),
    SURNAME: ("edit", "", 225, 30, 60, 24),
    MALE: ("button", "男性姓名", 225, 65, 60, 24),
    FEMALE: ("button", "女性姓名", 225, 90, 60, 24),
    COUNT_LABEL: ("static", "起名数量：", 225, 125, 60, 20),
    COUNT: ("edit", "20", 225, 150, 60, 24),
    CLEAR: ("button", "清除列表", 225, 199, 60, 24),
    GENERATE: ("button", "生成姓名", 225, 228, 60, 24),
    COPY: ("button", "复制文本", 225, 257, 60, 24),
    EXIT: ("button", "退出软件", 225, 286, 60, 24),
    BROWSER: ("atlaxwin", None, 5, 315, 280, 55),  # the page address: page_address()
}


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def page_address(program):
    """The panel's page: res:// and the program's path as Wine names it, each character a URL
    may not hold (and the backslash) percent-encoded, then /Hello.htm."""
    path = "Z:" + os.path.abspath(program).replace("/", "\\")
    encoded = "".join(f"%{ord(c):02X}" if ord(c) < 0x20 or c in ' "#%<>?\\^`{|}\x7f' else c for c in path)
    return f"res://{encoded}/Hello.htm"


def wide_hex(text):
    return text.encode("utf-16-le").hex()


def from_hex(field):
    """A text the probe read in UTF-16."""
    return "" if field == "-" else bytes.fromhex(field).decode("utf-16-le", errors="surrogatepass")


def from_gbk_hex(field):
    return "" if field == "-" else bytes.fromhex(field).decode("gbk")


def wait_for(what, probe_once, timeout=10.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = probe_once()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


def run(what, arguments, timeout, **options):
    """A helper program run to its end within its own bound; a slow one fails under its name."""
    try:
        return subprocess.run(arguments, timeout=timeout, **options)
    except subprocess.TimeoutExpired:
        raise Failure(f"{what} took longer than {timeout} s")


class Probe:
    def __init__(self, wine_exec, prefix, probe_exe):
        self.process = subprocess.Popen([wine_exec, prefix, probe_exe], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        # Its answers are read on a thread of their own, so that waiting for one has a bound.
        self.lines = queue.Queue()
        threading.Thread(target=self._read_answers, daemon=True).start()

    def _read_answers(self):
        for line in self.process.stdout:
            self.lines.put(line)
        self.lines.put(b"")

    def ask(self, command):
        self.process.stdin.write((command + "\n").encode("ascii"))
        self.process.stdin.flush()
        line = self.answer_line(command)
        check(line, f"the probe gave no answer to {command!r}")
        return line.split(" ")

    def answer_line(self, command):
        # The probe asks the program's windows with its own time limit; this bounds the probe.
        try:
            return self.lines.get(timeout=20).decode("ascii").strip()
        except queue.Empty:
            raise Failure(f"no answer from the probe to {command!r} within 20 s")

    def main_window(self):
        answer = self.ask("main")
        if answer[0] != "window":
            return None
        hwnd, left, top, right, bottom, visible, client_x, client_y = (int(v) for v in answer[1:9])
        return {"hwnd": hwnd, "rect": (left, top, right, bottom), "visible": visible == 1,
                "client": (client_x, client_y), "title": from_hex(answer[9])}

    def controls(self):
        """The main window's own controls by id, each with its screen rectangle."""
        found = {}
        answer = self.ask("controls")
        while answer[0] != "end":
            found[int(answer[1])] = {"class": from_hex(answer[2]).lower(), "text": from_hex(answer[3]),
                                     "rect": tuple(int(v) for v in answer[4:8]), "style": int(answer[8]),
                                     "exstyle": int(answer[9]), "check": int(answer[10])}
            answer = self.answer_line("controls").split(" ")
        return found

    def text(self, ident):
        answer = self.ask(f"text {ident}")
        check(answer[0] == "text", f"control {ident} is gone")
        return from_hex(answer[1])

    def clipboard(self):
        answer = self.ask("clipboard")
        return from_gbk_hex(answer[1]) if answer[0] == "clipboard" else None

    def clipboard_unicode(self):
        """The clipboard's CF_UNICODETEXT, as the probe read it in UTF-16."""
        answer = self.ask("unicode")
        return from_hex(answer[1]) if answer[0] == "unicode" else None

    def code_page(self):
        answer = self.ask("codepage")
        return int(answer[1])

    def place_unicode(self, text):
        """Puts text on Windows' clipboard, as a copy in another Windows program does."""
        return self.ask("placeunicode " + (text.encode("utf-16-le", errors="surrogatepass").hex() or "-")) == ["placed", "1"]

    def clipboard_owned_by_program(self):
        return self.ask("owner") == ["owner", "1"]

    def box(self, title):
        answer = self.ask(f"box {wide_hex(title)}")
        return from_hex(answer[2]) if answer[0] == "box" else None

    def dismiss(self, title):
        answer = self.ask(f"dismiss {wide_hex(title)}")
        return from_hex(answer[2]) if answer[0] == "box" else None

    def notice(self, what, timeout=10):
        """The text of the program's notice, the box captioned 提示, once it shows."""
        return wait_for(what, lambda: self.box(NOTICE_TITLE), timeout=timeout)

    def dismiss_notice(self):
        """Answers the notice with OK and waits until it has gone."""
        check(self.dismiss(NOTICE_TITLE) is not None, "no notice to answer")
        wait_for("the notice to close", lambda: self.box(NOTICE_TITLE) is None)

    def idle(self):
        return self.ask("idle") == ["idle", "1"]

    def focus(self):
        answer = self.ask("focus")
        return int(answer[1]) if answer[0] == "focus" else None

    def view(self, ident):
        answer = self.ask(f"view {ident}")
        check(answer[0] == "view", f"control {ident} is gone")
        return int(answer[1]), int(answer[2])

    def alive(self, hwnd):
        return self.ask(f"alive {hwnd}") == ["alive", "1"]

    def dialog(self, owner=0):
        """The visible dialog owned by owner (0: the main window), with its thread's focus."""
        answer = self.ask(f"dialog {owner}")
        if answer[0] != "dialog":
            return None
        return {"hwnd": int(answer[1]), "title": from_hex(answer[2]), "focus_class": from_hex(answer[3]),
                "focus_id": int(answer[4]), "focus_parent_id": int(answer[5])}

    def dialog_controls(self, hwnd):
        """The dialog's controls by id, as controls() gives the main window's."""
        found = {}
        answer = self.ask(f"dialogcontrols {hwnd}")
        while answer[0] != "end":
            found[int(answer[1])] = {"class": from_hex(answer[2]).lower(), "text": from_hex(answer[3]),
                                     "rect": tuple(int(v) for v in answer[4:8]), "style": int(answer[8]),
                                     "check": int(answer[10])}
            answer = self.answer_line("dialogcontrols").split(" ")
        return found

    def registry(self, name):
        """The value name under HKCU\\Software\\Tovira: a text (REG_SZ), a number (REG_DWORD), or None."""
        answer = self.ask(f"registry {name}")
        if answer[0] != "registry":
            return None
        kind, data = int(answer[1]), bytes.fromhex("" if answer[2] == "-" else answer[2])
        if kind == 1:
            return data.decode("utf-16-le").rstrip("\0")
        if kind == 4:
            return int.from_bytes(data, "little")
        return ("type", kind)

    def open_menus(self):
        """How many popup menus the program shows: the window menu and its open submenus."""
        answer = self.ask("menus")
        return int(answer[1])

    def checked(self, command):
        """Whether the main window's system menu item command has its check mark."""
        answer = self.ask(f"menu {command}")
        check(answer[0] == "menu", f"the system menu has no item {command:#x}")
        return bool(int(answer[1]) & MF_CHECKED)

    def close(self):
        try:
            self.process.stdin.write(b"quit\n")
            self.process.stdin.flush()
            self.process.wait(timeout=10)
        except (BrokenPipeError, subprocess.TimeoutExpired):
            self.process.kill()


class User:
    """What a person does: point, click, type, paste."""

    def __init__(self, probe):
        self.probe = probe
        self.places = {}

    def centre(self, ident):
        if not self.places:  # the form never moves
            self.places = {i: c["rect"] for i, c in self.probe.controls().items()}
        left, top, right, bottom = self.places[ident]
        return (left + right) // 2, (top + bottom) // 2

    def click(self, ident):
        x, y = self.centre(ident)
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")

    def replace_text(self, ident, text):
        """Clicks into a box, selects all it holds and types or pastes text instead."""
        self.click(ident)
        xdotool("key", "ctrl+End", "ctrl+shift+Home")
        if text.isascii():
            xdotool("type", "--delay", "15", "--", text) if text else xdotool("key", "BackSpace")
        else:
            # Typed Chinese never reaches a Wine edit box: paste it from the X clipboard.
            paste(self.probe, text)
        try:
            wait_for(f"the box to read {text!r}", lambda: self.probe.text(ident) == text, timeout=5)
        except Failure:
            raise Failure(f"the box reads {self.probe.text(ident)!r}, not {text!r}")

    def choose_from_window_menu(self, ident_inside, key, submenu_key=None):
        """Opens the window menu with alt+space and picks an item by its access key, once the menu
        is there; with submenu_key, that item's submenu, then its item submenu_key once it is open."""
        self.point_at(ident_inside)
        self.wait_for_menus(0)
        xdotool("key", "alt+space")
        self.wait_for_menus(1)
        xdotool("key", key)
        if submenu_key:
            self.wait_for_menus(2)
            xdotool("key", submenu_key)

    def wait_for_menus(self, count):
        wait_for(f"{count} open menus", lambda: self.probe.open_menus() == count, timeout=10)

    def point_at(self, ident):
        x, y = self.centre(ident)
        xdotool("mousemove", "--sync", str(x), str(y))

    def key(self, *keys):
        xdotool("key", "--delay", "60", *keys)

    def close_window(self, ident_inside):
        x, y = self.centre(ident_inside)
        xdotool("mousemove", "--sync", str(x), str(y))
        xdotool("key", "alt+F4")


def xdotool(*arguments):
    run(f"xdotool {arguments[0]}", ["xdotool", *arguments], 20, check=True)


def load_tables(source):
    """The three name tables, read from the program's own source."""
    text = open(source, encoding="utf-8").read()
    tables = {}
    for name in ("MaleGivenCharsSource", "FemaleGivenCharsSource", "SurnamesSource"):
        body = re.search(name + r"\[\]\s*=\s*((?:\s*\"[^\"]*\")+)\s*;", text).group(1)
        tables[name] = set("".join(re.findall(r"\"([^\"]*)\"", body)).split(","))
    return tables["MaleGivenCharsSource"], tables["FemaleGivenCharsSource"], tables["SurnamesSource"]


class Session:
    def __init__(self, options):
        self.options = options
        self.probe = self.program = None
        try:
            self.probe = Probe(options.wine_exec, options.prefix, options.probe)
            self.user = User(self.probe)
            # The prefix is made anew for each scenario: it starts with no options stored.
            self.start()
        except BaseException:
            self.close()
            raise

    def start(self):
        self.program = subprocess.Popen([self.options.wine_exec, self.options.prefix, self.options.program],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for("the main window with its twelve controls", self._ready, timeout=30)

    def _ready(self):
        window = self.probe.main_window()
        if not window or not window["visible"] or not self.probe.idle() or len(self.probe.controls()) < 12:
            return None
        return window

    def list_names(self):
        text = self.probe.text(LIST)
        check(text.startswith(HEADER), f"the list lost its header: {text[:40]!r}")
        body = text[len(HEADER):]
        check(body == "" or body.endswith("\r\n"), "every name ends its line")
        return [line for line in body.split("\r\n")[:-1]] if body else []

    def wait_for_names(self, count):
        return wait_for(f"{count} names in the list", lambda: (lambda n: n if len(n) == count else None)(
            self.list_names()), timeout=10) if count else []

    def expect_ended(self, how):
        try:
            code = self.program.wait(timeout=15)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program still runs after {how}")
        check(code == 0, f"exit code {code} after {how}")
        check(not self.probe.alive(self.window["hwnd"]), f"the window is still there after {how}")

    def close(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
        if self.probe:
            self.probe.close()
        env = dict(os.environ, WINEPREFIX=self.options.prefix)
        run("wineserver -k", ["wineserver", "-k"], 30, env=env, stderr=subprocess.DEVNULL)
        run("wineserver -w", ["wineserver", "-w"], 30, env=env, stderr=subprocess.DEVNULL)


def expect_name(name, given_table, surnames, surname=None):
    check(len(name) >= 3, f"{name!r} is too short for a name")
    family, given = name[:-2], name[-2:]
    if surname is None:
        check(family in surnames, f"{name!r}: {family!r} is no surname of the table")
    else:
        check(family == surname, f"{name!r} does not start with {surname!r}")
    check(all(c in given_table for c in given), f"{name!r}: {given!r} is not from the right table")


def scenario_start_and_close(session, tables):
    window = session.window
    check(window["title"] == TITLE, f"title {window['title']!r}")
    left, top, right, bottom = window["rect"]
    check((right - left, bottom - top) == (300, 405), f"outer size {right - left} x {bottom - top}")
    check((left, top) == (362, 184), f"placed at {left}, {top}, not centred on 1024 x 768")
    controls = session.probe.controls()
    check(sorted(controls) == sorted(LAYOUT), f"control ids {sorted(controls)}")
    for ident, (kind, caption, x, y, width, height) in LAYOUT.items():
        caption = page_address(session.options.program) if ident == BROWSER else caption
        control = controls[ident]
        check(control["class"] == kind, f"control {ident} is a {control['class']}")
        check(control["text"] == caption, f"control {ident} reads {control['text']!r}, not {caption!r}")
        l, t, r, b = control["rect"]
        check((l - window["client"][0], t - window["client"][1]) == (x, y), f"control {ident} stands at {l}, {t}")
        check((r - l, b - t) == (width, height), f"control {ident} is {r - l} x {b - t}")
    check(controls[MALE]["check"] == 1 and controls[FEMALE]["check"] == 0, "male checked, female not")
    check(session.probe.text(SURNAME) == "", "the surname box starts empty")
    session.user.close_window(LIST)
    session.expect_ended("alt+F4")


def scenario_placement(session, tables):
    """Maximised from the window menu, the list fills the screen; the exit button stores that and the
    next start is maximised again; restored, then closed with alt+F4, the next start is at its usual place."""
    user, probe = session.user, session.probe

    def controls_in_client():
        window = probe.main_window()
        return {i: tuple(v - window["client"][k % 2] for k, v in enumerate(c["rect"]))
                for i, c in probe.controls().items()}

    def expect_maximised(what):
        window = wait_for(f"the window maximised {what}",
                          lambda: (lambda w: w if w and w["rect"][2] - w["rect"][0] >= 1024 else None)(probe.main_window()))
        places = controls_in_client()
        list_right, list_bottom = places[LIST][2], places[LIST][3]
        check(list_right > 220 + 600 and list_bottom > 310 + 300, f"the list did not grow {what}: {places[LIST]}")
        check(places[EXIT][0] == list_right + 5 and places[BROWSER][1] == list_bottom + 5,
              f"the column and the panel do not follow the list {what}: {places[EXIT]}, {places[BROWSER]}")
        return window

    user.choose_from_window_menu(LIST, "x")
    expect_maximised("from the window menu")
    user.places = {}  # the form has moved
    user.click(EXIT)
    session.expect_ended("the exit button")
    session.start()
    expect_maximised("after a restart")

    user.choose_from_window_menu(LIST, "r")
    window = wait_for("the window restored", lambda: (lambda w: w if w["rect"][2] - w["rect"][0] == 300 else None)(
        probe.main_window()))
    check(window["rect"][:2] == (362, 184), f"restored to {window['rect']}, not the usual place")
    for ident, (_kind, _caption, x, y, width, height) in LAYOUT.items():
        check(controls_in_client()[ident] == (x, y, x + width, y + height), f"control {ident} is not back in its place")
    user.places = {}
    user.close_window(LIST)
    session.expect_ended("alt+F4")
    session.start()
    window = session.window
    check(window["rect"] == (362, 184, 662, 589), f"the usual place after a restart, not {window['rect']}")


def scenario_generate(session, tables):
    male, female, surnames = tables
    user, probe = session.user, session.probe
    user.click(GENERATE)
    names = session.wait_for_names(20)
    for name in names:
        expect_name(name, male, surnames)
    # What the user copies is the list as shown.
    user.click(COPY)
    check(probe.notice("the copy notice") == COPY_NOTICE, "the copy notice")
    check(probe.clipboard() == HEADER + "".join(n + "\r\n" for n in names), "the clipboard holds the list")
    check(probe.clipboard_owned_by_program(), "a window of the program owns the clipboard")
    probe.dismiss_notice()

    user.click(FEMALE)
    wait_for("the female button checked", lambda: probe.controls()[FEMALE]["check"] == 1)
    check(probe.controls()[MALE]["check"] == 0, "picking female clears male")
    user.click(GENERATE)
    female_names = session.wait_for_names(40)[20:]
    check(session.list_names()[:20] == names, "the first batch stays in place")
    for name in female_names:
        expect_name(name, female, surnames)

    user.replace_text(SURNAME, "欧阳")
    user.click(GENERATE)
    for name in session.wait_for_names(60)[40:]:
        check(len(name) == 4, f"{name!r} has not four characters")
        expect_name(name, female, surnames, surname="欧阳")

    before = probe.text(LIST)
    for count in ("0", "abc", "-1", "-20"):
        user.replace_text(COUNT, count)
        user.click(GENERATE)
        text = probe.notice(f"the notice for count {count!r}")
        check(text == COUNT_NOTICE, f"notice {text!r}")
        probe.dismiss_notice()
        check(probe.text(LIST) == before, f"count {count!r} changed the list")

    user.replace_text(COUNT, "２")
    user.click(GENERATE)
    names = session.wait_for_names(62)
    check(probe.text(LIST).startswith(before), "a batch of two changed the names before it")
    for name in names[60:]:
        expect_name(name, female, surnames, surname="欧阳")

    window = session.window["hwnd"]
    user.click(EXIT)
    session.expect_ended("the exit button")
    check(not probe.alive(window), "the window went with the process")


def scenario_clear_and_copy(session, tables):
    user, probe = session.user, session.probe
    user.click(GENERATE)
    session.wait_for_names(20)
    user.click(CLEAR)
    wait_for("the cleared list", lambda: probe.text(LIST) == HEADER)
    user.click(COPY)
    text = probe.notice("the copy notice")
    check(text == COPY_NOTICE, f"notice {text!r}")
    copied = probe.clipboard()
    check(copied == HEADER, f"the clipboard holds {copied!r}")
    probe.dismiss_notice()
    user.close_window(LIST)
    session.expect_ended("alt+F4")


def expect_reading_lines(lines, surname, reading):
    """Each line: the name, a tab, the surname's reading, a blank and the given name's."""
    for line in lines:
        name, tab, rest = line.partition("\t")
        check(tab and name.startswith(surname), f"{line!r} is no name with a reading")
        check(rest.startswith(reading + " ") and len(rest) > len(reading) + 1, f"{line!r}: not read {reading!r}")


def scenario_options_persist(session, tables):
    user, probe = session.user, session.probe
    check(not probe.checked(SHOW_PINYIN) and not probe.checked(UNIQUE_NAMES), "the options start off")
    user.click(GENERATE)
    check(all("\t" not in n for n in session.wait_for_names(20)), "no readings with the option off")

    user.choose_from_window_menu(LIST, "p")
    wait_for("显示拼音 checked", lambda: probe.checked(SHOW_PINYIN))
    user.choose_from_window_menu(LIST, "u")
    wait_for("名单不重复 checked", lambda: probe.checked(UNIQUE_NAMES))
    user.replace_text(SURNAME, "单")
    user.click(GENERATE)
    expect_reading_lines(session.wait_for_names(40)[20:], "单", "shàn")

    user.close_window(LIST)
    session.expect_ended("alt+F4")
    session.start()
    check(probe.checked(SHOW_PINYIN) and probe.checked(UNIQUE_NAMES), "the check marks are back after a restart")

    # Both options in force: every one of the 151 x 151 male names of a typed surname once, then the notice.
    user.replace_text(SURNAME, "曾")
    user.replace_text(COUNT, "30000")
    user.click(GENERATE)
    text = probe.notice("the notice that the names ran out", timeout=30)
    check(text == "不重复的新姓名只剩 22801 个，已经全部生成啦。", f"notice {text!r}")
    probe.dismiss_notice()
    lines = session.list_names()
    check(len(lines) == 22801, f"{len(lines)} names")
    expect_reading_lines(lines, "曾", "zēng")
    check(len({line.partition("\t")[0] for line in lines}) == 22801, "a name came twice")

    user.choose_from_window_menu(LIST, "p")
    wait_for("显示拼音 cleared", lambda: not probe.checked(SHOW_PINYIN))
    user.close_window(LIST)
    session.expect_ended("alt+F4")
    session.start()
    check(not probe.checked(SHOW_PINYIN) and probe.checked(UNIQUE_NAMES), "only 名单不重复 stays checked")
    user.click(GENERATE)
    check(all("\t" not in n for n in session.wait_for_names(20)), "no readings once the option is off")
    user.close_window(LIST)
    session.expect_ended("alt+F4")


def marked_source(probe):
    """The one source whose item bears the radio mark (GetMenuState finds a submenu's items too)."""
    marked = [name for name, command in SOURCE_COMMANDS.items() if probe.checked(command)]
    check(len(marked) == 1, f"the marked sources: {marked}")
    return marked[0]


def expect_book_lines(lines, book):
    """Each line: a name, a tab, 《the book's source》 and a verse holding the given name's two
    characters in their order."""
    for line in lines:
        name, tab, citation = line.partition("\t")
        check(tab and citation.startswith("《" + book), f"{line!r} cites no line of the {book}")
        verse = citation.partition("》")[2]
        first, second = name[-2], name[-1]
        at = verse.find(first)
        check(first != second and at >= 0 and verse.find(second, at + 1) > at, f"{line!r}: not from its verse")


def choose_source(user, key):
    """Alt+Space, B for 名字出处, then the item's number."""
    user.choose_from_window_menu(LIST, "b", submenu_key=key)


def scenario_source_persist(session, tables):
    user, probe = session.user, session.probe
    check(marked_source(probe) == "常用字", "the common tables are the source at first")
    choose_source(user, "2")
    wait_for("诗经 marked", lambda: marked_source(probe) == "诗经")
    user.click(GENERATE)
    expect_book_lines(session.wait_for_names(20), "诗经")

    user.close_window(LIST)
    session.expect_ended("alt+F4")
    session.start()
    check(marked_source(probe) == "诗经", "the mark is back on 诗经 after a restart")
    user.click(GENERATE)
    expect_book_lines(session.wait_for_names(20), "诗经")

    choose_source(user, "1")
    wait_for("常用字 marked", lambda: marked_source(probe) == "常用字")
    user.click(GENERATE)
    lines = session.wait_for_names(40)
    check(all("\t" not in line for line in lines[20:]), "the common tables' names carry no citation")
    user.close_window(LIST)
    session.expect_ended("alt+F4")


def scenario_list_in_view(session, tables):
    """Each new batch is seen from its first line (the header is line 0); clearing shows the header."""
    user, probe = session.user, session.probe
    user.replace_text(COUNT, "100")
    user.click(GENERATE)
    session.wait_for_names(100)
    first, _ = probe.view(LIST)
    check(first == 1, f"after 100 names the first line shown is {first}, not 1")
    user.replace_text(COUNT, "20")
    user.click(GENERATE)
    session.wait_for_names(120)
    first, last = probe.view(LIST)
    check(first <= 101 and last >= 120, f"after 20 more, lines {first}-{last} are shown, not all of 101-120")
    user.replace_text(COUNT, "100")
    user.click(GENERATE)
    session.wait_for_names(220)
    first, _ = probe.view(LIST)
    check(first == 121, f"after 100 more the first line shown is {first}, not 121")
    user.click(CLEAR)
    wait_for("the cleared list", lambda: probe.text(LIST) == HEADER)
    check(probe.view(LIST)[0] == 0, "the cleared list does not show its header at the top")
    user.close_window(LIST)
    session.expect_ended("alt+F4")


def wait_for_progress(probe):
    return wait_for("the progress in the title",
                    lambda: (lambda w: w and w["title"].startswith(PROGRESS) and w["title"].endswith("%"))(
                        probe.main_window()), timeout=30, interval=0.1)


def scenario_long_batch(session, tables):
    """A long batch shows its progress in the title; clicks meanwhile are ignored; Esc stops it after
    whole names; the next press works; a close during a long batch ends the program as usual."""
    male, female, surnames = tables
    user, probe = session.user, session.probe
    user.replace_text(COUNT, "300000")
    user.click(GENERATE)
    wait_for_progress(probe)
    user.click(CLEAR)  # ignored while the batch goes in
    user.point_at(COUNT_LABEL)
    user.key("Escape")
    wait_for("the title back", lambda: probe.main_window()["title"] == TITLE, timeout=60, interval=0.2)
    names = session.list_names()
    check(0 < len(names) < 300000, f"{len(names)} names after Esc")
    for name in names[::997] + names[-1:]:
        expect_name(name, male, surnames)
    user.replace_text(COUNT, "20")
    user.click(GENERATE)
    more = session.wait_for_names(len(names) + 20)
    check(more[:len(names)] == names, "the stopped batch stays in place")

    user.replace_text(COUNT, "300000")
    user.click(GENERATE)
    wait_for_progress(probe)
    user.close_window(COUNT_LABEL)
    session.expect_ended("alt+F4 during a long batch")


def scenario_keyboard(session, tables):
    """Tab and Shift+Tab in on-screen order, arrows in the radio group, Enter and Space."""
    male, female, surnames = tables
    user, probe = session.user, session.probe
    user.point_at(COUNT_LABEL)

    def expect_focus(ident, after):
        wait_for(f"the focus on control {ident} after {after}", lambda: probe.focus() == ident, timeout=5)

    order = [SURNAME, MALE, COUNT, CLEAR, GENERATE, COPY, EXIT, LIST, SURNAME]
    for ident in order:
        user.key("Tab")
        expect_focus(ident, "Tab")
    for ident in reversed(order[:-1]):
        user.key("shift+Tab")
        expect_focus(ident, "shift+Tab")
    for _ in order[:-1]:
        user.key("shift+Tab")
    expect_focus(SURNAME, "a round of shift+Tab")

    # The radio group: one tab stop, the arrows move the check within it.
    user.key("Tab")
    expect_focus(MALE, "Tab")
    user.key("Down")
    expect_focus(FEMALE, "Down")
    controls = probe.controls()
    check(controls[FEMALE]["check"] == 1 and controls[MALE]["check"] == 0, "Down checks female")
    user.key("Down")
    expect_focus(MALE, "Down at the end of the group")
    user.key("Up")
    expect_focus(FEMALE, "Up")
    user.key("Tab")
    expect_focus(COUNT, "Tab out of the group")
    user.key("shift+Tab")
    expect_focus(FEMALE, "shift+Tab into the group: the checked button")

    # A box reached by Tab has its text selected: typing replaces it; Enter makes names.
    user.key("Tab")
    expect_focus(COUNT, "Tab")
    xdotool("type", "--delay", "30", "7")
    wait_for("the count 7", lambda: probe.text(COUNT) == "7", timeout=5)
    user.key("Return")
    for name in session.wait_for_names(7):
        expect_name(name, female, surnames)
    user.key("shift+Tab", "shift+Tab")
    expect_focus(SURNAME, "shift+Tab twice")
    xdotool("type", "--delay", "30", "Q")
    wait_for("the surname Q", lambda: probe.text(SURNAME) == "Q", timeout=5)
    user.key("Return")
    for name in session.wait_for_names(14)[7:]:
        expect_name(name, female, surnames, surname="Q")

    # Space and Enter on a focused button press it.
    user.key("Tab", "Tab", "Tab")
    expect_focus(CLEAR, "Tab three times")
    user.key("space")
    wait_for("the list cleared by Space", lambda: probe.text(LIST) == HEADER)
    user.key("Tab")
    expect_focus(GENERATE, "Tab")
    user.key("Return")
    session.wait_for_names(7)
    user.key("Tab")
    expect_focus(COPY, "Tab")
    user.key("Return")
    check(probe.notice("the copy notice") == COPY_NOTICE, "Enter on 复制文本")
    probe.dismiss_notice()

    # Tab or shift+Tab into the list selects nothing: a key typed there adds to the list where the
    # caret was (the end, after the last batch), it does not replace the list.
    user.point_at(COUNT_LABEL)
    user.key("Tab", "Tab")
    expect_focus(LIST, "Tab twice")
    before = probe.text(LIST)
    for into in ("Tab", "shift+Tab"):
        if into == "shift+Tab":
            user.key("Tab")
            expect_focus(SURNAME, "Tab out of the list")
            user.key("shift+Tab")
            expect_focus(LIST, "shift+Tab from the surname box")
        xdotool("type", "--delay", "30", "x")
        wait_for(f"x added to the list after {into}", lambda: probe.text(LIST) == before + "x", timeout=5)
        user.key("BackSpace")
        wait_for("the list as it was", lambda: probe.text(LIST) == before, timeout=5)

    # Enter in the list starts a new line there.
    user.key("ctrl+End", "Return")
    wait_for("a new line in the list", lambda: probe.text(LIST) == before + "\r\n", timeout=5)
    # Esc is no command: the window is no dialog box to cancel. Keys are handled in order: once the
    # x typed after it shows, Esc has had its turn.
    user.key("Escape")
    xdotool("type", "--delay", "30", "x")
    wait_for("the x typed after Esc", lambda: probe.text(LIST) == before + "\r\nx", timeout=5)
    check(probe.alive(session.window["hwnd"]) and session.program.poll() is None, "Esc in the list closed the program")
    user.key("BackSpace")
    wait_for("the list as it was after Esc", lambda: probe.text(LIST) == before + "\r\n", timeout=5)
    user.key("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab")
    expect_focus(COUNT, "shift+Tab five times")
    user.key("alt+F4")
    session.expect_ended("alt+F4 in the count box")


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


def expected_csv(list_text):
    """The CSV rules, written again from the description: the heading line gives way to a header
    of the columns the lines have; a line of the program's shape fills them; any other is one field."""
    lines = list_text.split("\r\n")
    if lines and lines[0] == HEADER.rstrip("\r\n"):
        lines = lines[1:]
    rows = []
    for line in (l for l in lines if l):
        fields = line.split("\t")
        if any(not f for f in fields) or len(fields) > 3:
            rows.append((line, None, None))
        elif len(fields) == 1:
            rows.append((line, None, None))
        elif len(fields) == 2:
            rows.append((fields[0], None, fields[1]) if fields[1].startswith("《") else (fields[0], fields[1], None))
        elif not fields[1].startswith("《") and fields[2].startswith("《"):
            rows.append(tuple(fields))
        else:
            rows.append((line, None, None))
    readings = any(r[1] is not None for r in rows)
    sources = any(r[2] is not None for r in rows)
    quote = lambda f: '"' + f.replace('"', '""') + '"' if any(c in f for c in ',"\r\n') else f
    out = ["姓名" + (",拼音" if readings else "") + (",出处" if sources else "")]
    for name, reading, source in rows:
        out.append(",".join([quote(name)] + ([quote(reading or "")] if readings else []) +
                            ([quote(source or "")] if sources else [])))
    return b"\xef\xbb\xbf" + "".join(r + "\r\n" for r in out).encode("utf-8")


def paste(probe, text):
    """Puts text on the X clipboard and, once the Windows side has it there too, presses ctrl+v."""
    # Wine may miss a change of the X clipboard that comes right after a read of its own, and on
    # a loaded machine it sometimes stops following the X clipboard for a while: the text is
    # copied again, and at last copied as another Windows program would copy it.
    attempts = 3
    for attempt in range(attempts):
        run("xclip", ["xclip", "-selection", "clipboard", "-i"], 10, input=text.encode("utf-8"),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        try:
            wait_for(f"{text!r} on the clipboard", lambda: probe.clipboard_unicode() == text, timeout=8, interval=0.3)
            break
        except Failure:
            if attempt == attempts - 1:
                print(f"paste: Wine did not take {text!r} from the X clipboard; copied in Windows instead",
                      file=sys.stderr)
                check(probe.place_unicode(text), f"the probe could not put {text!r} on the clipboard")
                wait_for(f"{text!r} on the clipboard", lambda: probe.clipboard_unicode() == text, timeout=10)
    xdotool("key", "ctrl+v")


def fill_save_dialog(session, path, file_type):
    """In the open Save As dialog: the path into the file-name box (which has the focus), the type
    chosen in the type box with the keyboard, then Enter. The dialog, as found."""
    probe, user = session.probe, session.user
    dialog = wait_for("the Save As dialog owned by the main window", probe.dialog)
    check(dialog["focus_class"].lower() == "edit" and
          (dialog["focus_id"] in FILE_NAME_BOXES or dialog["focus_parent_id"] in FILE_NAME_BOXES),
          f"the focus is not in the file-name box: {dialog}")
    user.key("ctrl+a")
    paste(probe, windows_path(path))
    user.key("Tab")
    wait_for("the file-type box focused", lambda: (probe.dialog() or {}).get("focus_id") == FILE_TYPE_BOX)
    user.key("Home", *["Down"] * (file_type - 1), "Return")
    return dialog


def scenario_save(session, tables):
    """Save a list of common names and of names from the 诗经 with their readings, and a typed line,
    through the real dialog in each format, from Ctrl+S in the list, a box and on a button and
    from the window menu; the overwrite prompt; a read-only folder gives the notice, and so does a
    typed path of 400 characters. The bytes are read back from the files."""
    user, probe = session.user, session.probe
    folder = tempfile.mkdtemp(prefix="tovira-e2e-save-")
    locked = os.path.join(folder, "只读")
    try:
        user.choose_from_window_menu(LIST, "p")
        wait_for("显示拼音 checked", lambda: probe.checked(SHOW_PINYIN))
        user.replace_text(SURNAME, "欧阳")
        user.click(GENERATE)
        session.wait_for_names(20)
        # Names from the 诗经 after them: each line then has its reading and its source.
        choose_source(user, "2")
        wait_for("诗经 marked", lambda: marked_source(probe) == "诗经")
        user.click(GENERATE)
        check(all(line.count("\t") == 2 for line in session.wait_for_names(40)[20:]), "the book's lines")
        # A line of the user's own, with a comma and quotation marks.
        user.click(LIST)
        user.key("ctrl+End")
        xdotool("type", "--delay", "15", '--', 'Li, "Bai"')
        user.key("Return")
        wait_for("the typed line", lambda: probe.text(LIST).endswith('Li, "Bai"\r\n'))
        shown = probe.text(LIST)

        csv = os.path.join(folder, "名单.csv")
        user.click(LIST)
        user.key("ctrl+s")
        fill_save_dialog(session, csv, CSV)
        wait_for("the CSV file", lambda: os.path.exists(csv))
        wait_for("the dialog gone", lambda: probe.dialog() is None)
        with open(csv, "rb") as f:
            written = f.read()
        check(written == expected_csv(shown), f"CSV bytes {written[:120]!r}")
        check(written.startswith("\ufeff姓名,拼音,出处\r\n".encode("utf-8")), "the CSV header")
        check(written.endswith('"Li, ""Bai""",,\r\n'.encode()), f"the typed line as one quoted field: {written[-60:]!r}")

        utf8 = os.path.join(folder, "名单.txt")
        user.click(SURNAME)
        user.key("ctrl+s")
        fill_save_dialog(session, utf8, UTF8)
        wait_for("the UTF-8 file", lambda: os.path.exists(utf8))
        with open(utf8, "rb") as f:
            check(f.read() == b"\xef\xbb\xbf" + shown.encode("utf-8"), "UTF-8 bytes")

        # From the window menu, with the focus on a button: the GBK file over the UTF-8 one, after
        # the overwrite prompt, first answered No (nothing changes), then Yes.
        user.click(COUNT)
        user.key("Tab")
        wait_for("the focus on 清除列表", lambda: probe.focus() == CLEAR)
        for answer in ("n", "y"):
            # Its access key A is Wine's own 关于 Wine(&A) too (Windows has no such item): the
            # arrow from the top of the menu goes round to the last item, 候选名单, and two more up
            # to ours, past 加入候选.
            user.choose_from_window_menu(LIST, "Up")
            user.key("Up", "Up", "Return")
            dialog = fill_save_dialog(session, utf8, GBK)
            prompt = wait_for("the overwrite prompt", lambda: probe.dialog(dialog["hwnd"]))
            user.key(answer)
            wait_for("the prompt gone", lambda: probe.dialog(dialog["hwnd"]) is None)
            if answer == "n":
                check(probe.dialog() is not None, "the Save As dialog stays after No")
                user.key("Escape")
                wait_for("the dialog gone", lambda: probe.dialog() is None)
                with open(utf8, "rb") as f:
                    check(f.read() == b"\xef\xbb\xbf" + shown.encode("utf-8"), "No kept the old file")
        wait_for("the GBK file", lambda: open(utf8, "rb").read() == shown.encode("gbk"), timeout=5)
        check(sorted(os.listdir(folder)) == ["名单.csv", "名单.txt"], f"stray files: {os.listdir(folder)}")

        # The name offered, in the last folder, as CSV: the dialog adds the type's extension.
        user.key("ctrl+s")
        dialog = wait_for("the Save As dialog", probe.dialog)
        user.key("Tab")
        wait_for("the file-type box focused", lambda: (probe.dialog() or {}).get("focus_id") == FILE_TYPE_BOX)
        user.key("End", "Return")
        offered = os.path.join(folder, "姓名列表.csv")
        wait_for("姓名列表.csv in the last folder", lambda: os.path.exists(offered))
        with open(offered, "rb") as f:
            check(f.read() == expected_csv(shown), "the CSV under the name offered")

        # A folder no one may write to: the notice names the file, the folder stays empty.
        os.mkdir(locked)
        os.chmod(locked, 0o555)
        run("chattr +i", ["chattr", "+i", locked], 10, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            open(os.path.join(locked, "probe"), "w").close()
            print("SKIP: a read-only folder cannot be made here")
        except OSError:
            target = os.path.join(locked, "名单.txt")
            check(probe.focus() == CLEAR, f"the focus came back to 清除列表, not to {probe.focus()}")
            user.key("ctrl+s")
            fill_save_dialog(session, target, UTF8)
            text = probe.notice("the notice of the failed save", timeout=10)
            check(windows_path(target) in text, f"the notice does not name the file: {text!r}")
            probe.dismiss_notice()
            check(os.listdir(locked) == [], "the read-only folder holds a file")
        # A typed path of 400 characters, longer than the dialog's room: the notice, and the
        # dialog stays for another name; nothing is written and the program runs on.
        deep = os.path.join(folder, "a" * 100, "b" * 100, "c" * 100, "名单")
        deep += "d" * (400 - len(windows_path(deep)))
        user.key("ctrl+s")
        fill_save_dialog(session, deep, UTF8)
        text = wait_for("the notice of the long path", lambda: probe.box(NOTICE_TITLE), timeout=10)
        check(text == "路径太长：连同文件夹和扩展名有 404 个字符，保存对话框最多能用 259 个。"
                      "请换一个短一些的文件名或文件夹。", f"notice {text!r}")
        probe.dismiss(NOTICE_TITLE)
        check(probe.dialog() is not None, "the Save As dialog stays after the notice")
        user.key("Escape")
        wait_for("the dialog gone", lambda: probe.dialog() is None)
        check(not os.path.exists(os.path.join(folder, "a" * 100)), "the long path was written")
        check(probe.text(LIST) == shown, "a save changed the list")
        user.close_window(LIST)
        session.expect_ended("alt+F4")
    finally:
        run("chattr -i", ["chattr", "-i", locked], 10, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if os.path.isdir(locked):
            os.chmod(locked, 0o755)
        shutil.rmtree(folder, ignore_errors=True)


UNUSABLE_SURNAME = "\U00020000"


def scenario_code_page(session, tables):
    """What a user of any Windows reads: run with LC_ALL set to a locale of another code page,
    every text on screen, a batch, a typed surname and the copy still read right."""
    male, female, surnames = tables
    user, probe = session.user, session.probe
    wanted = session.options.code_page
    check(probe.code_page() == wanted, f"the system's code page is {probe.code_page()}, not {wanted}")
    window = session.window
    check(window["title"] == TITLE, f"title {window['title']!r}")
    controls = probe.controls()
    for ident, (kind, caption, *_rest) in LAYOUT.items():
        caption = page_address(session.options.program) if ident == BROWSER else caption
        check(controls[ident]["text"] == caption, f"control {ident} reads {controls[ident]['text']!r}, not {caption!r}")

    user.click(GENERATE)
    for name in session.wait_for_names(20):
        expect_name(name, male, surnames)
    user.replace_text(SURNAME, "欧阳")
    user.click(GENERATE)
    for name in session.wait_for_names(40)[20:]:
        expect_name(name, male, surnames, surname="欧阳")

    shown = probe.text(LIST)
    user.click(COPY)
    check(probe.notice("the copy notice") == COPY_NOTICE, "the copy notice")
    check(probe.clipboard_unicode() == shown, "CF_UNICODETEXT is the list as shown")
    check(probe.clipboard() == shown, "CF_TEXT is the list in GBK")
    probe.dismiss_notice()

    # A surname the tool cannot use: named in the notice, nothing made, the list as it was.
    user.replace_text(SURNAME, UNUSABLE_SURNAME)
    user.click(GENERATE)
    notice = probe.notice("the notice about the surname")
    check(notice == f"姓氏里的“{UNUSABLE_SURNAME}”（U+20000）不在本工具的字库里，请换一个字吧。", f"notice {notice!r}")
    probe.dismiss_notice()
    check(probe.text(LIST) == shown, "the list changed")
    user.click(EXIT)
    session.expect_ended("the exit button")


CHOICES_TITLE = "起名设置"
# The choices dialog's controls.
GENERATION, FIRST_PLACE, SECOND_PLACE, TWO_CHARS, ONE_CHAR, MIXED, AVOIDED, TRADITIONAL, CHOICES_MESSAGE = range(1001, 1010)
WS_DISABLED = 0x08000000
STORED_CHOICES = ("GenerationChar", "GenerationPlace", "GivenNameLength", "AvoidChars", "Traditional")


def scenario_choices(session, tables):
    """The choices dialog from the window menu's key O: the stored values in its fields, invalid
    input kept with its message, valid input stored (in UTF-16 strings and DWORDs), Esc and the
    close box storing nothing, the values back after a restart."""
    user, probe = session.user, session.probe

    def open_dialog():
        user.choose_from_window_menu(LIST, "o")
        dialog = wait_for("the choices dialog owned by the main window", probe.dialog)
        check(dialog["title"] == CHOICES_TITLE, f"dialog {dialog['title']!r}")
        return dialog["hwnd"]

    def fields(hwnd):
        return probe.dialog_controls(hwnd)

    def click(hwnd, ident):
        left, top, right, bottom = fields(hwnd)[ident]["rect"]
        xdotool("mousemove", "--sync", str((left + right) // 2), str((top + bottom) // 2), "click", "1")

    def replace(hwnd, ident, text):
        click(hwnd, ident)
        xdotool("key", "ctrl+End", "ctrl+shift+Home", "BackSpace")
        if text:
            paste(probe, text)
        wait_for(f"the box to read {text!r}", lambda: fields(hwnd)[ident]["text"] == text, timeout=5)

    def stored():
        return {name: probe.registry(name) for name in STORED_CHOICES}

    def expect_fields(hwnd, generation, place, length, avoided, traditional):
        shown = fields(hwnd)
        check(shown[GENERATION]["text"] == generation, f"字辈 reads {shown[GENERATION]['text']!r}")
        check(shown[place]["check"] == 1, f"the place {place} is not checked")
        check(shown[length]["check"] == 1, f"the length {length} is not checked")
        check(shown[AVOIDED]["text"] == avoided, f"避讳字 reads {shown[AVOIDED]['text']!r}")
        check(shown[TRADITIONAL]["check"] == traditional, "繁体字 is not as stored")

    hwnd = open_dialog()
    expect_fields(hwnd, "", FIRST_PLACE, TWO_CHARS, "", 0)
    replace(hwnd, GENERATION, "德志")
    user.key("Return")
    wait_for("the message about two characters",
             lambda: fields(hwnd).get(CHOICES_MESSAGE, {}).get("text") == "字辈只能是一个字。", timeout=5)
    check(probe.alive(hwnd), "the dialog closed on invalid input")
    check(all(value is None for value in stored().values()), f"invalid input stored {stored()}")

    replace(hwnd, GENERATION, "德")
    click(hwnd, SECOND_PLACE)
    click(hwnd, MIXED)
    replace(hwnd, AVOIDED, "明华")
    click(hwnd, TRADITIONAL)
    wait_for("繁体字 checked", lambda: fields(hwnd)[TRADITIONAL]["check"] == 1, timeout=5)
    user.key("Return")
    wait_for("the dialog gone after Enter", lambda: not probe.alive(hwnd))
    expected = {"GenerationChar": "德", "GenerationPlace": 2, "GivenNameLength": 0, "AvoidChars": "明华",
                "Traditional": 1}
    check(stored() == expected, f"stored {stored()}")

    user.close_window(LIST)
    session.expect_ended("alt+F4")
    session.start()
    hwnd = open_dialog()
    expect_fields(hwnd, "德", SECOND_PLACE, MIXED, "明华", 1)
    click(hwnd, ONE_CHAR)
    wait_for("the generation box disabled", lambda: fields(hwnd)[GENERATION]["style"] & WS_DISABLED, timeout=5)
    replace(hwnd, AVOIDED, "伟")
    user.key("Escape")
    wait_for("the dialog gone after Esc", lambda: not probe.alive(hwnd))
    check(stored() == expected, f"Esc stored {stored()}")

    hwnd = open_dialog()
    expect_fields(hwnd, "德", SECOND_PLACE, MIXED, "明华", 1)
    check(not fields(hwnd)[GENERATION]["style"] & WS_DISABLED, "the generation box opens disabled")
    replace(hwnd, AVOIDED, "伟")
    user.key("alt+F4")
    wait_for("the dialog gone after its close box", lambda: not probe.alive(hwnd))
    check(stored() == expected, f"closing stored {stored()}")
    check(session.program.poll() is None, "alt+F4 in the dialog ended the program")
    user.close_window(LIST)
    session.expect_ended("alt+F4")


REPORT_TITLE = "名字详情"
# The report dialog's controls.
REPORT_NAME, REPORT_HINT, REPORT_TEXT, REPORT_COPY_OUTCOME, REPORT_COPY = range(1101, 1106)


def scenario_name_report(session, tables):
    """The report dialog: Ctrl+D on a name of the list opens it with that name and its report;
    Enter on a typed name shows that name's report and keeps it open; input that cannot be
    read is answered in the dialog; Esc closes it and leaves the list as it was."""
    user, probe = session.user, session.probe
    user.click(GENERATE)
    names = session.wait_for_names(20)
    shown = probe.text(LIST)

    def report_controls(hwnd):
        return probe.dialog_controls(hwnd)

    def first_line(hwnd):
        return report_controls(hwnd)[REPORT_TEXT]["text"].split("\r\n")[0]

    def point_into(hwnd, ident):
        left, top, right, bottom = report_controls(hwnd)[ident]["rect"]
        xdotool("mousemove", "--sync", str((left + right) // 2), str((top + bottom) // 2))

    # The caret on the second name: the header is line 0.
    user.click(LIST)
    user.key("ctrl+Home", "Down", "Down")
    user.key("ctrl+d")
    dialog = wait_for("the report dialog owned by the main window", probe.dialog)
    check(dialog["title"] == REPORT_TITLE, f"dialog {dialog['title']!r}")
    hwnd = dialog["hwnd"]
    check(dialog["focus_id"] == REPORT_NAME, f"the focus is on {dialog['focus_id']}, not the name box")
    check(report_controls(hwnd)[REPORT_NAME]["text"] == names[1],
          f"the name box reads {report_controls(hwnd)[REPORT_NAME]['text']!r}, not {names[1]!r}")
    wait_for("the caret's name's report", lambda: first_line(hwnd) == "姓名：" + names[1], timeout=20)

    # A typed name, then Enter: its report, and the dialog stays.
    point_into(hwnd, REPORT_NAME)
    xdotool("key", "ctrl+End", "ctrl+shift+Home", "BackSpace")
    paste(probe, "司马光")
    wait_for("the name box to read 司马光", lambda: report_controls(hwnd)[REPORT_NAME]["text"] == "司马光", timeout=20)
    user.key("Return")
    wait_for("the typed name's report", lambda: first_line(hwnd) == "姓名：司马光", timeout=20)
    check(probe.alive(hwnd), "Enter closed the dialog")

    # Input that is no name: answered in the report box, the dialog still open.
    before = report_controls(hwnd)[REPORT_TEXT]["text"]
    xdotool("key", "ctrl+End", "ctrl+shift+Home", "BackSpace")
    xdotool("type", "--delay", "15", "--", "abc")
    wait_for("the name box to read abc", lambda: report_controls(hwnd)[REPORT_NAME]["text"] == "abc", timeout=20)
    user.key("Return")
    wait_for("the answer to abc", lambda: (lambda t: t != before and t.startswith("无法读取："))(
        report_controls(hwnd)[REPORT_TEXT]["text"]), timeout=20)
    check(probe.alive(hwnd), "input that cannot be read closed the dialog")

    user.key("Escape")
    wait_for("the dialog gone after Esc", lambda: not probe.alive(hwnd))
    check(session.program.poll() is None, "Esc in the dialog ended the program")
    check(probe.text(LIST) == shown, "the dialog changed the list")
    user.close_window(LIST)
    session.expect_ended("alt+F4")


SHORTLIST_TITLE, COMPARISON_TITLE = "候选名单", "比较候选名字"
SHORTLIST_LIST, COMPARISON_LIST = 1201, 1301
SHORTLIST_COLUMNS = "姓名\t拼音\t康熙笔画\t总格\t数理\t三才\t声调\t谐音\t常用\t名字五行\t出处"


def scenario_shortlist(session, tables):
    """Names of the 诗经 kept with Ctrl+K from the caret's line and from a selection, the line in
    the title saying what was kept; the program closed and started again; Ctrl+L shows them in
    候选名单, each with its verse (Ctrl+A, Ctrl+C read through the clipboard); 比较 on three of
    them puts them side by side, the rows where they differ marked."""
    user, probe = session.user, session.probe
    choose_source(user, "2")
    wait_for("诗经 marked", lambda: marked_source(probe) == "诗经")
    user.click(GENERATE)
    lines = session.wait_for_names(20)
    expect_book_lines(lines, "诗经")

    def keep_line():
        return probe.main_window()["title"].partition(TITLE + " — ")[2]

    # The caret on the first name (the header, line 0, is short and never wraps; the names' lines
    # with their verses may), then from there to the end.
    user.click(LIST)
    user.key("ctrl+Home", "Down")
    user.key("ctrl+k")
    wait_for("the keep's line in the title", lambda: keep_line() == "候选名单：加入 1 个", timeout=20)
    user.key("ctrl+shift+End")
    user.key("ctrl+k")
    wait_for("the second keep's line", lambda: keep_line() == "候选名单：加入 19 个，1 个已在名单里", timeout=20)
    kept = lines

    user.close_window(LIST)
    session.expect_ended("alt+F4")
    session.start()
    user.click(LIST)
    user.key("ctrl+l")
    dialog = wait_for("候选名单 owned by the main window",
                      lambda: (lambda d: d if d and d["title"] == SHORTLIST_TITLE else None)(probe.dialog()), timeout=20)
    hwnd = dialog["hwnd"]
    check(dialog["focus_id"] == SHORTLIST_LIST, f"the focus is on {dialog['focus_id']}, not the list")
    left, top, right, bottom = probe.dialog_controls(hwnd)[SHORTLIST_LIST]["rect"]
    check(right - left > 0 and bottom - top > 0, "the list has no room")
    # Keys go where the pointer is, with no window manager: into the list, below its headings.
    xdotool("mousemove", "--sync", str((left + right) // 2), str(bottom - 10))
    before = probe.clipboard()
    user.key("ctrl+a", "ctrl+c")
    copied = wait_for("the rows on the clipboard", lambda: (lambda c: c if c != before and c else None)(probe.clipboard()),
                      timeout=20)
    rows = copied.split("\r\n")
    check(rows[0] == SHORTLIST_COLUMNS, f"the heading row is {rows[0]!r}")
    check(rows[-1] == "" and len(rows) == len(kept) + 2, f"{len(rows) - 2} rows copied, not {len(kept)}")
    for line, row in zip(kept, rows[1:-1]):
        name, _, verse = line.partition("\t")
        cells = row.split("\t")
        check(cells[0] == name and cells[-1] == verse, f"the row {row!r} is not {line!r} with its verse")

    # The first three selected, then 比较 by its access key.
    user.key("Home", "shift+Down", "shift+Down")
    user.key("alt+b")
    comparison = wait_for("the comparison owned by 候选名单",
                          lambda: (lambda d: d if d and d["title"] == COMPARISON_TITLE else None)(probe.dialog(hwnd)),
                          timeout=20)
    left, top, right, bottom = probe.dialog_controls(comparison["hwnd"])[COMPARISON_LIST]["rect"]
    xdotool("mousemove", "--sync", str((left + right) // 2), str(bottom - 10))
    before = probe.clipboard()
    user.key("ctrl+c")
    table = wait_for("the comparison on the clipboard",
                     lambda: (lambda c: c if c != before and c else None)(probe.clipboard()), timeout=20).split("\r\n")
    names = [line.partition("\t")[0] for line in kept[:3]]
    check(table[0] == "\t".join(["项目", *names, "不同"]), f"the comparison's heading is {table[0]!r}")
    check(table[1] == "\t".join(["姓名", *names, "不同"]), f"the names' row is {table[1]!r}")
    labels = [row.split("\t")[0] for row in table[1:] if row]
    for label in ("拼音", "第 1 字", "五格", "数理", "三才", "声调", "谐音", "多音"):
        check(label in labels, f"the comparison has no row {label}")
    user.key("Escape")
    wait_for("the comparison gone", lambda: not probe.alive(comparison["hwnd"]))
    xdotool("mousemove", "--sync", str((left + right) // 2), str(bottom - 10))
    user.key("Escape")
    wait_for("候选名单 gone after Esc", lambda: not probe.alive(hwnd))
    user.close_window(LIST)
    session.expect_ended("alt+F4")


BIRTH_TITLE = "生辰八字"
# The birth dialog's controls.
(BIRTH_DATE, BIRTH_TIME, HOUR_UNKNOWN, BEIJING_CLOCK, OTHER_OFFSET, UTC_OFFSET, TRUE_SOLAR, PLACES, LONGITUDE,
 ZI_AT_23, ZI_AT_MIDNIGHT, REPEATED_QUESTION, EARLIER_HOUR, LATER_HOUR, BIRTH_MESSAGE) = range(1401, 1416)
CHART_CELLS = 1430  # + 4 * row (天干, 地支, 藏干, 纳音) + pillar
FAVOURED_FIRST = 1480  # 起名偏重五行's check boxes, 金 木 水 火 土
SUPPLY_LACKING = 1485  # 按八字补缺
WS_VISIBLE = 0x10000000


def scenario_birth(session, tables):
    """The birth dialog from Ctrl+B: a date and a time typed, the chart shown as they are typed;
    an impossible date named in the dialog, which stays open with nothing stored; Enter stores the
    birth, and 名字详情 (Ctrl+D) then reads its lines; a repeated hour asked and its answer stored;
    按八字补缺 ticking what a chart lacks, and the names made then bringing it."""
    user, probe = session.user, session.probe
    user.click(GENERATE)
    names = session.wait_for_names(20)

    def open_dialog():
        user.point_at(LIST)
        user.key("ctrl+b")
        dialog = wait_for("the birth dialog owned by the main window", probe.dialog)
        check(dialog["title"] == BIRTH_TITLE, f"dialog {dialog['title']!r}")
        return dialog["hwnd"]

    def fields(hwnd):
        return probe.dialog_controls(hwnd)

    def click(hwnd, ident):
        left, top, right, bottom = fields(hwnd)[ident]["rect"]
        xdotool("mousemove", "--sync", str((left + right) // 2), str((top + bottom) // 2), "click", "1")

    def replace(hwnd, ident, text):
        click(hwnd, ident)
        xdotool("key", "ctrl+End", "ctrl+shift+Home", "BackSpace")
        xdotool("type", "--delay", "15", "--", text)
        wait_for(f"the box to read {text!r}", lambda: fields(hwnd)[ident]["text"] == text, timeout=5)

    def stems(hwnd):
        shown = fields(hwnd)
        return " ".join(shown[CHART_CELLS + pillar]["text"] for pillar in range(4))

    def stored():
        return {name: probe.registry(name) for name in ("BirthMoment", "BirthUtcOffset", "BirthLongitude", "ZiHourRule")}

    hwnd = open_dialog()
    check(fields(hwnd)[BEIJING_CLOCK]["check"] == 1, "北京时间 is not the default")
    check(fields(hwnd)[ZI_AT_23]["check"] == 1, "23 点换日 is not the default")
    replace(hwnd, BIRTH_DATE, "1990-02-04")
    replace(hwnd, BIRTH_TIME, "11:30")
    wait_for("the chart of 1990-02-04 11:30", lambda: stems(hwnd) == "庚 戊 庚 壬", timeout=5)

    # Before 立春 (10:14) the year and month are the old ones, as soon as the time reads so.
    replace(hwnd, BIRTH_TIME, "10:00")
    wait_for("the chart of 10:00", lambda: stems(hwnd) == "己 丁 庚 辛", timeout=5)
    replace(hwnd, BIRTH_TIME, "11:30")

    replace(hwnd, BIRTH_DATE, "2023-02-29")
    wait_for("the impossible date named", lambda: fields(hwnd)[BIRTH_MESSAGE]["text"] != "", timeout=5)
    check(stems(hwnd) == "   ", f"a chart for an impossible date: {stems(hwnd)!r}")
    user.key("Return")
    # The next input reaches the box only after Enter has been handled: the dialog is still there.
    replace(hwnd, BIRTH_DATE, "1990-02-04")
    check(probe.alive(hwnd), "Enter on an impossible date closed the dialog")
    check(all(value is None for value in stored().values()), f"an impossible date stored {stored()}")
    wait_for("the chart back", lambda: stems(hwnd) == "庚 戊 庚 壬", timeout=5)
    user.key("Return")
    wait_for("the dialog gone after Enter", lambda: not probe.alive(hwnd))
    expected = {"BirthMoment": "1990-02-04 11:30", "BirthUtcOffset": "", "BirthLongitude": "", "ZiHourRule": 0}
    check(stored() == expected, f"stored {stored()}")

    # The report on the list's first name tells of the birth.
    user.click(LIST)
    user.key("ctrl+Home", "Down")
    user.key("ctrl+d")
    dialog = wait_for("the report dialog", probe.dialog)
    check(dialog["title"] == REPORT_TITLE, f"dialog {dialog['title']!r}")
    report = lambda: probe.dialog_controls(dialog["hwnd"])[REPORT_TEXT]["text"].split("\r\n")
    wait_for("the first name's report", lambda: report()[0] == "姓名：" + names[0], timeout=20)
    lines = report()
    for line in ("八字：庚午 戊寅 庚子 壬午", "日主：庚（金）", "五行：金 2，木 1，水 2，火 2，土 1；缺：无"):
        check(line in lines, f"no line {line!r} in the report: {lines}")
    check(any(line.startswith("农历：庚午年正月初九") for line in lines), f"no 农历 line in {lines}")
    check(any(line.startswith("生辰：") for line in lines), f"no 生辰 line in {lines}")
    user.key("Escape")
    wait_for("the report gone after Esc", lambda: not probe.alive(dialog["hwnd"]))

    # The clock stood at 01:30 twice on 1991-09-15: asked, and the answer stored.
    hwnd = open_dialog()
    check(fields(hwnd)[BIRTH_DATE]["text"] == "1990-02-04", "the stored date is not shown")
    check(not fields(hwnd)[EARLIER_HOUR]["style"] & WS_VISIBLE, "the repeated hour's question shows for 11:30")
    replace(hwnd, BIRTH_DATE, "1991-09-15")
    replace(hwnd, BIRTH_TIME, "01:30")
    wait_for("the repeated hour's question", lambda: fields(hwnd)[EARLIER_HOUR]["style"] & WS_VISIBLE, timeout=5)
    user.key("Return")
    # As above: the click is handled after Enter, so the dialog that takes it is still open.
    click(hwnd, LATER_HOUR)
    wait_for("the later hour checked", lambda: fields(hwnd)[LATER_HOUR]["check"] == 1, timeout=5)
    check(probe.registry("BirthMoment") == "1990-02-04 11:30", f"stored without an answer: {stored()}")
    wait_for("the chart with the answer", lambda: stems(hwnd) != "   ", timeout=5)
    click(hwnd, BIRTH_TIME)
    user.key("Return")
    wait_for("the dialog gone after Enter", lambda: not probe.alive(hwnd))
    check(probe.registry("BirthMoment") == "1991-09-15 01:30 +08:00", f"stored {stored()}")

    # 起名偏重五行: 1988-06-15 13:30 (戊辰 戊午 辛丑 甲午) lacks 水; 按八字补缺 ticks it alone, Enter
    # stores it, and each name of the next batch brings 水, as 名字详情 reads its 名字五行 line.
    hwnd = open_dialog()
    replace(hwnd, BIRTH_DATE, "1988-06-15")
    replace(hwnd, BIRTH_TIME, "13:30")
    wait_for("the chart of 1988-06-15 13:30", lambda: stems(hwnd) == "戊 戊 辛 甲", timeout=5)
    click(hwnd, SUPPLY_LACKING)
    wait_for("水 ticked", lambda: fields(hwnd)[FAVOURED_FIRST + 2]["check"] == 1, timeout=5)
    ticks = [fields(hwnd)[FAVOURED_FIRST + element]["check"] for element in range(5)]
    check(ticks == [0, 0, 1, 0, 0], f"按八字补缺 ticked {ticks}")
    user.key("Return")
    wait_for("the dialog gone after Enter", lambda: not probe.alive(hwnd))
    check(probe.registry("FavouredElements") == 4, f"FavouredElements {probe.registry('FavouredElements')!r}")
    user.click(CLEAR)
    wait_for("the list cleared", lambda: session.list_names() == [], timeout=10)
    user.click(GENERATE)
    favoured = session.wait_for_names(20)
    user.click(LIST)
    user.key("ctrl+Home")
    for name in favoured[:3]:
        user.key("Down")
        user.key("ctrl+d")
        dialog = wait_for("the report dialog", probe.dialog)
        report = lambda: probe.dialog_controls(dialog["hwnd"])[REPORT_TEXT]["text"].split("\r\n")
        wait_for(f"the report on {name}", lambda: report()[0] == "姓名：" + name, timeout=20)
        line = next((line for line in report() if line.startswith("名字五行：")), "")
        check(" 水（" in line and line.endswith("；补：水"), f"{name}: {line!r}")
        user.key("Escape")
        wait_for("the report gone after Esc", lambda: not probe.alive(dialog["hwnd"]))
    hwnd = open_dialog()
    check(fields(hwnd)[FAVOURED_FIRST + 2]["check"] == 1, "the stored 水 is not ticked")
    user.key("Escape")
    wait_for("the dialog gone after Esc", lambda: not probe.alive(hwnd))

    # Esc stores nothing.
    hwnd = open_dialog()
    replace(hwnd, BIRTH_DATE, "2000-01-01")
    user.key("Escape")
    wait_for("the dialog gone after Esc", lambda: not probe.alive(hwnd))
    check(probe.registry("BirthMoment") == "1988-06-15 13:30", f"Esc stored {stored()}")
    check(session.program.poll() is None, "Esc in the dialog ended the program")
    user.close_window(LIST)
    session.expect_ended("alt+F4")


SCENARIOS = {
    "birth": scenario_birth,
    "name-report": scenario_name_report,
    "choices": scenario_choices,
    "code-page": scenario_code_page,
    "start-and-close": scenario_start_and_close,
    "generate": scenario_generate,
    "clear-and-copy": scenario_clear_and_copy,
    "options-persist": scenario_options_persist,
    "source-persist": scenario_source_persist,
    "list-in-view": scenario_list_in_view,
    "long-batch": scenario_long_batch,
    "keyboard": scenario_keyboard,
    "save": scenario_save,
    "placement": scenario_placement,
    "shortlist": scenario_shortlist,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    parser.add_argument("--wine-exec", required=True)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--tables", required=True, help="the source file of the name tables")
    parser.add_argument("--code-page", type=int, default=936,
                        help="the ANSI code page the locale of TOVIRA_LC_ALL gives (code-page scenario)")
    parser.add_argument("--hang-after", type=int, default=240, help="seconds before a stuck run gives up")
    options = parser.parse_args()

    for tool in ("xdotool", "xclip"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            print(f"SKIP: {tool} is not installed (scripts/setup installs it)")
            return 0
    if not os.environ.get("DISPLAY"):
        print("FAIL: no DISPLAY (CTest runs each scenario under scripts/with-display)")
        return 1
    tables = load_tables(options.tables)
    # A hang shows where it hangs and still cleans up, before CTest's own time limit.
    def give_up(*_):
        faulthandler.dump_traceback()
        raise Failure(f"stuck for {options.hang_after:.0f} s")
    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(int(options.hang_after))
    started = time.monotonic()
    try:
        session = Session(options)
    except Failure as failure:
        print(f"FAIL {options.scenario}: {failure}")
        return 1
    try:
        SCENARIOS[options.scenario](session, tables)
    except Failure as failure:
        print(f"FAIL {options.scenario}: {failure}")
        return 1
    finally:
        session.close()
    print(f"ok {options.scenario} ({time.monotonic() - started:.1f} s)")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    sys.exit(main())
