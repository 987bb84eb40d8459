"""The fight's own pictures: the five zombie kinds (walker, big walker, spitter, moth, robot) and the
special brute as rigs of parts in three skins each, their shadow, spit, spikes and beam, and the
workshop backdrop the car stands in between fights.

A part's picture has its joint (hip, shoulder, neck, wing root) at the picture's centre, so the part
turns about its joint when an animation rotates it. RIGS lists, per kind, the parts in drawing order
with their joint in the zombie's model (world units, the feet at 0) and their sorting order; the
battle's template generator (tools/battle/battle_assets.py) builds the zombie templates from it.
Zombies face left, towards the car.
"""
from svgkit import OUTLINE, lit, radial, shade, stroke, tint, write

SKINS = (1, 2, 3)

# Per kind: skin colour, clothes per skin label, size factors (x, y), eye colour.
KINDS = {
    "Walker": {"skin": "#8fb07a", "clothes": ("#4f79b8", "#b8504a", "#7d6a9c"), "pants": "#4a4650",
               "sx": 1.0, "sy": 1.0, "eye": "#fff27a"},
    "Big": {"skin": "#9a8aa8", "clothes": ("#c9b48a", "#6f8f5a", "#a5654a"), "pants": "#3b3a48",
            "sx": 1.45, "sy": 1.35, "eye": "#ff7a3a"},
    "Spitter": {"skin": "#b9c25a", "clothes": ("#6c8a3a", "#8a5a9c", "#3a7f86"), "pants": "#504638",
                "sx": 0.95, "sy": 1.05, "eye": "#c8ff5a"},
    "Special": {"skin": "#c0584a", "clothes": ("#4a4a52", "#5a4a3a", "#3a4a5a"), "pants": "#2f2a30",
                "sx": 1.7, "sy": 1.55, "eye": "#7dff6a"},
}


def humanoid_rig(kind):
    k = KINDS[kind]
    sx, sy = k["sx"], k["sy"]
    hip = 0.82 * sy
    parts = [("LegB", (0.06 * sx, hip), 1), ("ArmB", (-0.04 * sx, 1.32 * sy), 2), ("Body", (0, hip), 3),
             ("LegF", (-0.06 * sx, hip), 4), ("Head", (-0.1 * sx, 1.45 * sy), 5),
             ("ArmF", (-0.1 * sx, 1.3 * sy), 6)]
    if kind == "Spitter":
        parts.insert(0, ("Zombie_2_1-3_Mouth_Spit", (-0.3 * sx, 1.33 * sy), 7))
    return parts


RIGS = {kind: humanoid_rig(kind) for kind in KINDS}
RIGS["Moth"] = [("WingB", (0.05, 0.1), 1), ("Body", (0, 0), 2), ("Head", (-0.32, 0.08), 3), ("WingF", (0, 0.12), 4)]
RIGS["Robot"] = [("Body", (0, 0), 1), ("Main_Bone", (-0.05, -0.28), 2)]
# The robot's head sits on its neck ("Main_Bone/Main_Bone_1"), its beam on the head.
ROBOT_HEAD = (-0.12, -0.12)
HEIGHT = {kind: 1.8 * KINDS[kind]["sy"] for kind in KINDS}
HEIGHT.update({"Moth": 0.9, "Robot": 1.0})


def _leg(k, skin):
    sx, sy = k["sx"], k["sy"]
    w, h = int(60 * sx), int(190 * sy)
    cx, cy = w / 2, h / 2
    length, width = 78 * sy, 26 * sx
    body = (f'<rect x="{cx - width / 2:.1f}" y="{cy - 6:.1f}" width="{width:.1f}" height="{length:.1f}" '
            f'rx="{width / 2:.1f}" fill="{k["pants"]}" {stroke(5)}/>'
            f'<path d="M{cx - width / 2 + 4:.1f},{cy + length * 0.55:.1f} l{width * 0.6:.1f},6" '
            f'stroke="{shade(k["pants"], 0.4)}" stroke-width="4" stroke-linecap="round"/>'
            f'<ellipse cx="{cx - 8 * sx:.1f}" cy="{cy + length - 2:.1f}" rx="{20 * sx:.1f}" ry="{10 * sy:.1f}" '
            f'fill="#3a2a20" {stroke(5)}/>')
    return w, h, body


