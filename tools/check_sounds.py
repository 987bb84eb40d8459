#!/usr/bin/env python3
"""Measures every sound in assets/sounds/Music (run from the repository root: python3 tools/check_sounds.py):
format, duration, peak level, clipped samples, and how each ends. A one-shot must start and end near
silence (no click); a loop's last sample must lead into its first no more steeply than neighbouring
samples inside it do (the steepest 1 % aside). Exits with 1 and names the sounds that fail."""
import math
import os
import sys
import wave
from array import array

DIR = os.path.join(os.path.dirname(__file__), "..", "assets", "sounds", "Music")
LOOPS = {"关卡内音乐", "主界面循环", "激光循环", "火焰喷射循环", "加特林普攻循环", "Bgm"}


def read(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getnchannels() != 1:
            raise ValueError(f"{path}: not mono 16-bit")
        samples = array("h", w.readframes(w.getnframes()))
        return w.getframerate(), samples


def measure(name, rate, samples):
    """A line of numbers and the problems found."""
    problems = []
    peak = max(abs(s) for s in samples)
    clipped = sum(1 for s in samples if abs(s) >= 32767)
    if clipped:
        problems.append(f"{clipped} clipped samples")
    steps = [abs(samples[i + 1] - samples[i]) for i in range(len(samples) - 1)]
    typical = max(1.0, sorted(steps)[int(len(steps) * 0.99)])
    if name in LOOPS:
        jump = abs(samples[0] - samples[-1])
        if jump > typical:
            problems.append(f"the loop jumps by {jump} at its end (steps inside reach {typical:.0f})")
        kind = f"loop, joint step {abs(samples[0] - samples[-1])}"
    else:
        if abs(samples[0]) > 300 or abs(samples[-1]) > 300:
            problems.append(f"starts or ends off silence ({samples[0]}, {samples[-1]})")
        kind = f"one-shot, ends {samples[0]} / {samples[-1]}"
    level = 20 * math.log10(max(1, peak) / 32768)
    return f"{name}: {rate} Hz, {len(samples) / rate:.2f} s, peak {level:.1f} dBFS, {kind}", problems


def main():
    failures = []
    for file in sorted(os.listdir(DIR)):
        if not file.endswith(".wav"):
            continue
        name = file[:-4]
        rate, samples = read(os.path.join(DIR, file))
        line, problems = measure(name, rate, samples)
        print(line + ("" if not problems else "  FAIL: " + "; ".join(problems)))
        if problems:
            failures.append(name)
    if failures:
        print("sounds that fail: " + ", ".join(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
