#!/usr/bin/env python3
"""Records a sound server's monitor with the wall-clock time of each sample,
and checks a recording against the log of tools/soundcheck.cpp.

  sound_check.py record <source> <seconds> <out.npz>   (writes <out.npz>.ready at its first sound)
  sound_check.py tone <recording.npz> <log>     the frequency against the calculated
  sound_check.py clicks <recording.npz> <log>   a click with each switch of the output
  sound_check.py listen <recording.npz> <log>   a sweep heard as a pitch within 220 to 880 Hz
  sound_check.py stress <recording.npz> <log>   many changes: no cut into silence, no burst, the pitch after
"""
import os
import subprocess
import sys
import time

import numpy as np

RATE = 48000


def record(source, seconds, out):
    parec = subprocess.Popen(
        ["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=1",
         "--latency-msec=5", "-d", source], stdout=subprocess.PIPE)
    chunks, ends, arrivals = [], [], []
    total = 0
    stop = time.time() + seconds
    fd = parec.stdout.fileno()
    pending = b""
    while time.time() < stop:
        data = os.read(fd, 4096)
        now = time.time()
        if not data:
            break
        pending += data
        whole = len(pending) // 2 * 2
        if whole:
            chunks.append(np.frombuffer(pending[:whole], dtype="<i2"))
            pending = pending[whole:]
            total += whole // 2
            ends.append(total)
            arrivals.append(now)
            if len(ends) == 1:
                stop = now + seconds
                open(out + ".ready", "w").close()
    parec.terminate()
    parec.wait()
    samples = np.concatenate(chunks).astype(np.float64) / 32768.0 if chunks else np.zeros(0)
    ends = np.array(ends, dtype=np.float64)
    arrivals = np.array(arrivals)
    # A chunk arrives after its last sample was played, never before: the
    # earliest arrival against its samples gives the time of sample 0.
    start = float(np.min(arrivals - ends / RATE)) if len(ends) else 0.0
    np.savez(out, samples=samples, start=start)
    print(f"recorded {len(samples) / RATE:.2f} s from {source}")


def read_log(path):
    events = {}
    with open(path, encoding="utf-8") as log:
        for line in log:
            parts = line.split()
            events.setdefault(parts[0], []).append(parts[1:])
    return events


def load(path):
    data = np.load(path)
    return data["samples"], float(data["start"])


def crossings(x):
    """Rising and falling passes through the middle of the range, with a
    little hysteresis, in fractional samples."""
    low, high = x.min(), x.max()
    middle = (low + high) / 2
    margin = (high - low) / 20
    rising, falling = [], []
    above = x[0] > middle
    last_side = 0
    for i in range(1, len(x)):
        s = x[i]
        if (above and s < middle - margin) or (not above and s > middle + margin):
            j = i
            while j > last_side and ((x[j - 1] > middle) != above):
                j -= 1
            a, b = x[j - 1] - middle, x[j] - middle
            (falling if above else rising).append(j - 1 + a / (a - b))
            above = not above
        if (s > middle) == above:
            last_side = i
    return np.array(rising), np.array(falling)