def _body(k, skin, kind):
    sx, sy = k["sx"], k["sy"]
    w, h = int(130 * sx), int(170 * sy)
    cx, cy = w / 2, h / 2
    top = cy - 66 * sy
    cloth = k["clothes"][skin - 1]
    hw_b, hw_t = 28 * sx, 32 * sx
    lean = -12 * sx
    pts = [(cx - hw_b, cy + 8), (cx + hw_b, cy + 8), (cx + hw_t + lean, top), (cx - hw_t + lean, top)]
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z"
    rip_x, rip_y = cx - 6 * sx + lean / 2, cy - 30 * sy
    body = (f'<path d="{d}" fill="url(#cloth)" {stroke(6)}/>'
            f'<path d="M{rip_x:.1f},{rip_y:.1f} l{10 * sx:.1f},{-14 * sy:.1f} l{8 * sx:.1f},{16 * sy:.1f} '
            f'l{-6 * sx:.1f},{12 * sy:.1f} Z" fill="{k["skin"]}" {stroke(3)}/>'
            f'<path d="M{cx - hw_b:.1f},{cy + 8:.1f} l{10 * sx:.1f},-10 l{10 * sx:.1f},10 l{12 * sx:.1f},-12 '
            f'l{12 * sx:.1f},12" fill="none" stroke="{shade(cloth, 0.5)}" stroke-width="4"/>')
    if kind == "Big":  # a belly over the belt
        body += (f'<ellipse cx="{cx - 8 * sx:.1f}" cy="{cy - 14 * sy:.1f}" rx="{24 * sx:.1f}" ry="{20 * sy:.1f}" '
                 f'fill="{k["skin"]}" {stroke(4)}/>')
    if kind == "Special":  # bone spikes and an armour plate
        for i in range(3):
            x = cx - hw_t + lean + 10 * sx + i * 18 * sx
            body += (f'<path d="M{x:.1f},{top + 4:.1f} l{6 * sx:.1f},{-26 * sy:.1f} l{6 * sx:.1f},{26 * sy:.1f} Z" '
                     f'fill="#efe6d0" {stroke(3)}/>')
        body += (f'<rect x="{cx - 22 * sx + lean / 2:.1f}" y="{cy - 48 * sy:.1f}" width="{40 * sx:.1f}" '
                 f'height="{30 * sy:.1f}" rx="6" fill="url(#metal)" {stroke(4)}/>')
    defs = lit("cloth", tint(cloth, 0.25), cloth, shade(cloth, 0.35)) + lit("metal", "#d8dde2", "#8a939c", "#4a525c")
    return w, h, body, defs


def _head(k, skin, kind):
    sx, sy = k["sx"], k["sy"]
    w, h = int(110 * sx), int(130 * sy)
    cx, cy = w / 2, h / 2
    hx, hy = cx - 4 * sx, cy - 26 * sy
    rx, ry = 27 * sx, 29 * sy
    skin_c = k["skin"] if skin != 3 else shade(k["skin"], 0.15)
    body = (f'<ellipse cx="{hx:.1f}" cy="{hy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="url(#skin)" {stroke(6)}/>'
            f'<path d="M{hx - rx + 4:.1f},{hy + 8:.1f} q{rx * 0.6:.1f},{ry * 0.9:.1f} {rx * 1.2:.1f},{ry * 0.5:.1f}" '
            f'fill="#5a1e1e" {stroke(4)}/>'
            f'<circle cx="{hx - rx * 0.45:.1f}" cy="{hy - ry * 0.2:.1f}" r="{7 * sx:.1f}" fill="{k["eye"]}" {stroke(3)}/>'
            f'<circle cx="{hx + rx * 0.15:.1f}" cy="{hy - ry * 0.28:.1f}" r="{6 * sx:.1f}" fill="{k["eye"]}" {stroke(3)}/>'
            f'<path d="M{hx - rx * 0.1:.1f},{hy - ry + 2:.1f} l{6 * sx:.1f},{-10 * sy:.1f} l{5 * sx:.1f},{9 * sy:.1f} '
            f'l{6 * sx:.1f},{-8 * sy:.1f} l{4 * sx:.1f},{9 * sy:.1f}" fill="none" stroke="{shade(skin_c, 0.5)}" '
            f'stroke-width="4" stroke-linecap="round"/>')
    if kind == "Special":  # horns
        body += (f'<path d="M{hx + rx * 0.3:.1f},{hy - ry * 0.8:.1f} q{14 * sx:.1f},{-22 * sy:.1f} {30 * sx:.1f},{-20 * sy:.1f} '
                 f'q{-14 * sx:.1f},{8 * sy:.1f} {-20 * sx:.1f},{26 * sy:.1f} Z" fill="#efe6d0" {stroke(3)}/>')
    defs = radial("skin", ((0, tint(skin_c, 0.3)), (0.6, skin_c), (1, shade(skin_c, 0.35))))
    return w, h, body, defs


