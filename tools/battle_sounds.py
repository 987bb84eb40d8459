"""Recipes of the battle's, the interface's and the weapons' sounds and the two music loops (called by
make_sounds.py). Effects are mono 16-bit at 44.1 kHz; the music loops are mono 16-bit at 22.05 kHz to keep
them small. Loops are seamless: music notes that ring past the end come round to the beginning, tones
complete whole cycles in the loop, noise is cross-faded into itself.
"""
import math
from functools import lru_cache

from synth import (BELL, SAW, SOFT, SQUARE, add, envelope, hat, highpass, kick, loop_noise, lowpass, mix, noise,
                   note, rng_for, silence, snare, tone, voice, write)

FX = 44100
MUSIC = 22050
# peak levels: explosions and the level's end at full scale (0.85), voices that repeat often, the
# interface and the weapons' continuous loops lower, so a busy fight does not drown the music
QUIET, UI, LOOP = 0.6, 0.5, 0.55


# --- zombies -------------------------------------------------------------------------------------------

def groan(f0, f1, seconds, rng, bright=1.0, gurgle=0.0):
    """A throaty voice sliding from f0 to f1 Hz with a wavering pitch, darker as it dies away; gurgle
    (0..1) shakes its loudness like a throat full of goo."""
    n = int(seconds * FX)
    phase, out = 0.0, []
    wobble, target = 0.0, 0.0
    for i in range(n):
        t = i / n
        if i % 800 == 0:
            target = rng.uniform(-1, 1)
        wobble += (target - wobble) * 0.002
        f = f0 * (f1 / f0) ** t * (1 + 0.04 * wobble)
        phase += 2 * math.pi * f / FX
        amp = min(1.0, i / (0.03 * FX)) * (1 - t) ** 1.5
        if gurgle:
            amp *= 1 - gurgle * 0.5 * (1 + math.sin(2 * math.pi * 17 * i / FX))
        out.append(amp * sum(w * math.sin(phase * (k + 1)) for k, w in enumerate(SAW)))
    cutoff = [bright * (2600 - 2000 * i / n) for i in range(n)]
    return lowpass(out, cutoff, FX)


def splat(rng, seconds=0.16):
    """A wet squelch: a dull noise burst with a sinking blip."""
    return mix(noise(seconds, 9, 0.25, rng, FX), [s * 0.6 for s in tone(seconds, 260, FX, 90, decay=10)])


def zombie_deaths():
    rng = rng_for("僵尸死亡1")
    sound = silence(0.85, FX)
    add(sound, groan(170, 68, 0.85, rng), 0)
    add(sound, splat(rng), int(0.05 * FX), 0.8)
    write("僵尸死亡1", envelope(sound, 0.002, 0.05, FX), FX, peak=QUIET)

    rng = rng_for("僵尸死亡2")
    sound = silence(0.72, FX)
    add(sound, groan(140, 85, 0.72, rng, 0.8, gurgle=0.8), 0)
    for t in (0.1, 0.28, 0.41, 0.55):
        add(sound, tone(0.06, rng.uniform(300, 600), FX, rng.uniform(150, 250), decay=12), int(t * FX), 0.5)
    write("僵尸死亡2", envelope(sound, 0.002, 0.05, FX), FX, peak=QUIET)

    rng = rng_for("僵尸死亡3")
    sound = silence(0.95, FX)
    add(sound, groan(430, 150, 0.5, rng, 1.6), 0)
    add(sound, tone(0.3, 95, FX, 48, decay=9, harmonics=(1.0, 0.3)), int(0.45 * FX), 1.3)
    add(sound, splat(rng, 0.22), int(0.46 * FX))
    write("僵尸死亡3", envelope(sound, 0.002, 0.05, FX), FX, peak=QUIET)


# --- explosions ------------------------------------------------------------------------------------------

