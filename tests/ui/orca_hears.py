#!/usr/bin/env python3
"""What Orca says of the main window and its dialogs, key by key.

Run by run_with_orca.sh: starts the window program given as the first argument
(from a copy in a folder of its own, beside the help file, with no favourites
file), sends keys through the X server with xdotool and, after each, reads the
lines "SPEECH OUTPUT: '...'" Orca wrote to $TELVARO_ORCA_LOG, waiting until Orca
has been quiet for a moment. Each check names what must be heard, what must not,
and where Orca's point of focus must be afterwards. Prints every utterance;
exits 1 when a check failed.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")
LOCUS = re.compile(r"ORCA: Changing locusOfFocus from .* to (\[.*?\])\. Notify")
QUIET = 1.2        # seconds without a new utterance: Orca has finished
LONGEST = 12.0     # seconds one step may take at most

INPUT = "[text | 변환전의 값]"
# What Qt keeps in a document's text for frames, tables and pictures.
MARKERS = ["\ufdd0", "\ufdd1", "\ufffc", "\u2029"]


class Log:
    def __init__(self, path):
        self.path = path
        self.offset = 0

    def read_new(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
                self.offset = log.tell()
                return text
        except FileNotFoundError:
            return ""


class Session:
    def __init__(self, log):
        self.log = log
        self.failures = []
        self.locus = None

    def settle(self, first_wait=LONGEST, until=None):
        """The utterances since the last call, once Orca is quiet (and, given
        until, once an utterance holds it)."""
        said = []
        start = last = time.monotonic()
        while True:
            text = self.log.read_new()
            for line in text.splitlines():
                m = SPEECH.search(line)
                if m:
                    said.append(m.group(1).strip())
                    last = time.monotonic()
                m = LOCUS.search(line)
                if m:
                    self.locus = m.group(1)
            now = time.monotonic()
            heard = " | ".join(said)
            if until is not None and until not in heard and now - start < first_wait:
                time.sleep(0.05)
                continue
            if said and now - last >= QUIET:
                return said
            if not said and now - start >= (QUIET if until is None else first_wait):
                return said
            if now - start >= LONGEST + first_wait:
                return said
            time.sleep(0.05)

    def step(self, name, keys=(), typed=None, hear=(), once=(), not_hear=(), locus=INPUT,
             action=None, fresh=True):
        """Sends keys (or types text, or runs action), then checks what was
        heard: each of hear, each of once exactly once, none of not_hear, and
        Orca's point of focus."""
        if fresh:
            self.settle(first_wait=0)
        if action is not None:
            action()
        if typed is not None:
            xdotool("type", "--delay", "250", typed)
        for key in keys:
            chord(key)
        wanted = (list(hear) + list(once))[:1]
        said = self.settle(until=wanted[0] if wanted else None)
        heard = " | ".join(said)
        problems = []
        for text in hear:
            if text not in heard:
                problems.append("not heard: %r" % text)
        for text in once:
            count = heard.count(text)
            if count != 1:
                problems.append("heard %d times, not once: %r" % (count, text))
        for text in not_hear:
            if text in heard:
                problems.append("heard: %r" % text)
        if locus is not None and self.locus != locus:
            problems.append("Orca's focus is on %s, not %s" % (self.locus, locus))
        print("%-4s %s: %s" % ("ok" if not problems else "FAIL", name, heard), flush=True)
        for problem in problems:
            print("       " + problem, flush=True)
            self.failures.append("%s: %s" % (name, problem))
        return heard


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


MODIFIERS = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L"}


def chord(keys):
    """Presses a key with its modifiers one at a time: Qt 6.4 passes each key to
    the screen reader and waits for its answer, and keys sent together may reach
    the window out of order (an Alt released before the arrow opens the menu)."""
    *modifiers, key = keys.split("+")
    for modifier in modifiers:
        xdotool("keydown", MODIFIERS[modifier])
        time.sleep(0.25)
    xdotool("key", key)
    time.sleep(0.25)
    for modifier in reversed(modifiers):
        xdotool("keyup", MODIFIERS[modifier])
        time.sleep(0.25)


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="telvaro-heard.")
    copy = os.path.join(folder, "telvaro")
    shutil.copy(program, copy)
    help_file = os.path.join(os.path.dirname(program), "telvaro.hlp")
    if os.path.exists(help_file):
        shutil.copy(help_file, folder)
    session = Session(Log(os.environ["TELVARO_ORCA_LOG"]))
    session.settle(first_wait=0)
    session.log.offset = 0
    window = subprocess.Popen([copy])
    try:
        if os.environ.get("TELVARO_ORCA_ONLY") == "help":
            session.step("window shown", hear=["변환전의 값"], fresh=False)
        else:
            run_checks(session)
        help_checks(session)
    finally:
        window.terminate()
        try:
            window.wait(10)
        except subprocess.TimeoutExpired:
            window.kill()
        shutil.rmtree(folder, ignore_errors=True)
    if session.failures:
        print("%d check(s) failed" % len(session.failures))
        return 1
    return 0


