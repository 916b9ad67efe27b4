#!/usr/bin/env python3
"""Draws the timing diagrams of the help page as SVG: the capacitor voltage
between 1/3 and 2/3 of the supply and the output against time, for the
monostable and the astable circuit. Writes them into the given folder.
    python3 tools/help-drawings.py docs/pictures
"""
import math
import sys
from pathlib import Path

WIDTH = 680
LEFT = 150           # room for the row names
RIGHT = WIDTH - 20
INK = "#1a1a1a"
GRID = "#808080"
CURVE = "#0030c0"
OUTPUT = "#007000"


def header(height, title):
    return [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" '
        f'viewBox="0 0 {WIDTH} {height}" font-family="DejaVu Sans, Arial, sans-serif" font-size="14">',
        f"<title>{title}</title>",
        f'<rect width="{WIDTH}" height="{height}" fill="#ffffff"/>',
    ]


def text(x, y, words, anchor="start", size=14, weight="normal"):
    return (f'<text x="{x:.1f}" y="{y:.1f}" fill="{INK}" text-anchor="{anchor}" font-size="{size}" '
            f'font-weight="{weight}">{words}</text>')


def line(x1, y1, x2, y2, colour=INK, width=1.0, dash=None):
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return (f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{colour}" '
            f'stroke-width="{width}"{extra}/>')


def polyline(points, colour, width=2.5):
    coords = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    return f'<polyline points="{coords}" fill="none" stroke="{colour}" stroke-width="{width}" stroke-linejoin="round"/>'


def span(x1, x2, y, label):
    """A double arrow from x1 to x2 with its label above; heads drawn as
    triangles, which every viewer shows."""
    head = 7
    return [
        line(x1, y, x2, y, INK, 1.2),
        f'<path d="M{x1:.1f},{y:.1f} l{head},-4 v8 z M{x2:.1f},{y:.1f} l-{head},-4 v8 z" fill="{INK}"/>',
        text((x1 + x2) / 2, y - 6, label, "middle"),
    ]


class Row:
    """A band of the diagram: its name on the left, 0 V at the bottom, the supply at the top."""

    def __init__(self, top, height, name, unit_lines):
        self.top, self.height = top, height
        self.name, self.unit_lines = name, unit_lines

    def y(self, fraction):
        return self.top + self.height * (1 - fraction)

    def frame(self):
        parts = [line(LEFT, self.y(0), RIGHT, self.y(0), GRID), line(LEFT, self.y(0), LEFT, self.top - 6, GRID)]
        for i, words in enumerate(self.name):
            parts.append(text(12, self.top + self.height / 2 + 5 + (i - (len(self.name) - 1) / 2) * 17,
                              words, weight="bold" if i == 0 else "normal"))
        for fraction, label in self.unit_lines:
            parts.append(text(LEFT - 6, self.y(fraction) + 5, label, "end", 13))
            if 0 < fraction < 1:
                parts.append(line(LEFT, self.y(fraction), RIGHT, self.y(fraction), GRID, 1, "5 4"))
        return parts


def charge(v0, target, t, tau):
    return target + (v0 - target) * math.exp(-t / tau)


def monostable(folder):
    height = 400
    parts = header(height, "Monostable: trigger, capacitor voltage and output against time")
    trigger = Row(40, 50, ["Trigger", "pin 2"], [(0, "0 V"), (1, "+VS")])
    capacitor = Row(140, 130, ["Capacitor", "voltage", "pins 6 and 7"],
                    [(0, "0 V"), (1 / 3, "⅓ VS"), (2 / 3, "⅔ VS"), (1, "+VS")])
    output = Row(300, 50, ["Output", "pin 3"], [(0, "0 V"), (1, "+VS")])
    for row in (trigger, capacitor, output):
        parts += row.frame()

    scale = 150.0                 # pixels per R·C
    t0 = LEFT + 60                # the trigger pulse
    period = math.log(3) * scale  # 1.0986 R·C up to 2/3 VS
    end = t0 + period

    parts.append(polyline([(LEFT, trigger.y(1)), (t0, trigger.y(1)), (t0, trigger.y(0)), (t0 + 14, trigger.y(0)),
                           (t0 + 14, trigger.y(1)), (RIGHT, trigger.y(1))], INK))
    points = [(LEFT, capacitor.y(0)), (t0, capacitor.y(0))]
    steps = 60
    for i in range(1, steps + 1):
        t = period * i / steps
        points.append((t0 + t, capacitor.y(charge(0, 1, t / scale, 1))))
    points += [(end + 3, capacitor.y(0)), (RIGHT, capacitor.y(0))]
    parts.append(polyline(points, CURVE))
    parts.append(polyline([(LEFT, output.y(0)), (t0, output.y(0)), (t0, output.y(1)), (end, output.y(1)),
                           (end, output.y(0)), (RIGHT, output.y(0))], OUTPUT))

    for x in (t0, end):
        parts.append(line(x, trigger.top - 8, x, output.y(0) + 10, GRID, 1, "2 3"))
    parts += span(t0, end, output.y(0) + 38, "T = 1.1 · R · C")
    parts.append(text(end + 8, capacitor.y(2 / 3) - 8, "reaches ⅔ VS: output low, C discharged", size=13))
    parts.append(text(t0 + 40, capacitor.y(0.1) - 4, "C charges through R", size=13))
    parts.append(text(t0 + 20, trigger.y(0) + 4, "trigger pulse", size=13))
    parts.append(text(RIGHT, height - 8, "time →", "end", 13))
    parts.append("</svg>")
    (folder / "monostable-timing.svg").write_text("\n".join(parts) + "\n", encoding="utf-8")