def debris(sound, rng, start, end, count, gain):
    """Knocks of falling chunks, thick at first and thinning out."""
    for k in range(count):
        t = start + (end - start) * (k / count) ** 1.7 + rng.uniform(0, 0.05)
        knock = noise(rng.uniform(0.03, 0.08), 22, rng.uniform(0.25, 0.6), rng, FX)
        add(sound, knock, int(t * FX), gain * rng.uniform(0.4, 1.0) * (1 - 0.7 * k / count))


def boom(seconds, f0, f1, rumble, roar, rng):
    """The body of an explosion: a sinking low boom, a crack, a long dull rumble and a roar."""
    return mix(tone(seconds * 0.45, f0, FX, f1, decay=4, harmonics=(1.0, 0.5, 0.25)),
               [s * 0.7 for s in noise(0.25, 16, 0.9, rng, FX)],
               [s * rumble for s in noise(seconds, 2.2, 0.02, rng, FX)],
               [s * roar for s in noise(seconds * 0.7, 3, 0.15, rng, FX)])


def building_explosion():
    rng = rng_for("建筑物爆炸")
    sound = boom(3.0, 70, 28, 2.2, 0.6, rng)
    debris(sound, rng, 0.3, 2.6, 40, 0.6)
    write("建筑物爆炸", envelope(sound, 0.001, 0.4, FX), FX)


def fireball_explosion():
    rng = rng_for("火球爆炸")
    sound = mix(tone(0.6, 130, FX, 50, decay=5, harmonics=(1.0, 0.4)),
                [s * 1.2 for s in noise(1.5, 3, 0.2, rng, FX)],
                [s * 0.8 for s in noise(1.5, 2.5, 0.03, rng, FX)])
    for _ in range(45):     # the crackle of the burning ball
        t = rng.uniform(0.1, 1.3)
        add(sound, highpass(noise(0.012, 30, 1.0, rng, FX), 2000, FX), int(t * FX), rng.uniform(0.3, 0.8) * (1.5 - t))
    write("火球爆炸", envelope(sound, 0.001, 0.3, FX), FX)


def nuke_explosion():
    rng = rng_for("核弹爆炸播")
    sound = boom(5.0, 55, 20, 3.0, 0.0, rng)
    n = len(sound)
    roar = noise(5.0, 0.0, 0.08, rng, FX)
    for i in range(n):      # the fireball's roar swells after the flash, then fades
        t = i / FX
        sound[i] += roar[i] * 1.6 * min(1.0, t / 0.7) * math.exp(-0.8 * max(0.0, t - 0.7))
    debris(sound, rng, 0.8, 4.2, 50, 0.5)
    write("核弹爆炸播", envelope(sound, 0.001, 1.2, FX), FX)


# --- level end -------------------------------------------------------------------------------------------

@lru_cache(maxsize=None)
def brass(freq, seconds, vibrato=0.0, sustain=0.35):
    return tuple(lowpass(voice(freq, seconds, FX, SAW, 0.02, 2.5, vibrato, sustain), 3200, FX))


def level_cleared():
    rng = rng_for("过关音效")
    sound = silence(3.0, FX)
    t = 0.0
    for name, length in (("G4", 0.13), ("C5", 0.13), ("E5", 0.13), ("G5", 0.26), ("E5", 0.13)):
        add(sound, brass(note(name), length + 0.05), int(t * FX), 0.8)
        t += length
    for name in ("C5", "E5", "G5", "C6"):   # the held major chord
        add(sound, brass(note(name), 3.0 - t, 0.12), int(t * FX), 0.6)
    add(sound, tone(0.8, 110, FX, 92, decay=5, harmonics=(1.0, 0.4)), int(t * FX), 1.2)
    add(sound, highpass(noise(1.6, 3, 1.0, rng, FX), 3000, FX), int(t * FX), 0.5)
    for k in range(10):     # sparkles over the chord
        f = rng.uniform(2500, 4200)
        add(sound, tone(0.25, f, FX, decay=10, harmonics=BELL), int((t + 0.1 + k * 0.14) * FX), 0.2)
    write("过关音效", envelope(sound, 0.001, 0.5, FX), FX)


