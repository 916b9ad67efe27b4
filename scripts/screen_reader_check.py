#!/usr/bin/env python3
"""Drives Kelvarin by keyboard under Orca, as a blind student would, and
checks what Orca says: its debug log records every "SPEECH OUTPUT" even
where no speech engine is installed.

Run by scripts/check-screen-reader.sh inside a virtual display and a D-Bus
session of its own. Arguments: the program, the folder for Orca's log and
settings. Every step waits on the log, within a bounded time."""

import os
import re
import subprocess
import sys
import time

PROGRAM, WORK = sys.argv[1], sys.argv[2]
# The language of the walk, Orca's and the program's alike: "en" walks every
# window, "de" the checks of what is read back, typed and told.
LANGUAGE = sys.argv[3] if len(sys.argv) > 3 else "en"
LOG = os.path.join(WORK, "orca-debug.out")

# What each language's walk types and hears.
PHRASES = {
    "en": {
        "environment": {"LANGUAGE": "en", "LANG": "C.UTF-8"},
        "on": "Screen reader on",
        "main": "Kelvarin",
        "astable button": "Astable",
        "astable": "Astable circuits",
        "capacitance": "Capacitance",
        "c 10": "10 selected.",
        "c 1": "1 selected.",
        "not a number": "1.5x",
        "invalid": "is an invalid float",
        "unit taken": "Capacitance C: 100 nanofarads",
        "ctrl 3": "Time scale: Slow motion 1/100",
        "waveforms": "Waveforms",
        "paused": "Paused: the picture stands while the circuit runs on",
        "pause key": "alt+p",
        "tolerances": "Tolerances of real parts",
        "resistors key": "alt+r",
        "resistors": "Resistors: combo box",
        "r 10": "Resistors ±10",
        "read-out": "of such circuits give f between",
        "measured": "6.8",
        "placed": "Your measurement f = 6.80 hertz lies within the central 95 percent",
    },
    "de": {
        "environment": {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"},
        "on": "Bildschirmleser an",
        "main": "Kelvarin",
        "astable button": "Astabil",
        "astable": "Astabile Schaltungen",
        "capacitance": "Kapazität",
        "c 10": "10 ausgewählt.",
        "c 1": "1 ausgewählt.",
        "not a number": "1,5x",
        "invalid": "ist keine gültige",
        "unit taken": "Kapazität C: 100 Nanofarad",
        "ctrl 3": "Zeitmaßstab: Zeitlupe 1/100",
        "waveforms": "Signalverläufe",
        "paused": "Standbild: Das Bild steht, während die Schaltung weiterläuft",
        "pause key": "alt+s",
        "tolerances": "Toleranzen realer Bauteile",
        "resistors key": "alt+w",
        "resistors": "Widerstände: combo box",
        "r 10": "Widerstände ±10",
        "read-out": "solcher Schaltungen ergeben f zwischen",
        "measured": "680",
        "placed": "Ihre Messung f = 680 Hertz liegt in den mittleren 95 Prozent",
    },
}
P = PHRASES[LANGUAGE]
# A line is quoted and followed by its voice, in braces, or in a list of
# them where Orca speaks what is on screen (flat review).
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?\[?\{|$)", re.MULTILINE)

faults = []
processes = []

# Orca unchanged, but with its debug log written line by line (Orca leaves it
# block-buffered, so the steps could not wait on it), and started even where
# another Orca runs for this user: that one reads another session and another
# display, but Orca would refuse to start beside it.
ORCA = r"""
import builtins, sys
log = sys.argv[1]
plain_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "--debug-file", log]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with plain_open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), launcher)
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
"""


def start(command, **kwargs):
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    processes.append(process)
    return process


def spoken():
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            return SPEECH.findall(log.read())
    except FileNotFoundError:
        return []


class Step:
    """What Orca says from now on."""

    def __init__(self, title):
        self.title = title
        self.mark = len(spoken())

    def said(self):
        return spoken()[self.mark:]

    def expect(self, phrases, timeout=10.0, last_try=True):
        end = time.monotonic() + timeout
        while True:
            text = " | ".join(self.said())
            missing = [p for p in phrases if p not in text]
            if not missing:
                print(f"ok   {self.title}: {text}", flush=True)
                return True
            if time.monotonic() > end:
                verdict = "FAIL" if last_try else "again"
                if last_try:
                    faults.append(self.title)
                print(f"{verdict} {self.title}: missing {missing}; Orca said: {text or '(nothing)'}", flush=True)
                return False
            time.sleep(0.1)


def nothing_false(step, phrases):
    """Fails the step if Orca said any of the phrases since it began."""
    text = " | ".join(step.said())
    heard = [p for p in phrases if p in text]
    if heard:
        faults.append(step.title)
        print(f"FAIL {step.title}: heard {heard}; Orca said: {text}", flush=True)
        return False
    return True


def keys(*names, pause=0.25):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        time.sleep(pause)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)
    time.sleep(0.3)


def to_button(name, key):
    """Moves the focus in the main window to a circuit's button, wherever it
    was: the buttons take it in the order Bistable, Monostable, Astable."""
    for attempt in range(6):
        step = Step(f"{key} reaches the {name} button")
        keys(key)
        if step.expect([f"{name} push button"], timeout=5, last_try=attempt == 5):
            return True
    return False


def open_circuit(name, key, first_words):
    """Moves to a circuit's button, pushes it, and hears its window open on
    the control that takes the focus first."""
    if not to_button(name, key):
        return False
    step = Step(f"{name.lower()} window opens on {first_words[-1]}")
    keys("space")
    step.expect(first_words, timeout=15)
    return True


def window_id(title, timeout=15.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    return None



def field_checks():
    """From the astable window's C field, just opened: what is typed is read
    back whole, by Tab and Shift+Tab and after the error report; a unit typed
    is told as taken; a time scale key is told. Leaves the window open, its
    fields filled and the scale real time."""
    step = Step("C = 10 is read back whole by Shift+Tab")
    typed("10")
    keys("Tab")
    time.sleep(0.5)
    keys("shift+Tab")
    step.expect([P["c 10"]])
    nothing_false(step, [P["c 1"]])

    step = Step("a text that is no number in R1 is reported")
    keys("Tab")
    typed(P["not a number"])
    keys("Tab")
    typed("10")
    keys("Return")
    step.expect([P["invalid"]])
    step = Step("after the report R1 has the focus and is heard whole")
    keys("Return")
    step.expect(["R₁", P["not a number"]])

    step = Step("a unit typed after the number is told as taken")
    keys("ctrl+a")
    typed("1")
    keys("shift+Tab")
    keys("ctrl+a")
    typed("100n")
    keys("Tab")
    step.expect([P["unit taken"]])

    step = Step("Ctrl+3 tells the new time scale")
    keys("ctrl+3")
    step.expect([P["ctrl 3"]])
    keys("ctrl+1")


def calculate_astable():
    """C 10 µF, R1 1 kΩ, R2 10 kΩ typed from the C field, then Enter."""
    typed("10")
    keys("Tab")
    typed("1")
    keys("Tab")
    typed("10")
    keys("Return")

def tolerance_checks(circuit):
    """From a circuit window after a calculation: F7 opens the Tolerances
    window; a choice changed is heard with the new read-out, the read-out is
    read as its own line, and a measurement typed is placed. Escape returns
    to the circuit."""
    step = Step("F7 shows the Tolerances window on its first choice")
    keys("F7")
    step.expect([P["tolerances"], P["resistors"]], timeout=15)
    time.sleep(1)
    step = Step("a resistor tolerance chosen is heard with the new read-out")
    keys(P["resistors key"])
    time.sleep(0.5)
    keys("Down")
    step.expect([P["r 10"], P["read-out"]])
    step = Step("the read-out is read where it stands")
    keys("alt+m")
    time.sleep(0.5)
    keys("shift+Tab")
    step.expect([P["read-out"]])
    step = Step("a measurement typed is placed in the spread")
    keys("Tab")
    time.sleep(0.5)
    typed(P["measured"])
    step.expect([P["placed"]])
    step = Step("Escape closes the Tolerances window")
    keys("Escape")
    step.expect([circuit])
    time.sleep(1)


def main():
    env = dict(os.environ, HOME=WORK, XDG_CONFIG_HOME=os.path.join(WORK, "config"),
               XDG_DATA_HOME=os.path.join(WORK, "data"), **P["environment"])
    env.pop("LC_ALL", None)
    env.pop("LC_MESSAGES", None)
    start(["openbox"], env=env)
    time.sleep(1)
    start(["/usr/bin/python3", "-c", ORCA, LOG], env=env)
    if not Step("Orca starts").expect([P["on"]], timeout=60):
        return 1

    qt = dict(env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
              NO_AT_BRIDGE="0")
    step = Step("main window opens")
    start([PROGRAM], env=qt, cwd=os.path.dirname(PROGRAM))
    main_window = window_id("Kelvarin")
    if not main_window:
        print("FAIL the main window did not show", flush=True)
        return 1
    subprocess.run(["xdotool", "windowactivate", "--sync", main_window])
    step.expect(["Kelvarin"], timeout=20)

    time.sleep(2)
    if LANGUAGE != "en":
        return walk_in_other_language()
    # The window manager may take a popup's first activation back at once;
    # a menu that closed before Orca read it is opened again, twice at most.
    # Down goes to the second item only in a menu that did open: in the main
    # window it would move the focus.
    for key, first, item in (("alt+c", "Exit", "Exit"), ("alt+s", "Bistable circuits", "Bistable circuits"),
                             ("alt+v", "Waveforms", "Waveforms"), ("alt+h", "Help", "About")):
        for attempt in range(3):
            step = Step(f"{key} opens its menu")
            keys(key)
            last_try = attempt == 2
            heard = step.expect([first], timeout=5, last_try=last_try and first == item)
            if heard and item != first:
                step = Step(f"{key}, Down reaches {item}")
                keys("Down")
                heard = step.expect([item], timeout=5, last_try=last_try)
            elif not heard and last_try and item != first:
                faults.append(f"{key}, Down reaches {item}")
            keys("Escape", "Escape")
            time.sleep(0.5)
            if heard:
                break
    time.sleep(0.5)

    if not open_circuit("Astable", "Tab", ["Astable circuits", "Capacitance"]):
        return 1
    field_checks()
    # Opened again, the window starts afresh, fields and notices.
    keys("Escape")
    time.sleep(1)
    step = Step("the astable window opens again on Capacitance")
    keys("space")
    step.expect(["Astable circuits", "Capacitance"], timeout=15)

    step = Step("Calculate says the results with their units in words")
    calculate_astable()
    step.expect(["147 milliseconds", "6.803 hertz", "52.38 percent"])
    # No field text is said on its own before the results.
    nothing_false(step, ["return  | 10 |", "return  | 1 | 0"])
    time.sleep(1)

    # Orca's flat review reads the whole window, results and explanations
    # that take no focus included: top of the window, then line by line.
    step = Step("flat review reads the window after a calculation")
    keys("KP_Subtract", pause=0.5)
    keys(*["KP_Home"] * 12, pause=0.15)
    keys(*["KP_Page_Up"] * 22, pause=0.2)
    keys("KP_Subtract", pause=0.5)
    step.expect(["Time period (T) 147 ms", "Duty cycle 52.38 %", "Components", "What the LEDs show",
                 "Capacitance unit", "LED, lit"])
    # The labels printed on the drawing are not read in among the texts.
    nothing_false(step, ["+VS", "10 nF"])

    step = Step("Alt+L says the last notice again")
    keys("alt+l")
    step.expect(["Time period T 147 milliseconds"])


    step = Step("reopened after a calculation, the window says nothing old")
    keys("Escape")
    time.sleep(1)
    keys("space")
    step.expect(["Astable circuits", "Alt+L says the last notice again", "Capacitance"], timeout=15)
    time.sleep(1.5)
    nothing_false(step, ["notification", "Mark time Tm", "147"])

    step = Step("Calculate again")
    calculate_astable()
    step.expect(["147 milliseconds"])

    step = Step("Start says Stop")
    keys("Tab", "Tab", "Tab")
    keys("space")
    step.expect(["Oscillator running. Stop"])
    time.sleep(2)
    step = Step("Stop says Start")
    keys("space")
    step.expect(["Oscillator stopped. Start"])

    # A context menu's items are said with their keys (from the Start
    # button: a field has a menu of its own).
    step = Step("the context menu says its items' keys")
    keys("Menu", pause=0.5)
    keys("Down", pause=0.5)
    # Down reaches the first item, or the second if the menu opened on the first.
    if not step.expect(["F8"], timeout=5, last_try=False):
        step.expect(["F7"], timeout=1)
    keys("Escape")
    time.sleep(0.5)

    # The Waveforms window of the run: Pause and Resume, a save, Escape.
    step = Step("F8 shows the Waveforms window")
    keys("F8")
    step.expect(["Waveforms"], timeout=15)
    time.sleep(1)
    step = Step("Pause and Resume are said")
    keys("alt+p")
    time.sleep(1)
    keys("alt+r")
    step.expect(["Paused", "Running"])
    step = Step("Alt+L in the Waveforms window says its last notice again")
    keys("alt+l")
    step.expect(["Running: the picture follows the circuit again"])
    step = Step("saving the data is confirmed")
    keys("alt+d")
    time.sleep(2)
    typed(os.path.join(WORK, "astable.csv"))
    keys("Return")
    step.expect(["Data saved as astable.csv"])
    step = Step("Escape closes the Waveforms window")
    keys("Escape")
    step.expect(["Astable circuits"])
    time.sleep(1)
    tolerance_checks("Astable circuits")

    step = Step("reopened after Start, the window does not say it runs")
    keys("space")
    time.sleep(1)
    keys("Escape")
    time.sleep(1)
    keys("space")
    step.expect(["Astable circuits", "Capacitance"], timeout=15)
    time.sleep(2)
    # What it said from its frame on, the Start and Stop before left out.
    said = " | ".join(step.said())
    opened = said[said.rfind("Astable circuits"):]
    if "Oscillator running" in opened or "notification" in opened:
        faults.append(step.title)
        print(f"FAIL {step.title}: Orca said: {opened}", flush=True)

    step = Step("Escape closes the astable window")
    keys("Escape")
    step.expect(["Kelvarin"])

    if not open_circuit("Monostable", "shift+Tab", ["Monostable circuits", "Capacitance"]):
        return 1

    step = Step("Alt+R without a Reset switch says so and types nothing")
    typed("100n")
    keys("alt+r")
    step.expect(["no Reset switch"])

    step = Step("units typed after the numbers: 100n and 1M give 110 ms")
    keys("Tab")
    typed("1M")
    keys("Return")
    step.expect(["Time period T 110 milliseconds"])

    step = Step("the Set switch starts a period and its end is said")
    keys("alt+s")
    step.expect(["Time period started", "Time period over"], timeout=10)

    keys("Escape")
    time.sleep(1)
    if not open_circuit("Bistable", "shift+Tab", ["Bistable circuit", "Close"]):
        return 1

    step = Step("SET and RESET are said")
    keys("alt+s")
    time.sleep(0.5)
    keys("alt+r")
    step.expect(["SET pushed: output high", "RESET pushed: output low"])
    keys("Escape")
    return 1 if faults else 0


def walk_in_other_language():
    """The checks of what is read back, typed and told, in the window's and
    Orca's other language."""
    if not open_circuit(P["astable button"], "Tab", [P["astable"], P["capacitance"]]):
        return 1
    field_checks()
    step = Step("F8 shows the Waveforms window")
    keys("F8")
    step.expect([P["waveforms"]], timeout=15)
    time.sleep(1)
    step = Step("Pause is said")
    keys(P["pause key"])
    step.expect([P["paused"]])
    step = Step("Alt+L in the Waveforms window says its last notice again")
    keys("alt+l")
    step.expect([P["paused"]])
    keys("Escape")
    time.sleep(1)
    # R1 has the focus: Enter calculates, which the Tolerances window needs.
    keys("Return")
    time.sleep(1)
    tolerance_checks(P["astable"])
    keys("Escape")
    return 1 if faults else 0


if __name__ == "__main__":
    try:
        result = main()
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
    print("screen reader check: " + ("all steps heard" if not result else f"{len(faults) or 1} steps failed"))
    sys.exit(result)