def _arm(k, skin):
    sx, sy = k["sx"], k["sy"]
    w, h = int(150 * sx), int(50 * sy)
    cx, cy = w / 2, h / 2
    length, width = 58 * sx, 20 * sy
    cloth = k["clothes"][skin - 1]
    body = (f'<rect x="{cx - length:.1f}" y="{cy - width / 2:.1f}" width="{length + 8:.1f}" height="{width:.1f}" '
            f'rx="{width / 2:.1f}" fill="{k["skin"]}" {stroke(5)}/>'
            f'<rect x="{cx - length * 0.35:.1f}" y="{cy - width / 2 - 2:.1f}" width="{length * 0.35 + 10:.1f}" '
            f'height="{width + 4:.1f}" rx="{width / 2:.1f}" fill="{cloth}" {stroke(5)}/>'
            f'<path d="M{cx - length:.1f},{cy - 6:.1f} l{-10 * sx:.1f},-4 M{cx - length:.1f},{cy:.1f} l{-12 * sx:.1f},0 '
            f'M{cx - length:.1f},{cy + 6:.1f} l{-10 * sx:.1f},4" stroke="{OUTLINE}" stroke-width="5" '
            f'stroke-linecap="round"/>')
    return w, h, body


def _spit_sac(k, skin):
    colours = ("#7dff6a", "#c8ff3a", "#6affd2")
    c = colours[skin - 1]
    w, h = 60, 56
    body = (f'<ellipse cx="28" cy="30" rx="17" ry="14" fill="url(#sac)" {stroke(4)}/>'
            f'<ellipse cx="22" cy="25" rx="5" ry="3" fill="#ffffff" opacity="0.6"/>'
            f'<path d="M14,38 q-6,7 -3,13" fill="none" stroke="{shade(c, 0.3)}" stroke-width="4" stroke-linecap="round"/>')
    return w, h, body, radial("sac", ((0, tint(c, 0.5)), (0.7, c), (1, shade(c, 0.4))))


def humanoid(kind):
    k = KINDS[kind]
    lib = f"Enemy/{kind}"
    for skin in SKINS:
        w, h, body = _leg(k, skin)
        for part in ("LegF", "LegB"):
            write(f"{lib}/{part}_{skin}", w, h, body if part == "LegF" else body.replace(k["pants"], shade(k["pants"], 0.25)))
        w, h, body, defs = _body(k, skin, kind)
        write(f"{lib}/Body_{skin}", w, h, body, defs)
        w, h, body, defs = _head(k, skin, kind)
        write(f"{lib}/Head_{skin}", w, h, body, defs)
        w, h, body = _arm(k, skin)
        write(f"{lib}/ArmF_{skin}", w, h, body)
        write(f"{lib}/ArmB_{skin}", w, h, body.replace(k["skin"], shade(k["skin"], 0.25)))
        if kind == "Spitter":
            w, h, body, defs = _spit_sac(k, skin)
            write(f"{lib}/Zombie_2_1-3_Mouth_Spit_{skin}", w, h, body, defs)


