#!/usr/bin/env python3
"""Checks that every street layer, the track tread and the laser beam repeat without a seam, and that the
street layers are opaque where they must be, as the game draws them (run from the repository root after a
build: python3 tools/art/check_seams.py [path/to/gearcar]).

The game renders, headless, two copies of each picture laid edge to edge at one screen pixel per picture
pixel, and the screenshot is read back: across the joint (the last column of the left copy against the
first column of the right one) the colours must change no more than they do between neighbouring columns
inside a copy. A shape cut at one edge and missing at the other shows up as a jump there. Each picture is
drawn over two backgrounds; where it must be opaque (the whole sky and road, the bottom of the far and mid
layers) both screenshots must agree. Exits with 1 and names the pictures that fail.
"""
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib

SCALE = 11.7            # orthographic size at which one picture pixel covers one screen pixel (2340 / 200)
SEAM = 540              # the screen column of world x = 0
# pictures laid edge to edge in one screenshot each, stacked from the top: (resource path, width, height,
# the first row from which the picture must be opaque down to its bottom edge, or None)
GROUPS = [[(f"Map/Street/Chapter{c}_Sky", 1024, 1400, 0), (f"Map/Street/Chapter{c}_Road", 1024, 500, 0)]
          for c in range(1, 5)]
GROUPS += [[(f"Map/Street/Chapter{c}_Far", 2048, 700, 640), (f"Map/Street/Chapter{c}_Mid", 2048, 600, 550)]
           for c in range(1, 5)]
GROUPS.append([("Car/Track_Tread", 400, 60, None), ("Weapon/LaserBeam", 256, 48, None)])
BACKGROUNDS = ("#ff00ff", "#00ff00")    # an opaque pixel looks the same over both


def read_png(path):
    """The rows of an 8-bit RGB or RGBA PNG as lists of (r, g, b) tuples."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        n, kind = struct.unpack(">I", data[pos:pos + 4])[0], data[pos + 4:pos + 8]
        chunk = data[pos + 8:pos + 8 + n]
        pos += 12 + n
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", chunk[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path}: unsupported PNG format")
        elif kind == b"IDAT":
            idat += chunk
    raw = zlib.decompress(idat)
    bpp = 3 if colour == 2 else 4
    stride = width * bpp
    prev = bytearray(stride)
    rows, i = [], 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        if kind == 1:
            for x in range(bpp, stride):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif kind == 2:
            for x in range(stride):
                line[x] = (line[x] + prev[x]) & 255
        elif kind == 3:
            for x in range(stride):
                line[x] = (line[x] + (((line[x - bpp] if x >= bpp else 0) + prev[x]) >> 1)) & 255
        elif kind == 4:
            for x in range(stride):
                a = line[x - bpp] if x >= bpp else 0
                b, c = prev[x], prev[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        prev = line
    return rows


def scene(group, background):
    """Both copies of each picture, stacked from the top of the view down, the joint at x = 0."""
    nodes, top = [], SCALE
    for path, w, h, _ in group:
        y = top - h / 200
        for side in (-1, 1):
            nodes.append({"name": f"{path}{side}", "pos": [side * w / 200, y, 0], "components": [
                {"type": "SpriteRenderer", "sprite": path, "sortingLayer": "Map", "sortingOrder": 0}]})
        top -= h / 100
    return {"roots": [{"name": "Main Camera", "pos": [0, 0, -18],
                       "components": [{"type": "Camera", "size": SCALE, "background": background}]}] + nodes}


def column_step(rows, x0, x1):
    """Mean colour change between two screen columns over the given rows, and the number of rows where it
    jumps (more than 40 of 255 in a channel)."""
    steps = [max(abs(a - b) for a, b in zip(row[x0], row[x1])) for row in rows]
    total = sum(abs(a - b) for row in rows for a, b in zip(row[x0], row[x1]))
    return total / (3 * len(rows)), sum(1 for s in steps if s > 40)


def seamless(band):
    """Whether the joint changes no more than neighbouring columns inside the copies do."""
    joint, joint_jumps = column_step(band, SEAM - 1, SEAM)
    left, left_jumps = column_step(band, SEAM - 2, SEAM - 1)
    right, right_jumps = column_step(band, SEAM, SEAM + 1)
    ok = joint <= 2 * max(left, right) + 1 and joint_jumps <= max(left_jumps, right_jumps) + 2
    return ok, f"joint {joint:.2f} ({joint_jumps} jumps), inside {max(left, right):.2f} ({max(left_jumps, right_jumps)} jumps)"


def check(game, assets):
    failures = []
    with tempfile.TemporaryDirectory() as tmp:
        root = os.path.join(tmp, "assets")
        os.makedirs(os.path.join(root, "scenes"))
        for entry in os.listdir(assets):
            if entry != "scenes":
                os.symlink(os.path.abspath(os.path.join(assets, entry)), os.path.join(root, entry))
        env = dict(os.environ, GEARCAR_ASSETS=root)
        for group in GROUPS:
            shots = []
            for background in BACKGROUNDS:
                with open(os.path.join(root, "scenes", "SeamCheck.json"), "w", encoding="utf-8") as f:
                    json.dump(scene(group, background), f)
                shot = os.path.join(tmp, "seam.png")
                subprocess.run([game, "--headless", "--frames", "2", "--scene", "SeamCheck", "--screenshot", shot,
                                "--save-dir", tmp], check=True, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
                shots.append(read_png(shot))
            rows, other = shots
            top = 0
            for path, _, h, opaque_from in group:
                ok, numbers = seamless(rows[top + 2:top + h - 2])
                if opaque_from is not None:
                    clear = sum(1 for y in range(top + opaque_from + 1, top + h - 1)
                                for a, b in zip(rows[y], other[y]) if a != b)
                    numbers += f", {clear} see-through pixels where it must be opaque"
                    ok = ok and clear == 0
                top += h
                print(f"{path}: {numbers}  {'ok' if ok else 'FAIL'}")
                if not ok:
                    failures.append(path)
    return failures


def main():
    game = sys.argv[1] if len(sys.argv) > 1 else os.path.join("build", "debug", "gearcar")
    failures = check(game, "assets")
    if failures:
        print("pictures that fail: " + ", ".join(failures))
        sys.exit(1)


if __name__ == "__main__":
    main()
