#!/usr/bin/env python3
"""Walks Kelvarin's windows through the AT-SPI accessibility bus, as a screen
reader sees them, and fails on what would confuse one: a window that is not
announced as a window, an unnamed object, two unit boxes of one name, a field
without its label, an LED that does not tell its new state.

Run by scripts/check-accessibility.sh, which starts the program under Xvfb
with a D-Bus session and the accessibility bus. With --dump it also prints
each window's objects, counted by role."""

import subprocess
import sys
import time
from collections import Counter

import pyatspi

APP_NAME = "kelvarin"
CIRCUITS = [("Bistable", "Bistable circuit"), ("Monostable", "Monostable circuits"), ("Astable", "Astable circuits")]
# The one field that has no label on screen: the monostable window's clock.
UNLABELLED_FIELDS = {"Elapsed time"}
TOLERANCES = "Tolerances of real parts"

faults = []


def fault(text):
    faults.append(text)
    print("FAULT:", text, flush=True)


def wait_for(condition, timeout=10.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return condition()


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def walk(node, depth=0):
    yield node, depth
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def role(node):
    return node.getRoleName()


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def window_named(app, name):
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == name:
            return child
    return None


def press(app, window, name):
    for node, _ in walk(window):
        if node.name == name and role(node) == "push button":
            action = node.queryAction()
            for i in range(action.nActions):
                if action.getName(i) == "Press":
                    action.doAction(i)
                    return True
    fault(f"{window.name}: no button '{name}' that can be pressed")
    return False


def check_window(window, dump, circuit=True):
    title = window.name
    nodes = [node for node, _ in walk(window)]
    if role(window) not in ("frame", "window"):
        fault(f"window '{title}' has role {role(window)}")
    counts = Counter(role(node) for node in nodes[1:] if showing(node))
    if dump:
        print(f"\n{title} ({role(window)}): {sum(counts.values())} objects shown")
        for name, count in sorted(counts.items()):
            print(f"  {name}: {count}")
        for node, depth in walk(window):
            if node is window or showing(node):
                print("  " + "  " * depth + f"{role(node)} '{node.name}' ({node.description})")

    units = Counter()
    for node in nodes:
        if not showing(node):
            continue
        what = f"{title}: {role(node)}"
        # A table's corner cell, above its row headers, is Qt's and has no text.
        corner = role(node) == "panel" and node.parent is not None and role(node.parent) == "table"
        if not node.name.strip() and not corner:
            fault(f"{what} without a name")
        # The drawing (wires, dots, bodies) has no place in the tree.
        if circuit and node is not window and role(node) == "filler" and node.parent == window:
            fault(f"{what} '{node.name}': a drawn shape in the tree")
        if role(node) == "combo box":
            units[node.name] += 1
        if role(node) == "text" and not node.getState().contains(pyatspi.STATE_MULTI_LINE):
            labelled = [r for r in node.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            if not labelled and node.name not in UNLABELLED_FIELDS:
                fault(f"{what} '{node.name}' has no labelled-by relation")
    for name, count in units.items():
        if count > 1:
            fault(f"{title}: {count} unit boxes named '{name}'")
    return nodes


def fill(window, values):
    """Types each value into the field of that name, as a user would."""
    for name, value in values.items():
        field = next((node for node, _ in walk(window) if node.name == name and role(node) == "text"), None)
        if field is None:
            fault(f"{window.name}: no field '{name}'")
            return False
        field.queryEditableText().setTextContents(value)
    return True


def check_tolerances(app, window, dump):
    """The Tolerances window of the astable circuit after a calculation: F7
    on the circuit window, then the same walk as every window's."""
    if not (fill(window, {"Capacitance C, in microfarads": "10", "Resistance R₁, in kilohms": "1",
                         "Resistance R₂, in kilohms": "10"})
            and press(app, window, "Calculate")):
        return
    time.sleep(0.5)
    # F7, as the keyboard sends it to the focused circuit window.
    pyatspi.Registry.generateKeyboardEvent(0xFFC4, None, pyatspi.KEY_SYM)
    tolerances = wait_for(lambda: next((app.getChildAtIndex(i) for i in range(app.childCount)
                                        if app.getChildAtIndex(i) is not None
                                        and app.getChildAtIndex(i).name.startswith(TOLERANCES)
                                        and showing(app.getChildAtIndex(i))), None), 10)
    if tolerances is None:
        fault("F7 in the astable window opened no Tolerances window")
        return
    time.sleep(0.5)
    check_window(tolerances, dump, circuit=False)
    read_out = [node.name for node, _ in walk(tolerances) if "of such circuits give f between" in node.name]
    if not read_out:
        fault("the Tolerances window has no read-out for a screen reader")
    elif dump:
        print(f"  read-out: {read_out[0]}")


def leds(window):
    return {node.name for node, _ in walk(window) if node.name.startswith("LED") and showing(node) and "," in node.name}


def main():
    dump = "--dump" in sys.argv
    command = sys.argv[sys.argv.index("--") + 1:]
    program = subprocess.Popen(command)
    try:
        app = wait_for(lambda: find_app() or (program.poll() is not None and "ended"), 20)
        if app == "ended":
            # Gone before it showed a window (the virtual display not yet
            # taking clients, say): once more, so that only a repeatable
            # failure counts.
            print(f"the program ended at start-up (exit {program.returncode}); starting it once more", flush=True)
            program = subprocess.Popen(command)
            app = wait_for(find_app, 20)
        if app is None:
            print("FAULT: the program did not appear on the accessibility bus")
            return 1
        main_window = wait_for(lambda: window_named(app, "Kelvarin"))
        if main_window is None:
            fault("no main window 'Kelvarin'")
            return 1
        check_window(main_window, dump, circuit=False)

        for button, title in CIRCUITS:
            press(app, main_window, button)
            window = wait_for(lambda: (lambda w: w if w is not None and showing(w) else None)(window_named(app, title)))
            if window is None:
                fault(f"button {button} opened no window '{title}'")
                continue
            time.sleep(0.3)
            check_window(window, dump)
            if button == "Bistable":
                before = leds(window)
                press(app, window, "SET switch (Alt+S)")
                after = wait_for(lambda: (lambda now: now if now != before else None)(leds(window)), 3)
                if not after:
                    fault(f"{title}: the LED names did not change after SET ({sorted(before)})")
                elif dump:
                    print(f"  after SET: {sorted(before)} -> {sorted(after)}")
            if button == "Astable":
                check_tolerances(app, window, dump)
            press(app, window, "Close")
    finally:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    if faults:
        print(f"{len(faults)} accessibility faults")
        return 1
    print("accessibility tree: no faults")
    return 0


if __name__ == "__main__":
    sys.exit(main())