def moth():
    wings = ("#8a6a4a", "#6a5a7a", "#7a7a4a")
    for skin in SKINS:
        c = wings[skin - 1]
        wing = (f'<path d="M100,60 C70,-10 10,0 6,40 C4,70 50,80 100,60 Z" fill="url(#wing)" {stroke(5)}/>'
                f'<circle cx="44" cy="36" r="12" fill="#f0d060" {stroke(3)}/><circle cx="44" cy="36" r="5" fill="{OUTLINE}"/>')
        defs = lit("wing", tint(c, 0.3), c, shade(c, 0.4))
        write(f"Enemy/Moth/WingF_{skin}", 200, 120, wing, defs)
        write(f"Enemy/Moth/WingB_{skin}", 200, 120, wing.replace("#f0d060", "#b09040"),
              lit("wing", shade(c, 0.1), shade(c, 0.3), shade(c, 0.6)))
        body = (f'<ellipse cx="60" cy="40" rx="38" ry="20" fill="url(#fur)" {stroke(5)}/>'
                f'<path d="M34,40 h52 M40,30 h40 M40,50 h40" stroke="{shade(c, 0.5)}" stroke-width="3"/>')
        write(f"Enemy/Moth/Body_{skin}", 120, 80, body, lit("fur", tint(c, 0.2), shade(c, 0.2), shade(c, 0.5)))
        head = ('<circle cx="40" cy="40" r="20" fill="#9ab08a" ' + stroke(5) + '/>'
                '<circle cx="32" cy="36" r="6" fill="#ff4a3a" ' + stroke(2) + '/><circle cx="46" cy="34" r="5" fill="#ff4a3a" '
                + stroke(2) + '/>'
                '<path d="M36,22 q-6,-16 -16,-18 M46,22 q4,-16 14,-18" fill="none" stroke="' + OUTLINE +
                '" stroke-width="4" stroke-linecap="round"/>'
                '<path d="M28,48 h18" stroke="#5a1e1e" stroke-width="4" stroke-linecap="round"/>')
        write(f"Enemy/Moth/Head_{skin}", 80, 80, head)
    write("Enemy/Moth/Spike", 60, 20,
          f'<path d="M2,10 L46,2 L58,10 L46,18 Z" fill="#e8dcc0" {stroke(3)}/>')


def robot():
    metals = ("#8a96a4", "#a48a6a", "#6a8a7a")
    for skin in SKINS:
        c = metals[skin - 1]
        body = (f'<circle cx="60" cy="60" r="40" fill="url(#metal)" {stroke(6)}/>'
                f'<rect x="52" y="4" width="16" height="20" fill="#4a525c" {stroke(4)}/>'
                f'<path d="M10,10 H110" stroke="{OUTLINE}" stroke-width="8" stroke-linecap="round"/>'
                f'<path d="M12,10 H108" stroke="#c8d0d8" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M34,70 q26,16 52,0" fill="none" stroke="{shade(c, 0.5)}" stroke-width="5"/>'
                f'<circle cx="40" cy="46" r="5" fill="#2b1d14"/><circle cx="80" cy="46" r="5" fill="#2b1d14"/>')
        write(f"Enemy/Robot/Body_{skin}", 120, 120, body, lit("metal", tint(c, 0.4), c, shade(c, 0.4)))
        write(f"Enemy/Robot/Main_Bone_{skin}", 40, 40, f'<circle cx="20" cy="20" r="12" fill="#4a525c" {stroke(4)}/>')
        head = (f'<rect x="10" y="14" width="50" height="32" rx="10" fill="url(#metal)" {stroke(5)}/>'
                f'<circle cx="16" cy="30" r="9" fill="#ff3a3a" {stroke(3)}/><circle cx="14" cy="28" r="3" fill="#ffffff"/>')
        write(f"Enemy/Robot/Main_Bone_1_{skin}", 70, 60, head, lit("metal", tint(c, 0.4), c, shade(c, 0.4)))
    write("Enemy/Robot/Beam", 100, 40,
          '<rect x="0" y="14" width="100" height="12" fill="#ff3a3a"/><rect x="0" y="18" width="100" height="4" '
          'fill="#ffe0e0"/>')
    write("Enemy/Robot/BeamGlow", 100, 40, '<rect x="0" y="0" width="100" height="40" fill="url(#glow)"/>',
          '<linearGradient id="glow" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#ff3a3a" '
          'stop-opacity="0"/><stop offset="0.5" stop-color="#ff6a4a" stop-opacity="0.55"/><stop offset="1" '
          'stop-color="#ff3a3a" stop-opacity="0"/></linearGradient>')


