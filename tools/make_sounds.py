#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/sounds/Music/.

Every sound is made here from sine tones, sweeps and shaped noise, so the game ships only
sounds of its own. Run it again after changing a recipe: python3 tools/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sounds", "Music")


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 / peak
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def tone(seconds, freq_start, freq_end=None, decay=8.0, harmonics=(1.0,)):
    freq_end = freq_start if freq_end is None else freq_end
    n = int(seconds * RATE)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        f = freq_start + (freq_end - freq_start) * t
        phase += 2 * math.pi * f / RATE
        env = math.exp(-decay * t) * min(1.0, i / (0.004 * RATE))
        out.append(env * sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics)))
    return out


def noise(seconds, decay, smooth, rng):
    n = int(seconds * RATE)
    value, out = 0.0, []
    for i in range(n):
        value += (rng.uniform(-1, 1) - value) * smooth  # one-pole low-pass
        out.append(value * math.exp(-decay * i / n))
    return out


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def main():
    rng = random.Random(7)
    write("点击按钮音效", tone(0.08, 1400, 1100, decay=10, harmonics=(1.0, 0.3)))
    write("拿起齿轮", tone(0.16, 420, 840, decay=4, harmonics=(1.0, 0.4, 0.2)))
    write("放下齿轮", mix(tone(0.18, 320, 150, decay=9, harmonics=(1.0, 0.5)), noise(0.06, 12, 0.5, rng)))
    # A bright rising arpeggio for a merge or an upgrade.
    chime = []
    for f in (523, 659, 784, 1047):
        chime += tone(0.09, f, decay=6, harmonics=(1.0, 0.35, 0.15))
    write("天赋或战车升级成功音效", mix(chime, [0.0] * int(RATE * 0.1)))
    write("手雷爆炸", mix(noise(1.2, 5, 0.08, rng), tone(0.6, 90, 40, decay=5)))
    # One second of gatling fire, twelve shots, cut to loop without a seam.
    shots = []
    for _ in range(12):
        shots += noise(1 / 12, 14, 0.35, rng)
    write("加特林普攻循环", shots[: RATE])
    # A four-bar arpeggio loop for the workshop.
    notes = [262, 330, 392, 523, 294, 370, 440, 587, 247, 311, 370, 494, 262, 330, 392, 523]
    bgm = []
    for f in notes:
        bgm += tone(0.25, f, decay=3, harmonics=(1.0, 0.25, 0.1))
    write("Bgm", bgm)


if __name__ == "__main__":
    main()
