#!/usr/bin/env python3
"""Plays a new player's first level through the driver and records the session for the test that
replays it (tests/fixtures/first_level_win.jsonl). In each assembly it buys every offer it can pay for,
merges a level gear into an equal one on the board or sets the gear on a free seat beside the gears
already there, presses fight and waits for the next assembly or the end.

Run from the repository root after a debug build:  python3 tools/battle/record_first_level.py
"""
import json
import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GAME = os.path.join(ROOT, "build", "debug", "gearcar")
FIXTURE = os.path.join(ROOT, "tests", "fixtures", "first_level_win.jsonl")
SEAT = "MainScene/GearControl/CarBG/SeatList/Seat_%d"
READY = "MainScene/GearControl/ReadySeatList/ReadySeat_%d"
ROWS, COLUMNS = 4, 5


def neighbours(seat):
    r, c = (seat - 1) // COLUMNS, (seat - 1) % COLUMNS
    return [rr * COLUMNS + cc + 1 for rr, cc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1))
            if 0 <= rr < ROWS and 0 <= cc < COLUMNS]


class Session:
    def __init__(self, seed):
        self.game = subprocess.Popen([GAME, "--headless", "--drive", "--seed", str(seed), "--save-dir", tempfile.mkdtemp()],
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


def main():
    s = Session(5)
    s.cmd(cmd="wait", frames=120)
    s.cmd(cmd="click", path="UIRoot/PrivacyPanel/Root/Yes")
    s.cmd(cmd="wait", frames=200)
    s.cmd(cmd="click", path="UIRoot/LevelPanel/Root/Play")  # the workshop opens the level
    s.cmd(cmd="wait", frames=300)
    state = s.get("battle.state")
    while state == "Assembly":
        s.cmd(cmd="wait", frames=180)  # the last area's reward flies in
        buy(s)
        s.cmd(cmd="click", path="UIRoot/AssemblePanel/View/Root/FightBtn")
        for _ in range(200):
            s.cmd(cmd="wait", frames=60)
            state = s.get("battle.state")
            if state == "Revival":
                s.cmd(cmd="wait", frames=700)
            elif state in ("Assembly", "Ending"):
                break
    result = s.get("battle.result")
    s.cmd(cmd="quit")
    print("won" if result else "lost")
    # The replay needs only what advances the game, the waits merged, and the three answers it checks.
    kept = []
    for c in s.sent:
        if c["cmd"] in ("get", "quit"):
            continue
        if c["cmd"] == "wait" and kept and kept[-1]["cmd"] == "wait":
            kept[-1]["frames"] += c["frames"]
        else:
            kept.append(c)
    kept += [{"cmd": "get", "key": k} for k in ("battle.houseIndex", "battle.damageDealt", "battle.result")]
    with open(FIXTURE, "w", encoding="utf-8") as f:
        f.write("".join(json.dumps(c, ensure_ascii=False, separators=(",", ":")) + "\n" for c in kept))
    return 0 if result else 1


if __name__ == "__main__":
    sys.exit(main())
