#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops into assets/sounds/Music/.

Every sound is made from sine tones, sweeps and shaped noise (synth.py), so the game ships only
sounds of its own. Run it again after changing a recipe: python3 tools/make_sounds.py
"""
import random

import battle_sounds
from synth import add, envelope, mix, noise, tone, write

RATE = 22050            # the board's first sounds; the battle's are made at 44.1 kHz by battle_sounds


def main():
    rng = random.Random(7)
    write("点击按钮音效", tone(0.08, 1400, RATE, 1100, decay=10, harmonics=(1.0, 0.3)), RATE)
    write("拿起齿轮", envelope(tone(0.16, 420, RATE, 840, decay=4, harmonics=(1.0, 0.4, 0.2)), 0.0, 0.01, RATE), RATE)
    drop = mix(tone(0.18, 320, RATE, 150, decay=9, harmonics=(1.0, 0.5)), noise(0.06, 12, 0.5, rng, RATE))
    write("放下齿轮", envelope(drop, 0.002, 0.01, RATE), RATE)
    # A bright rising arpeggio for a merge or an upgrade.
    chime = []
    for f in (523, 659, 784, 1047):
        chime += tone(0.09, f, RATE, decay=6, harmonics=(1.0, 0.35, 0.15))
    write("天赋或战车升级成功音效", mix(chime, [0.0] * int(RATE * 0.1)), RATE)
    write("手雷爆炸", envelope(mix(noise(1.2, 5, 0.08, rng, RATE), tone(0.6, 90, RATE, 40, decay=5)), 0.002, 0.05, RATE),
          RATE)
    # One second of gatling fire, twelve shots; each shot's tail rings on into the next and the last one's
    # comes round to the start, so the loop has no seam.
    shots = [0.0] * RATE
    for k in range(12):
        add(shots, envelope(noise(0.1, 14, 0.35, rng, RATE), 0.002, 0.01, RATE), k * RATE // 12, wrap=True)
    write("加特林普攻循环", shots, RATE)
    # A four-bar arpeggio loop for the workshop.
    notes = [262, 330, 392, 523, 294, 370, 440, 587, 247, 311, 370, 494, 262, 330, 392, 523]
    bgm = []
    for f in notes:
        bgm += tone(0.25, f, RATE, decay=3, harmonics=(1.0, 0.25, 0.1))
    write("Bgm", bgm, RATE)
    battle_sounds.main()


if __name__ == "__main__":
    main()