def level_failed():
    sound = silence(2.5, FX)
    t = 0.0
    for name, length, wah in (("G4", 0.38, 0.0), ("F#4", 0.38, 0.0), ("F4", 0.38, 0.0), ("E4", 1.3, 0.45)):
        add(sound, brass(note(name) / 2, length + 0.06, wah, 0.6), int(t * FX), 0.8)
        t += length
    add(sound, tone(0.6, 82, FX, 60, decay=4, harmonics=(1.0, 0.5)), int(1.14 * FX), 0.6)
    write("关卡失败", envelope(sound, 0.002, 0.5, FX), FX)


# --- interface -------------------------------------------------------------------------------------------

def ping(freq, seconds, rate=FX):
    """A small metal ping: inharmonic partials that die at different speeds."""
    n = int(seconds * rate)
    return [math.exp(-9 * i / n) * math.sin(2 * math.pi * freq * i / rate) +
            0.5 * math.exp(-14 * i / n) * math.sin(2 * math.pi * freq * 2.76 * i / rate) +
            0.25 * math.exp(-20 * i / n) * math.sin(2 * math.pi * freq * 5.4 * i / rate) for i in range(n)]


def coins_flying():
    sound = silence(0.8, FX)
    for k in range(7):
        add(sound, ping(1900 + 120 * k, 0.25), int(k * 0.075 * FX), 1.0 - 0.08 * k)
    write("有货币飞效果的地方就播", envelope(sound, 0.001, 0.1, FX), FX, peak=UI)


def reward_sparkle():
    rng = rng_for("抽卡获得物品跟特效一起播")
    sound = silence(1.2, FX)
    add(sound, tone(0.5, 600, FX, 2400, decay=1.5, harmonics=BELL, attack=0.05), 0, 0.5)
    for k, name in enumerate(("C6", "E6", "G6", "C7")):
        add(sound, ping(note(name), 0.8), int((0.32 + 0.06 * k) * FX), 0.6)
    for _ in range(14):
        add(sound, ping(rng.uniform(3000, 6000), 0.12), int(rng.uniform(0.35, 1.0) * FX), 0.25)
    write("抽卡获得物品跟特效一起播", envelope(sound, 0.002, 0.2, FX), FX, peak=UI)


def panel_whoosh():
    rng = rng_for("打开面板")
    n = int(0.3 * FX)
    raw = noise(0.3, 0.0, 1.0, rng, FX)
    cutoff = [400 + 2600 * math.sin(math.pi * i / n) for i in range(n)]
    sound = highpass(lowpass(raw, cutoff, FX), 300, FX)
    sound = [s * math.sin(math.pi * i / n) ** 1.5 for i, s in enumerate(sound)]
    write("打开面板", envelope(sound, 0.002, 0.02, FX), FX, peak=UI)


def error_buzz():
    sound = silence(0.4, FX)
    blip = mix(voice(160, 0.14, FX, SQUARE, 0.005, 2.0, sustain=0.8), voice(167, 0.14, FX, SQUARE, 0.005, 2.0, sustain=0.8))
    blip = lowpass(blip, 2500, FX)
    add(sound, blip, 0)
    add(sound, blip, int(0.2 * FX))
    write("操作失败", envelope(sound, 0.001, 0.03, FX), FX, peak=UI)


# --- weapon loops ----------------------------------------------------------------------------------------

def laser_loop():
    """A humming beam: every partial and the wobble finish whole cycles in the 2 s loop."""
    seconds = 2.0
    n = int(seconds * FX)
    rng = rng_for("激光循环")
    hiss = highpass(loop_noise(seconds, rng, FX, 0.2), 4000, FX, circular=True)
    out = []
    for i in range(n):
        t = i / FX
        wobble = 1 + 0.3 * math.sin(2 * math.pi * 6 * t)
        hum = sum(w * math.sin(2 * math.pi * 220 * (k + 1) * t) for k, w in enumerate((1.0, 0.6, 0.45, 0.3, 0.2)))
        beat = 0.7 * math.sin(2 * math.pi * 221.5 * 2 * t)
        whine = 0.25 * math.sin(2 * math.pi * 1760 * t)
        out.append(wobble * (hum + beat) + whine + 0.3 * hiss[i])
    write("激光循环", out, FX, peak=LOOP)


