"""Particle and effect pictures of the battle (run through make_art.py from the repository root).

The white and light ones (Spark, Streak, Smoke, Flash, Shockwave, and the car's Exhaust) are meant to be tinted by
the emitter; Fire, Debris, Goo and Crack carry their own colours. Particles have soft edges and no dark
outline, except the solid chunks (Debris, Goo), which keep the game's outline so they read at small sizes.
"""
import math
import random

from scenery import blob, crack, soft_ellipse
from svgkit import OUTLINE, lit, polygon, radial, star, stroke, write


def soft(gid, colour, core=1.0, fade_from=0.45):
    """A round gradient from an opaque core to a clear edge."""
    return radial(gid, ((0, colour, core), (fade_from, colour, core * 0.8), (1, colour, 0)), 50, 50, 50)


def puff(path, size, seed):
    """A soft, lumpy white puff of smoke."""
    rng = random.Random(seed)
    c = size / 2
    defs = soft("puff", "#ffffff", 0.95, 0.35) + soft("shade", "#c8c8c8", 0.7, 0.3)
    body = [f'<circle cx="{c}" cy="{c}" r="{c * 0.98:.1f}" fill="url(#shade)"/>']
    for _ in range(5):
        x, y = c + rng.uniform(-0.25, 0.25) * size, c + rng.uniform(-0.25, 0.2) * size
        body.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{size * rng.uniform(0.22, 0.3):.1f}" fill="url(#puff)"/>')
    body.append(f'<circle cx="{c - size * 0.12:.1f}" cy="{c - size * 0.12:.1f}" r="{size * 0.2:.1f}" fill="url(#puff)"/>')
    write(path, size, size, "\n".join(body), defs)


def spark():
    s, c = 48, 24
    defs = soft("glow", "#ffffff", 0.6, 0.2)
    write("FX/Spark", s, s, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#glow)"/>'
                            f'<path d="{star(c, c, 23, 4.5, 4)}" fill="#ffffff"/>'
                            f'<circle cx="{c}" cy="{c}" r="4" fill="#ffffff"/>', defs)


def streak():
    """A spark streaked along its flight: a thin tapered dash across the picture with a soft halo, for
    particles turned along a beam."""
    s, c = 64, 32
    defs = soft("halo", "#ffffff", 0.5, 0.15)
    write("FX/Streak", s, s, f'<ellipse cx="{c}" cy="{c}" rx="{c}" ry="9" fill="url(#halo)"/>'
                             f'<path d="M1,{c} Q{c},{c - 5} {s - 1},{c} Q{c},{c + 5} 1,{c} Z" fill="#ffffff"/>'
                             f'<ellipse cx="{c + 8}" cy="{c}" rx="10" ry="2.5" fill="#ffffff"/>', defs)


def flash():
    s, c = 160, 80
    defs = radial("flash", ((0, "#ffffff", 1), (0.25, "#ffffff", 1), (0.55, "#fff3a0", 0.7), (1, "#ffd24a", 0)), 50, 50, 50)
    write("FX/Flash", s, s, f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#flash)"/>', defs)


def fire():
    w, h = 96, 128
    defs = (radial("outer", ((0, "#ffd23a"), (0.6, "#ff7a1a"), (1, "#e0401a", 0.9)), 50, 80, 70) +
            radial("inner", ((0, "#ffffff"), (0.5, "#fff6a0"), (1, "#ffc02a")), 50, 80, 70))
    outer = "M48,126 C14,124 6,96 18,70 C24,84 30,86 32,80 C28,56 40,30 52,4 C58,32 76,42 74,66 C80,60 84,54 84,46 C96,72 92,122 48,126 Z"
    inner = "M48,122 C30,120 26,104 34,88 C38,96 42,96 44,90 C44,76 50,64 56,52 C60,70 70,80 68,96 C72,94 74,90 76,86 C80,104 70,122 48,122 Z"
    write("FX/Fire", w, h, f'<path d="{outer}" fill="url(#outer)"/><path d="{inner}" fill="url(#inner)"/>', defs)


def debris():
    s = 64
    defs = lit("brick", "#e89a6a", "#b8643a", "#6a2e14")
    chunk = polygon([(10, 22), (30, 8), (54, 14), (58, 38), (46, 56), (20, 54), (6, 40)])
    write("FX/Debris", s, s, f'<path d="{chunk}" fill="url(#brick)" {stroke(3.5)}/>'
                             f'<path d="M14,32 L50,30 M30,12 L28,31 M36,31 L34,54" stroke="#d8c8b0" stroke-width="3" '
                             f'stroke-linecap="round" opacity="0.8"/>'
                             f'<path d="M14,24 L30,12" stroke="#ffd0b0" stroke-width="3" stroke-linecap="round"/>', defs)


def goo():
    s = 64
    defs = radial("goo", ((0, "#d8ff8a"), (0.5, "#6ad83a"), (1, "#2a7a1a")), 38, 35, 70)
    rng = random.Random(3)
    splat = blob(32, 34, 20, rng, 9, 0.3)
    drops = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="url(#goo)" {stroke(2.5)}/>' for x, y, r in ((8, 14, 4.5), (56, 52, 4), (54, 10, 3.5)))
    write("FX/Goo", s, s, f'{drops}<path d="{splat}" fill="url(#goo)" {stroke(3.5)}/>'
                          f'<ellipse cx="25" cy="26" rx="6" ry="4" fill="#ffffff" opacity="0.7"/>', defs)


def shockwave():
    s, c = 256, 128
    write("FX/Shockwave", s, s, f'<circle cx="{c}" cy="{c}" r="112" fill="none" stroke="#ffffff" stroke-width="22" opacity="0.25"/>'
                                f'<circle cx="{c}" cy="{c}" r="114" fill="none" stroke="#ffffff" stroke-width="10" opacity="0.6"/>'
                                f'<circle cx="{c}" cy="{c}" r="116" fill="none" stroke="#ffffff" stroke-width="4"/>')


def ground_crack():
    """A scorched patch of ground split by thin uneven cracks running out of a shallow crater."""
    w, h = 200, 100
    rng = random.Random(9)
    defs = radial("scorch", ((0, "#0e0806", 0.9), (0.5, "#2a140a", 0.55), (1, "#2a140a", 0)), 50, 50, 50)
    flat = 'transform="translate(100 50) scale(1 0.5) translate(-100 -50)"'     # seen at a low angle
    parts = [soft_ellipse(100, 50, 98, 49, "scorch")]
    for k in range(6):
        a = k * 60 + rng.uniform(-20, 20)
        # at most as far as the scorch's edge in that direction, so no crack runs off the picture
        reach = 1 / math.hypot(math.cos(math.radians(a)) / 90, math.sin(math.radians(a)) / 42)
        parts.append(crack(100, 50, reach * rng.uniform(0.55, 0.9), a, rng, rng.uniform(2.5, 3.5), "#0a0604", 1))
    parts.append(f'<path d="{blob(100, 50, 20, rng, 9, 0.25)}" fill="#1a100a" stroke="#5a4030" stroke-width="5" {flat}/>')
    write("FX/Crack", w, h, "\n".join(parts), defs)


def main():
    spark()
    streak()
    puff("FX/Smoke", 128, 1)
    puff("Car/Exhaust", 64, 2)
    flash()
    fire()
    debris()
    goo()
    shockwave()
    ground_crack()
