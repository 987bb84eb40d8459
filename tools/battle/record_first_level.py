#!/usr/bin/env python3
"""Plays a new player's first level through the driver and records the session for the tests that
replay it (tests/fixtures/first_level_win.jsonl). While a guided sequence runs it does only what the
sequence points at (the drag from the hand's start to its end, a tap on the focused widget), asking for
the target before each action so that a replay can check it; in the other assemblies it buys every
offer it can pay for, merges a level gear into an equal one on the board or sets the gear on a free seat
beside the gears already there, presses fight and waits for the next assembly or the end. After the win
it goes back to the workshop and follows the fight-gear and car sequences to the next level's fight
(tests/fixtures/tutorial_workshop.jsonl).

With --videos it plays, from a new save and following the guided sequences as above, as a player who takes
the screens' video offers (tests/fixtures/first_level_videos.jsonl):
free coins before buying in each assembly, the game acceleration in the first fight, free power and the
hold-to-accelerate button in every fight, and the revival when the car dies. So that the revival is part of
the run, the car is destroyed once (its hit points set to 0) early in the first fight. It stops once the
result screen of the won level is open, where the test that replays it goes on.

Run from the repository root after a debug build:  python3 tools/battle/record_first_level.py [--videos]
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GAME = os.path.join(ROOT, "build", "debug", "gearcar")
FIXTURES = os.path.join(ROOT, "tests", "fixtures")
SEAT = "MainScene/GearControl/CarBG/SeatList/Seat_%d"
READY = "MainScene/GearControl/ReadySeatList/ReadySeat_%d"
ASSEMBLY = "UIRoot/AssemblePanel/View/Root/"
FIGHT = "UIRoot/FightPanel/View/Root/Other/"
ROWS, COLUMNS = 4, 5


def neighbours(seat):
    r, c = (seat - 1) // COLUMNS, (seat - 1) % COLUMNS
    return [rr * COLUMNS + cc + 1 for rr, cc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1))
            if 0 <= rr < ROWS and 0 <= cc < COLUMNS]


class Session:
    def __init__(self, seed):
        save = tempfile.mkdtemp()
        self.game = subprocess.Popen([GAME, "--headless", "--drive", "--seed", str(seed), "--save-dir", save],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.sent = []

    def cmd(self, **c):
        line = json.dumps(c, ensure_ascii=False, separators=(",", ":"))
        self.sent.append(c)
        self.game.stdin.write(line + "\n")
        self.game.stdin.flush()
        return json.loads(self.game.stdout.readline())

    def get(self, key):
        return self.cmd(cmd="get", key=key).get("value")


def target_seat(gear, seats):
    if gear["kind"] == "Level":
        for s in seats:
            g = s["gear"]
            if g and g["kind"] == "Level" and g["lv"] == gear["lv"] and g["canMove"]:
                return s["id"]
    filled = {s["id"] for s in seats if s["gear"]}
    for s in seats:
        if s["id"] not in filled and any(n in filled for n in neighbours(s["id"])):
            return s["id"]
    return None


def buy(session):
    while True:
        seats, coins = session.get("board.seats"), session.get("fight.coin")
        for offer in session.get("board.ready"):
            gear = offer["gear"]
            if not gear or offer["price"] > coins or offer["isNeedAD"]:
                continue
            seat = target_seat(gear, seats)
            if seat is None:
                continue
            session.cmd(cmd="drag", fromPath=READY % offer["id"], toPath=SEAT % seat)
            session.cmd(cmd="wait", frames=40)
            break
        else:
            return


def watch(session, path):
    """Presses a video offer and watches the video to the end; False when the offer is not there."""
    if not session.cmd(cmd="node", path=path).get("active") or not session.cmd(cmd="click", path=path)["ok"]:
        return False
    if session.get("ads.pending") is None:
        return False
    session.cmd(cmd="ad", watch=True)
    session.cmd(cmd="wait", frames=15)  # the answer comes 0.2 s of real time later
    return True


def boost(session, first):
    """The fight's video offers: the game acceleration once, free power, then the button held while it lasts."""
    session.cmd(cmd="wait", frames=60)
    if first:
        watch(session, FIGHT + "AccelerateBuff/AccelerateBuff")
        session.cmd(cmd="set", key="car.hp", value=0)
        session.cmd(cmd="wait", frames=5)
        watch(session, "UIRoot/DeathPanel/View/Root/FreePower")
    if watch(session, FIGHT + "PowerBuff/PowerBuff"):
        session.cmd(cmd="drag", fromPath=FIGHT + "Accelerate", toPath=FIGHT + "Accelerate", seconds=25)