def flame_loop():
    """A roaring jet: cross-faded noise, filtered round the loop, with crackles that wrap at the end."""
    seconds = 2.0
    rng = rng_for("火焰喷射循环")
    n = int(seconds * FX)
    roar = lowpass(loop_noise(seconds, rng, FX, 0.3, 0.4), 1200, FX, circular=True)
    rumble = lowpass(loop_noise(seconds, rng, FX, 0.3, 0.05), 150, FX, circular=True)
    sound = [(roar[i] * 1.5 + rumble[i] * 3) * (1 + 0.25 * math.sin(2 * math.pi * 2 * i / n * seconds))
             for i in range(n)]
    for _ in range(60):
        click = highpass(noise(0.01, 30, 1.0, rng, FX), 2500, FX)
        add(sound, click, rng.randrange(n), rng.uniform(0.2, 0.5), wrap=True)
    write("火焰喷射循环", sound, FX, peak=LOOP)


# --- music -----------------------------------------------------------------------------------------------

CHORDS = {"Am": ("A", "C", "E"), "F": ("F", "A", "C"), "C": ("C", "E", "G"), "G": ("G", "B", "D"),
          "Dm": ("D", "F", "A"), "E": ("E", "G#", "B")}


def chord_freqs(chord, octave):
    """Root, third and fifth of a chord in root position, the root in the given octave."""
    root, *rest = CHORDS[chord]
    base = note(f"{root}{octave}")
    freqs = [base]
    for name in rest:
        f = note(f"{name}{octave}")
        while f < base:
            f *= 2
        freqs.append(f)
    return freqs


@lru_cache(maxsize=None)
def music_note(freq, seconds, harmonics, attack, decay, sustain=0.0):
    return tuple(voice(freq, seconds, MUSIC, harmonics, attack, decay, 0.0, sustain))