def run_checks(s):
    s.step("window shown", hear=["변환전의 값"], fresh=False)
    s.step("type 25, Enter", typed="25", keys=["Return"], once=["= 25 nm"])
    s.step("source unit down", keys=["alt+Down"], once=["μm, = 25000 nm"])
    s.step("target unit down", keys=["alt+shift+Down"], once=["μm, = 25 μm"])
    s.step("swap", keys=["ctrl+r"], once=["= 25 μm"])
    s.step("finder", keys=["ctrl+f"], hear=["단위 찾기"], locus=None)
    s.step("finder query", typed="평", hear=[], locus=None)
    s.step("finder choice", keys=["Return"], once=["= 82.64463 m²"])
    s.step("swap", keys=["ctrl+r"], once=["= 7.5625 평"])
    s.step("every unit", keys=["ctrl+t"], hear=[], locus=None)
    s.step("every unit: next row", keys=["Down"], hear=[], locus=None)
    s.step("every unit: chosen", keys=["Return"], once=["= 0.002520822 정보"])
    s.step("to the measure buttons", keys=["Tab", "Tab", "Tab", "Tab"], hear=[], locus=None)
    s.step("measure button", keys=["space"], hear=["= "])
    s.step("target list", keys=["shift+Tab"], hear=["변환후의 단위", "nm"],
           locus="[list item | nm]")
    s.step("target list: next unit", keys=["Down"], once=["μm, = 0.025 μm"])
    s.step("source list", keys=["shift+Tab", "shift+Tab"], hear=["변환전의 단위", "nm"],
           locus="[list item | nm]")
    s.step("source list: next unit", keys=["Down"], once=["μm, = 25 μm"])
    s.step("last favourites button", keys=["shift+Tab", "shift+Tab", "shift+Tab"],
           hear=["푸쉬 단추"], locus=None)
    s.step("favourites button", keys=["space"], once=["= "])
    s.step("error", typed="abc", keys=["Return"],
           hear=["'abc' is not a valid floating point value"], locus="[push button | OK]")
    s.step("error closed", keys=["Return"], hear=["abc"])
    s.step("stale results", keys=["Tab"], hear=["이전 값 25의 결과입니다"],
           locus="[text | 변환후의 값]")
    s.step("input read whole", keys=["shift+Tab"], hear=["abc"])
    s.step("about box", keys=["alt+h", "Up", "Return"], hear=["Telvaro Version 1.20 beta II", "2000. 12. 2.", "아무런 보증 없이 제공됩니다"],
           locus="[push button | 확인]")
    s.step("about box closed", keys=["Return"], hear=["변환전의 값"])
    s.step("favourites dialog", keys=["alt+f", "Return"], hear=["자주 사용하는 도량형 선택"],
           locus="[push button | 확인]")
    s.step("favourites: measure list", keys=["Tab", "Tab"], hear=["도량형 목록", "길이"],
           locus="[list item | 길이]")
    s.step("favourites: next measure", keys=["Down"], hear=["면적"], locus="[list item | 면적]")
    s.step("favourites: to 선택", keys=["Tab", "Tab"], hear=["선택"], locus=None)
    s.step("favourites: added", keys=["space"], once=["면적, 선택된 도량형 1개"], locus=None)
    s.step("favourites: chosen list", keys=["shift+Tab"], hear=["선택된 도량형", "면적"],
           locus="[list item | 면적]")
    s.step("favourites: cancelled", keys=["Escape"], hear=["변환전의 값"])


def help_checks(s):
    s.step("help", keys=["F1"], hear=["Telvaro 도움말"], locus="[push button | 목차]")
    s.step("help: the document", keys=["Tab", "Tab"], hear=["도움말 내용 read only 문서", "목차"],
           not_hear=MARKERS,
           locus="[document frame | 도움말 내용]")
    s.step("help: next line", keys=["Down"], hear=["이 프로그램은"], not_hear=MARKERS,
           locus="[document frame | 도움말 내용]")
    s.step("help: next line", keys=["Down"], hear=["도량형 고르기"], not_hear=MARKERS,
           locus="[document frame | 도움말 내용]")
    s.step("help: next heading", keys=["h"], hear=["제목 2"], locus="[document frame | 도움말 내용]")
    s.step("help: next link", keys=["Tab"], hear=["링크"], locus="[document frame | 도움말 내용]")
    s.step("help: the link followed", keys=["Return"], hear=["이 프로그램은"],
           locus="[document frame | 도움말 내용]")
    s.step("help: the topic read on", keys=["Down"], hear=[], not_hear=["이 프로그램은"],
           locus="[document frame | 도움말 내용]")
    s.step("help closed", keys=["Escape"], hear=["변환전의 값"])

if __name__ == "__main__":
    sys.exit(main())