def extras():
    write("Enemy/Shadow", 140, 36, '<ellipse cx="70" cy="18" rx="66" ry="15" fill="#000000" opacity="0.35"/>')
    write("Enemy/Spit", 48, 48, f'<circle cx="24" cy="24" r="16" fill="url(#spit)" {stroke(4)}/>',
          radial("spit", ((0, "#e8ff9a"), (0.6, "#8ad43a"), (1, "#4a8a1a"))))
    write("Enemy/HPBar_Back", 120, 20, f'<rect x="2" y="2" width="116" height="16" rx="6" fill="#2b1d14"/>')
    write("Enemy/HPBar_Fill", 120, 20, '<rect x="4" y="4" width="112" height="12" rx="4" fill="#e8463a"/>')
    write("Enemy/HPBar_Trail", 120, 20, '<rect x="4" y="4" width="112" height="12" rx="4" fill="#ffe0a0"/>')


def workshop():
    """The garage behind the car between fights: brick wall, tool board, hanging lamp, floor."""
    w, h = 1000, 1800
    parts = [f'<rect x="0" y="0" width="{w}" height="{h}" fill="url(#wall)"/>']
    for row in range(0, 1500, 60):
        off = 0 if (row // 60) % 2 == 0 else 60
        for col in range(-60 + off, w, 120):
            parts.append(f'<rect x="{col + 4}" y="{row + 4}" width="112" height="52" rx="6" fill="#6a4a3a" '
                         f'opacity="0.55"/>')
    parts.append(f'<rect x="0" y="1500" width="{w}" height="300" fill="url(#floor)"/>')
    parts.append(f'<path d="M0,1500 H{w}" stroke="{OUTLINE}" stroke-width="10"/>')
    parts.append(f'<rect x="120" y="260" width="360" height="240" rx="12" fill="#8a6a4a" {stroke(8)}/>')
    for i, (x, y) in enumerate(((170, 310), (260, 330), (350, 300), (420, 340))):
        parts.append(f'<rect x="{x}" y="{y}" width="26" height="120" rx="8" fill="#9aa4b0" {stroke(5)}/>')
    parts.append(f'<circle cx="720" cy="380" r="110" fill="none" stroke="#4a525c" stroke-width="26"/>')
    parts.append(f'<circle cx="720" cy="380" r="110" fill="none" stroke="{OUTLINE}" stroke-width="6"/>')
    parts.append(f'<path d="M500,0 V150" stroke="{OUTLINE}" stroke-width="6"/>'
                 f'<path d="M440,150 H560 L600,220 H400 Z" fill="#d8a03a" {stroke(6)}/>'
                 f'<ellipse cx="500" cy="232" rx="90" ry="20" fill="#fff2b0" opacity="0.85"/>')
    parts.append(f'<rect x="640" y="1180" width="260" height="320" rx="10" fill="#b8504a" {stroke(8)}/>'
                 f'<rect x="660" y="1210" width="220" height="60" rx="6" fill="#8a3a36"/>'
                 f'<rect x="660" y="1290" width="220" height="60" rx="6" fill="#8a3a36"/>')
    defs = (lit("wall", "#a8765a", "#7a5442", "#4a3226") +
            '<linearGradient id="floor" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="#5a5a60"/>'
            '<stop offset="1" stop-color="#2e2e34"/></linearGradient>')
    write("Map/Workshop", w, h, "\n".join(parts), defs)


def main():
    for kind in KINDS:
        humanoid(kind)
    moth()
    robot()
    extras()
    workshop()


if __name__ == "__main__":
    main()