# the lead tune over the second half of the battle loop: per bar, (beat, note, length in beats)
MUSIC_LEAD = (
    ((0, "D5", 1), (1, "F5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5)),
    ((0, "F5", 1), (1, "E5", 0.5), (1.5, "D5", 0.5), (2, "E5", 1), (3, "F5", 1)),
    ((0, "E5", 1.5), (1.5, "C5", 0.5), (2, "A4", 1), (3, "C5", 1)),
    ((0, "E5", 2), (2, "A5", 2)),
    ((0, "A5", 1), (1, "G5", 0.5), (1.5, "F5", 0.5), (2, "C5", 1), (3, "F5", 1)),
    ((0, "G5", 1), (1, "B5", 1), (2, "D6", 1.5), (3.5, "B5", 0.5)),
    ((0, "B5", 2), (2, "G#5", 2)),
    ((0, "E5", 2), (2, "B4", 1), (3, "E5", 1)),
)


@lru_cache(maxsize=None)
def music_lead(freq, seconds):
    """A singing saw lead with a little vibrato, softened by a low-pass."""
    return tuple(lowpass(voice(freq, seconds * 0.95, MUSIC, SAW, 0.02, 1.2, 0.12, 0.55), 2800, MUSIC))


def battle_music():
    """Driving A-minor rock at 128 beats a minute: 16 bars, exactly 30 s, a lead tune over the second half."""
    rng = rng_for("关卡内音乐")
    beat = 60 / 128
    bars = ("Am", "Am", "F", "G", "Am", "Am", "F", "G", "Dm", "Dm", "Am", "Am", "F", "G", "E", "E")
    n = int(round(len(bars) * 4 * beat * MUSIC))
    song = [0.0] * n
    drums = {"kick": kick(MUSIC), "snare": snare(rng, MUSIC), "hat": hat(rng, MUSIC), "open": hat(rng, MUSIC, 0.16)}
    at = lambda bar, beats: int(round((bar * 4 + beats) * beat * MUSIC))
    for b, chord in enumerate(bars):
        root, third, fifth = chord_freqs(chord, 4)
        for q in range(4):
            add(song, drums["kick"], at(b, q), 0.9)
            if q in (1, 3):
                add(song, drums["snare"], at(b, q), 0.6)
        add(song, drums["kick"], at(b, 2.5), 0.6)
        for e in range(8):
            add(song, drums["open" if e == 7 and b % 4 == 3 else "hat"], at(b, e / 2), 0.18 if e % 2 else 0.1)
        if b == len(bars) - 1:      # a snare fill into the top of the loop
            for s in range(8):
                add(song, drums["snare"], at(b, 2 + s / 4), 0.25 + 0.04 * s)
        # bass: driving eighths on the root with octave kicks
        for e, mult in enumerate((1, 1, 2, 1, 1, 2, 1, 1.5)):
            add(song, music_note(root / 4 * mult, beat / 2 * 0.9, SQUARE, 0.005, 5.0, 0.3), at(b, e / 2), 0.5)
        # a power-chord stab on the one, and a sixteenth arpeggio over the chord
        for f in (root / 2, root * 0.75, root):
            add(song, music_note(f, beat * 1.5, SAW, 0.01, 3.0), at(b, 0), 0.13)
        arp = (root, third, fifth, root * 2)
        for s in range(16):
            f = arp[s % 4 if (s // 4) % 2 == 0 else 3 - s % 4]
            add(song, music_note(f, beat / 4 * 1.6, SQUARE, 0.003, 9.0), at(b, s / 4), 0.12, wrap=True)
    for b, phrase in enumerate(MUSIC_LEAD, start=8):
        for beats, name, length in phrase:
            f = note(name)
            add(song, music_lead(f, length * beat), at(b, beats), 0.22, wrap=True)
    write("关卡内音乐", song, MUSIC, peak=0.7)


def main_menu_music():
    """A calm C-major loop at 96 beats a minute: 12 bars, exactly 30 s, pads, a bell arpeggio and a soft bass."""
    beat = 60 / 96
    bars = ("C", "Am", "F", "G", "C", "Am", "Dm", "G", "F", "G", "C", "C")
    n = int(round(len(bars) * 4 * beat * MUSIC))
    song = [0.0] * n
    at = lambda bar, beats: int(round((bar * 4 + beats) * beat * MUSIC))
    for b, chord in enumerate(bars):
        root, third, fifth = chord_freqs(chord, 3)
        for f in (root, third, fifth * 2 if fifth < 2 * root else fifth):
            add(song, music_note(f, 4 * beat + 1.2, SOFT, 0.8, 0.6, 0.4), at(b, 0), 0.12, wrap=True)
        add(song, music_note(root / 2, 2 * beat, SOFT, 0.02, 1.5), at(b, 0), 0.4, wrap=True)
        add(song, music_note(fifth / 2, 2 * beat, SOFT, 0.02, 1.5), at(b, 2), 0.3, wrap=True)
        arp = (root * 4, fifth * 2, third * 4, fifth * 2, root * 4, third * 4, fifth * 4, third * 4)
        for e, f in enumerate(arp):
            add(song, music_note(f, 1.2, BELL, 0.004, 4.0), at(b, e / 2), 0.12 if e else 0.16, wrap=True)
    write("主界面循环", song, MUSIC, peak=0.7)


def main():
    zombie_deaths()
    building_explosion()
    level_cleared()
    level_failed()
    coins_flying()
    reward_sparkle()
    panel_whoosh()
    error_buzz()
    fireball_explosion()
    nuke_explosion()
    laser_loop()
    flame_loop()
    battle_music()
    main_menu_music()