def check_tone(recording, log):
    x, start = load(recording)
    events = read_log(log)
    calculated = float(events["calculated"][-1][2])
    began, ended = float(events["start"][0][0]), float(events["stop"][0][0])
    first = int((began - start + 0.5) * RATE)
    last = int((ended - start - 0.3) * RATE)
    segment = x[max(first, 0):min(last, len(x))]
    if len(segment) < RATE:
        sys.exit(f"FAIL: only {len(segment) / RATE:.2f} s of the tone recorded")
    peak = np.abs(segment).max()
    if peak < 0.05:
        sys.exit(f"FAIL: nothing heard (peak {peak:.4f} of full scale)")
    rising, falling = crossings(segment)
    measured = (len(rising) - 1) * RATE / (rising[-1] - rising[0])
    marks = [falling[falling > r][0] - r for r in rising if (falling > r).any()]
    duty = np.mean(marks) * measured / RATE
    # Aliases of a square that is not band-limited land between its harmonics.
    spectrum = np.abs(np.fft.rfft(segment[:32768] * np.blackman(min(32768, len(segment)))))
    hz = np.fft.rfftfreq(min(32768, len(segment)), 1 / RATE)
    harmonic = np.round(hz / calculated)
    between = (harmonic >= 1) & (np.abs(hz - harmonic * calculated) > 30) | (hz < calculated - 30) & (hz > 60)
    alias_db = 20 * np.log10(spectrum[between].max() / spectrum.max())
    error = measured / calculated - 1
    print(f"tone: recorded {measured:.2f} Hz, calculated {calculated:.2f} Hz ({error * 100:+.3f} %), "
          f"duty {duty * 100:.1f} %, peak {peak:.2f} of full scale, strongest between the harmonics {alias_db:.1f} dB")
    if abs(error) > 0.01:
        sys.exit("FAIL: the recorded frequency is more than 1 % off the calculated")
    if peak > 0.9:
        sys.exit("FAIL: the tone is not at a moderate level")
    if alias_db > -50:
        sys.exit("FAIL: sound between the harmonics: the square folds back")


def check_clicks(recording, log):
    x, start = load(recording)
    events = read_log(log)
    switches = np.array([float(e[0]) for e in events.get("switch", [])])
    began, ended = float(events["start"][0][0]), float(events["stop"][0][0])
    envelope = np.abs(x)
    peak = envelope.max()
    if peak < 0.05:
        sys.exit(f"FAIL: nothing heard (peak {peak:.4f} of full scale)")
    # A click is the loudest sample within 20 ms each side, and loud.
    window = int(0.02 * RATE)
    candidates = np.flatnonzero(envelope > 0.5 * peak)
    clicks = []
    for i in candidates:
        if envelope[i] == envelope[max(i - window, 0):i + window].max() and (not clicks or i - clicks[-1] > window):
            clicks.append(i)
    times = start + np.array(clicks) / RATE
    inside = times[(times > began) & (times < ended + 0.2)]
    # A click follows its switch: each switch takes the first click from
    # just before it (the monitor may run a little ahead of the wall clock).
    # The nearest click either side would take the one of the switch before
    # once the delay nears half a period, and call a late click early.
    def following(s):
        after = inside[inside >= s - 0.01]
        return after[0] - s if len(after) else 1.0
    offsets = np.array([following(s) for s in switches]) if len(inside) else np.array([1.0])
    per_second = (len(switches) - 1) / (switches[-1] - switches[0]) if len(switches) > 1 else 0
    print(f"clicks: {len(inside)} heard, {len(switches)} switches of the output ({per_second:.1f} a second); "
          f"click after its switch: {offsets.min() * 1000:.1f} to {offsets.max() * 1000:.1f} ms, "
          f"mean {offsets.mean() * 1000:.1f} ms")
    if abs(len(inside) - len(switches)) > 1:
        sys.exit("FAIL: not one click per switch")
    if np.abs(offsets).max() > 0.05:
        print("each click after its switch, ms:", " ".join(f"{o * 1000:.1f}" for o in offsets))
        print("between the switches, ms:", " ".join(f"{d * 1000:.1f}" for d in np.diff(switches)))
        sys.exit("FAIL: a click more than 50 ms from its LED")


