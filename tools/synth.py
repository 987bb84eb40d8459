"""Building blocks of the sound synthesiser (used by make_sounds.py and battle_sounds.py): oscillators,
envelopes, shaped noise, filters, seamless loops and the WAV writer. Signals are plain lists of floats
at a given sample rate; everything here is our own arithmetic, no recorded material."""
import math
import os
import random
from array import array

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "sounds", "Music")


def write(name, samples, rate, peak=0.85):
    """Writes assets/sounds/Music/<name>.wav, mono 16-bit, scaled so its loudest sample reaches peak."""
    import wave
    os.makedirs(OUT, exist_ok=True)
    scale = peak / max(1e-9, max(abs(s) for s in samples))
    with wave.open(os.path.join(OUT, name + ".wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(array("h", [int(s * scale * 32767) for s in samples]).tobytes())


def silence(seconds, rate):
    return [0.0] * int(seconds * rate)


def mix(*parts):
    n = max(len(p) for p in parts)
    return [sum(p[i] for p in parts if i < len(p)) for i in range(n)]


def add(into, sound, start, gain=1.0, wrap=False):
    """Adds sound into the buffer from sample start; with wrap the tail that runs past the end comes round
    to the beginning (a loop), else it is cut."""
    n = len(into)
    for i, s in enumerate(sound):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        into[j] += s * gain


def tone(seconds, freq_start, rate, freq_end=None, decay=8.0, harmonics=(1.0,), attack=0.004):
    """A sweep from freq_start to freq_end with the given harmonic weights, decaying exponentially."""
    freq_end = freq_start if freq_end is None else freq_end
    n = int(seconds * rate)
    phase, out = 0.0, []
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (freq_start + (freq_end - freq_start) * t) / rate
        env = math.exp(-decay * t) * min(1.0, i / (attack * rate))
        out.append(env * sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics)))
    return out


def noise(seconds, decay, smooth, rng, rate):
    """White noise through a one-pole low-pass (smooth: 1 is bright, near 0 is dull), decaying."""
    n = int(seconds * rate)
    value, out = 0.0, []
    for i in range(n):
        value += (rng.uniform(-1, 1) - value) * smooth
        out.append(value * math.exp(-decay * i / n))
    return out


def lowpass(samples, cutoff, rate, circular=False):
    """One-pole low-pass at cutoff Hz (a number or a per-sample list). Circular runs the buffer twice, so a
    loop's end feeds its beginning and the loop stays seamless."""
    out = [0.0] * len(samples)
    y = 0.0
    for rounds in range(2 if circular else 1):
        for i, x in enumerate(samples):
            c = cutoff[i] if isinstance(cutoff, list) else cutoff
            a = 1 - math.exp(-2 * math.pi * c / rate)
            y += (x - y) * a
            out[i] = y
    return out


def highpass(samples, cutoff, rate, circular=False):
    low = lowpass(samples, cutoff, rate, circular)
    return [x - y for x, y in zip(samples, low)]


def envelope(samples, attack, release, rate):
    """Fades a one-shot in and out (seconds), so it starts and ends without a click."""
    n = len(samples)
    a, r = max(1, int(attack * rate)), max(1, int(release * rate))
    return [s * min(1.0, i / a, (n - 1 - i) / r) for i, s in enumerate(samples)]


def voice(freq, seconds, rate, harmonics, attack=0.01, decay=3.0, vibrato=0.0, sustain=0.0):
    """A pitched note: harmonics over freq, an attack, an exponential decay toward sustain, optional
    vibrato (depth in semitones at 5.5 Hz)."""
    n = int(seconds * rate)
    phase, out = 0.0, []
    a = max(1, int(attack * rate))
    for i in range(n):
        t = i / rate
        f = freq * (2 ** (vibrato * math.sin(2 * math.pi * 5.5 * t) / 12)) if vibrato else freq
        phase += 2 * math.pi * f / rate
        env = min(1.0, i / a) * (sustain + (1 - sustain) * math.exp(-decay * t))
        out.append(env * sum(w * math.sin(phase * (k + 1)) for k, w in enumerate(harmonics) if w))
    return envelope(out, 0.0, 0.01, rate)


SAW = tuple(1 / k for k in range(1, 9))             # bright brass and leads
SQUARE = tuple(1 / k if k % 2 else 0 for k in range(1, 10))
SOFT = (1.0, 0.3, 0.1)                               # flutes, pads
BELL = (1.0, 0.0, 0.4, 0.0, 0.0, 0.25)


def note(name):
    """The frequency of a note name like 'A4', 'C#5' or 'Eb3'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semitone = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semitone, rest = semitone + 1, rest[1:]
    elif rest[0] == "b":
        semitone, rest = semitone - 1, rest[1:]
    return 440.0 * 2 ** ((semitone - 9) / 12 + int(rest) - 4)


def kick(rate):
    return [s * 1.2 for s in tone(0.32, 140, rate, 42, decay=9, harmonics=(1.0, 0.1))]


def snare(rng, rate):
    return mix(noise(0.2, 14, 0.7, rng, rate), [s * 0.5 for s in tone(0.12, 200, rate, 170, decay=12)])


def hat(rng, rate, seconds=0.05):
    return highpass(noise(seconds, 20, 1.0, rng, rate), 5000, rate)


def loop_noise(seconds, rng, rate, fade=0.25, smooth=1.0):
    """Noise that loops seamlessly: a longer stretch whose tail is cross-faded into its head."""
    n, x = int(seconds * rate), int(fade * rate)
    raw = noise((n + x + 1) / rate, 0.0, smooth, rng, rate)
    return [raw[i] * (i / x) + raw[i + n] * (1 - i / x) if i < x else raw[i] for i in range(n)]


def rng_for(name):
    """A random source seeded by a sound's name, so every recipe repeats exactly."""
    return random.Random(sum(ord(c) * (i + 1) for i, c in enumerate(name)))