def follow(session):
    """Does what the running sequence points at until it ends (at most 40 steps)."""
    for _ in range(40):
        if not session.get("tutorial.running"):
            return
        target = session.get("tutorial.target")
        if target and "start" in target:
            session.cmd(cmd="drag", **{"from": target["start"], "to": target["end"]})
        elif target and "focus" in target:
            session.cmd(cmd="tap", x=target["focus"][0], y=target["focus"][1])
        session.cmd(cmd="wait", frames=30)


def kept(commands):
    """What a replay needs: what advances the game, the waits merged, and the tutorial's targets."""
    out = []
    for c in commands:
        if c["cmd"] in ("quit", "node") or (c["cmd"] == "get" and c["key"] != "tutorial.target"):
            continue
        if c["cmd"] == "wait" and out and out[-1]["cmd"] == "wait" and "frames" in c and "frames" in out[-1]:
            out[-1]["frames"] += c["frames"]
        else:
            out.append(dict(c))
    # A target asked for and not acted on (the sequence ended meanwhile) is left out.
    return [c for i, c in enumerate(out)
            if not (c["cmd"] == "get" and (i + 1 == len(out) or out[i + 1]["cmd"] not in ("drag", "tap")))]


def write(name, commands):
    with open(os.path.join(FIXTURES, name), "w", encoding="utf-8") as f:
        f.write("".join(json.dumps(c, ensure_ascii=False, separators=(",", ":")) + "\n" for c in commands))


def main():
    videos = "--videos" in sys.argv[1:]
    s = Session(5)
    s.cmd(cmd="wait", frames=120)
    s.cmd(cmd="click", path="UIRoot/PrivacyPanel/Root/Yes")
    s.cmd(cmd="wait", frames=200)
    s.cmd(cmd="wait", frames=300)  # a new player's workshop opens the level by itself
    state = s.get("battle.state")
    fights = 0
    while state == "Assembly":
        s.cmd(cmd="wait", frames=180)  # the last area's reward flies in
        if videos:
            watch(s, ASSEMBLY + "FreeCoin")
        if s.get("tutorial.running"):
            follow(s)  # its last step presses the fight button
        else:
            buy(s)
            s.cmd(cmd="click", path=ASSEMBLY + "FightBtn")
        if videos:
            boost(s, fights == 0)
        fights += 1
        for _ in range(200):
            s.cmd(cmd="wait", frames=60)
            state = s.get("battle.state")
            if state == "Revival":
                if not (videos and watch(s, "UIRoot/DeathPanel/View/Root/FreePower")):
                    s.cmd(cmd="wait", frames=700)
            elif state in ("Assembly", "Ending"):
                break
    result = s.get("battle.result")
    if videos:
        for _ in range(20):
            if "CompletePanel" in s.get("ui.panels"):
                break
            s.cmd(cmd="wait", frames=30)
        s.cmd(cmd="quit")
        print("won" if result else "lost")
        # The replay with videos reads every ad command's answer.
        write("first_level_videos.jsonl", kept(s.sent))
        return 0 if result else 1
    print("won" if result else "lost")
    # The plain replay checks its last three answers.
    write("first_level_win.jsonl",
          kept(s.sent) + [{"cmd": "get", "key": k} for k in ("battle.houseIndex", "battle.damageDealt", "battle.result")])
    # Back in the workshop the new fight gear's announcement opens after 1.5 s with its sequence,
    # which leads into the car's.
    start = len(s.sent)
    s.cmd(cmd="wait", frames=200)
    s.cmd(cmd="click", path="UIRoot/CompletePanel/View/Root/ReturnBtn")
    s.cmd(cmd="wait", frames=300)
    follow(s)
    s.cmd(cmd="wait", frames=100)
    flags = s.get("tutorial.flags")
    s.cmd(cmd="quit")
    print("workshop sequences done" if not any(flags.values()) else "flags left: %s" % flags)
    write("tutorial_workshop.jsonl", kept(s.sent[start:]))
    return 0 if result and not any(flags.values()) else 1

if __name__ == "__main__":
    sys.exit(main())