def check_listen(recording, log):
    x, start = load(recording)
    events = read_log(log)
    began = float(events["listen"][0][0])
    said = " ".join(events["listen"][0][3:])
    ended = " ".join(events["listened"][0][1:])
    if not said.startswith("Listening to the trace") or ended != "End of the trace":
        sys.exit(f"FAIL: told \"{said}\" and \"{ended}\"")
    # Where it sounds, from the button on.
    first = max(int((began - start) * RATE), 0)
    loud = np.flatnonzero(np.abs(x[first:]) > 0.02)
    if len(loud) == 0:
        sys.exit("FAIL: nothing heard")
    heard = x[first + loud[0]:first + loud[-1]]
    seconds = len(heard) / RATE
    # The pitch of each 50 ms, from its strongest frequency below 1 kHz.
    window = int(0.05 * RATE)
    pitches = []
    for i in range(0, len(heard) - window, window):
        part = heard[i:i + window] * np.hanning(window)
        spectrum = np.abs(np.fft.rfft(part, 8 * window))
        hz = np.fft.rfftfreq(8 * window, 1 / RATE)
        band = (hz > 150) & (hz < 1000)
        pitches.append(hz[band][np.argmax(spectrum[band])])
    pitches = np.array(pitches)
    print(f"listen: {seconds:.2f} s heard, pitch {pitches.min():.0f} to {pitches.max():.0f} Hz, told "
          f"\"{said}\" and \"{ended}\"")
    if not 1.8 < seconds < 2.3:
        sys.exit("FAIL: the sweep does not last about two seconds")
    if pitches.min() < 215 or pitches.max() > 890 or pitches.max() - pitches.min() < 100:
        sys.exit("FAIL: the pitch does not follow the capacitor between 220 and 880 Hz")


# A step of the loudspeaker with its overshoot: nothing may be louder.
LOUDEST = 1.2 * 0.4


def check_stress(recording, log):
    x, start = load(recording)
    events = read_log(log)
    changes = events.get("change", [])
    began, steady, ended = float(events["start"][0][0]), float(events["steady"][0][0]), float(events["stop"][-1][0])
    first = max(int((began - start) * RATE), 0)
    heard = x[first:]
    if len(heard) < RATE or np.abs(heard).max() < 0.05:
        sys.exit("FAIL: nothing heard")
    # Falls into digital silence (a millisecond or more of zeros): the last
    # millisecond before each must be well below the ten before it.
    ms = RATE // 1000
    nonzero = heard != 0
    cuts, falls, worst = 0, 0, 0.0
    for i in np.flatnonzero(nonzero[:-1] & ~nonzero[1:]) + 1:
        if i < 11 * ms or nonzero[i:i + ms].any():
            continue
        falls += 1
        last = np.abs(heard[i - ms:i]).max()
        before = np.abs(heard[i - 11 * ms:i - ms]).max()
        worst = max(worst, abs(heard[i - 1]))
        if last > 0.003 and last > 0.3 * before:
            cuts += 1
            print(f"cut into silence at {(first + i) / RATE:.3f} s: last ms {last:.3f}, the ten before {before:.3f}")
    peak = np.abs(heard).max()
    at = (first + np.argmax(np.abs(heard))) / RATE + start
    # The tone at the end, as check_tone measures it.
    segment = x[int((steady - start + 0.5) * RATE):int((ended - start - 0.3) * RATE)]
    calculated = float(events["calculated"][-1][2])
    rising, _ = crossings(segment)
    measured = (len(rising) - 1) * RATE / (rising[-1] - rising[0])
    error = measured / calculated - 1
    print(f"stress: {len(changes)} changes, {falls} falls into silence, last sample before silence at most "
          f"{worst:.4f}, {cuts} cut off; loudest {peak:.3f} of full scale ({20 * np.log10(peak):.1f} dBFS) "
          f"{at - began:.2f} s in, the steady tone's {np.abs(segment).max():.3f}; pitch afterwards "
          f"{measured:.2f} Hz, calculated {calculated:.2f} Hz ({error * 100:+.3f} %)")
    if len(changes) < 30:
        sys.exit("FAIL: fewer than 30 changes")
    if cuts:
        sys.exit("FAIL: the sound fell into silence without a fade")
    if peak > LOUDEST:
        sys.exit("FAIL: a burst louder than a step of the loudspeaker")
    if abs(error) > 0.001:
        sys.exit("FAIL: the pitch is off after the changes")


def main():
    command = sys.argv[1]
    if command == "record":
        record(sys.argv[2], float(sys.argv[3]), sys.argv[4])
    elif command == "tone":
        check_tone(sys.argv[2], sys.argv[3])
    elif command == "clicks":
        check_clicks(sys.argv[2], sys.argv[3])
    elif command == "listen":
        check_listen(sys.argv[2], sys.argv[3])
    elif command == "stress":
        check_stress(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