def astable(folder):
    height = 375
    parts = header(height, "Astable: capacitor voltage and output against time")
    capacitor = Row(40, 150, ["Capacitor", "voltage", "pins 2 and 6"],
                    [(0, "0 V"), (1 / 3, "⅓ VS"), (2 / 3, "⅔ VS"), (1, "+VS")])
    output = Row(230, 50, ["Output", "pin 3"], [(0, "0 V"), (1, "+VS")])
    for row in (capacitor, output):
        parts += row.frame()

    # Standard circuit with R1 = R2 = R: mark through 2R, space through R.
    scale = 80.0                   # pixels per R·C
    mark = 2 * math.log(2) * scale
    space = math.log(2) * scale
    x = LEFT + 10
    curve = [(LEFT, capacitor.y(1 / 3)), (x, capacitor.y(1 / 3))]
    out = [(LEFT, output.y(1)), (x, output.y(1))]
    edges = [x]
    while x + mark + space < RIGHT - 10:
        for i in range(1, 41):
            t = mark * i / 40
            curve.append((x + t, capacitor.y(charge(1 / 3, 1, t / scale, 2))))
        x += mark
        edges.append(x)
        for i in range(1, 41):
            t = space * i / 40
            curve.append((x + t, capacitor.y(charge(2 / 3, 0, t / scale, 1))))
        out += [(x, output.y(1)), (x, output.y(0)), (x + space, output.y(0)), (x + space, output.y(1))]
        x += space
        edges.append(x)
    # The next mark begins where the drawing ends.
    rest = min(RIGHT - 10 - x, 0.8 * mark)
    for i in range(1, 21):
        t = rest * i / 20
        curve.append((x + t, capacitor.y(charge(1 / 3, 1, t / scale, 2))))
    out.append((x + rest, output.y(1)))
    parts.append(polyline(curve, CURVE))
    parts.append(polyline(out, OUTPUT))
    for edge in edges:
        parts.append(line(edge, capacitor.top - 8, edge, output.y(0) + 8, GRID, 1, "2 3"))
    first = edges[0]
    parts += span(first, first + mark, output.y(0) + 26, "Tm")
    parts += span(first + mark, first + mark + space, output.y(0) + 26, "Ts")
    parts += span(edges[2], edges[4], capacitor.top - 14, "T = Tm + Ts")
    parts.append(text(first + mark / 2, capacitor.y(0.8), "C charges through R₁ and R₂", "middle", 12))
    parts.append(text(first + mark + space / 2, capacitor.y(0.12), "discharges through R₂", "middle", 12))
    parts.append(text(LEFT, height - 36, "Tm = 0.7 · (R₁ + R₂) · C", size=14))
    parts.append(text(LEFT + 240, height - 36, "Ts = 0.7 · R₂ · C", size=14))
    parts.append(text(RIGHT, height - 8, "time →  (standard circuit, drawn with R₁ = R₂)", "end", 13))
    parts.append("</svg>")
    (folder / "astable-timing.svg").write_text("\n".join(parts) + "\n", encoding="utf-8")


if __name__ == "__main__":
    out = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    out.mkdir(parents=True, exist_ok=True)
    monostable(out)
    astable(out)
