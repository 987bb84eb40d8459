#!/usr/bin/env python3
"""The monkey soak: plays the game headless through the driver with random taps, drags and clicks
over every screen for many levels, and checks after every scene switch that the live nodes and the
event dispatcher's listeners are back at their baselines.

Counts come from the driver key "scene.switches": the game samples them at each switch between the
old scene's teardown and the new one's build, when only what survives loads is alive (nodes of pools,
which grow to the most used at once, counted apart). The baseline of a switch is the smallest count
seen at switches between the same scenes with the same panels open. A sample may lie above it
(reward icons still flying when the scene switched, a panel's widgets switched off and their listeners
with them), but three switches like it in a row above it are a finding: something was not given back.

Clicks pick among the widgets shown (the driver key "ui.clickables"): mostly a tap on the widget's
centre, which goes through whatever lies on top as a finger's would, and now and then a click by
path, which presses the widget itself. The tutorial's overlay swallows taps off its target, so the
clicks by path, which draw from every shown widget and so hit the tutorial's target too, keep a
tutorial from holding the soak up; and half the time a guided step shows (the key "tutorial.target"),
the monkey taps its target or drags its hint, so the guided sequences are played through as well.

Runs of the game: every --levels-per-run levels the game quits (saving) and starts again, every other
run from a new save (the tutorial, the first level) and the others from a save with every level open
and no tutorial pending, so the later levels, their maps and zombies are played too.

Usage: tools/soak/monkey.py --game build/asan/gearcar --levels 100 [--seed 1] [--report out.json] [--record]
Exit code 0 when the run ends with no finding, 1 with findings (listed in the report and on stderr).
"""
import argparse
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import time

# Widgets a click would end the run or the session with: the consent's "不同意" quits the game.
NEVER_CLICK = ("UIRoot/PrivacyPanel/Root/No",)
PLAY = "UIRoot/LevelPanel/Root/Play"
SEAT = "MainScene/GearControl/CarBG/SeatList/Seat_%d"
READY = "MainScene/GearControl/ReadySeatList/ReadySeat_%d"
SELL = "UIRoot/AssemblePanel/View/Root/Clean"
FIGHT = "UIRoot/AssemblePanel/View/Root/FightBtn"
RETURN = "UIRoot/CompletePanel/View/Root/ReturnBtn"
# Frames a level may take before the monkey ends it (the car's HP set to 0), so that random play
# that never loses or wins (the fight stands still while the board is edited) still moves on.
LEVEL_FRAMES = 12000
# Switches in a row above the baseline that make a finding.
STAY = 3


class GameDied(Exception):
    pass


class Session:
    def __init__(self, game, seed, save_dir, log, record):
        self.proc = subprocess.Popen([game, "--headless", "--drive", "--seed", str(seed), "--save-dir", save_dir] +
                                     (["--record", record] if record else []),
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)
        self.requests = 0

    def cmd(self, **c):
        self.requests += 1
        try:
            self.proc.stdin.write(json.dumps(c, ensure_ascii=False) + "\n")
            self.proc.stdin.flush()
            line = self.proc.stdout.readline()
        except (BrokenPipeError, OSError):
            line = ""
        if not line:
            raise GameDied("the game ended at request %d (%s)" % (self.requests, json.dumps(c, ensure_ascii=False)))
        return json.loads(line)

    def get(self, key):
        return self.cmd(cmd="get", key=key).get("value")

    def close(self):
        try:
            self.cmd(cmd="quit")
        except GameDied:
            pass
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        return self.proc.wait(timeout=600)


class Monkey:
    def __init__(self, args):
        self.args = args
        self.rng = random.Random(args.seed)
        self.levels = 0
        self.history = {}  # (from, to, panels) -> the samples of such switches
        self.seen_switch = 0
        self.findings = []
        self.switches = 0
        self.level_started = 0
        self.panels_seen = set()
        self.pooled = 0
        self.frames = 0
        self.requests = 0
        self.runs = []
        self.level_indices = {}
        self.actions = {"click": 0, "tap": 0, "drag": 0, "wait": 0, "ad": 0}

    def finding(self, text):
        print("soak: " + text, file=sys.stderr)
        self.findings.append(text)

    def check_switches(self, s, number):
        for sample in s.get("scene.switches") or []:
            if sample["index"] <= self.seen_switch:
                continue
            self.seen_switch = sample["index"]
            self.switches += 1
            self.pooled = max(self.pooled, sample["pooled"])
            key = (sample["from"], sample["to"], tuple(sorted(sample["panels"])))
            seen = self.history.setdefault(key, [])
            seen.append(sample)
            for count in ("nodes", "listeners"):
                values = [x[count] for x in seen]
                base = min(values)
                # A sample above the baseline is allowed once in a while (reward icons still in flight,
                # a panel's widgets switched off); one that stays above it is something not given back.
                if len(values) >= STAY and all(v > base for v in values[-STAY:]) and (key, count) not in self.reported:
                    self.reported.add((key, count))
                    self.finding("run %d: %s -> %s with panels %s: %s stayed above the baseline %d over the last "
                                 "%d switches like it: %s (last at frame %d)" % (
                                     number, key[0], key[1], ",".join(key[2]), count, base, STAY, values[-STAY:],
                                     sample["frame"]))

    def random_point(self):
        return [self.rng.uniform(0, 1080), self.rng.uniform(0, 2340)]

    def follow_tutorial(self, s):
        """Half the time a guided step shows, does what it points at (the key tutorial.target: a point to
        tap, or a drag from a gear to a seat); the rest of the time the monkey plays on over it."""
        target = s.get("tutorial.target")
        if not target or self.rng.random() < 0.5:
            return False
        if "focus" in target:
            s.cmd(cmd="tap", x=target["focus"][0], y=target["focus"][1])
        elif "start" in target and "end" in target:
            s.cmd(cmd="drag", **{"from": target["start"], "to": target["end"]})
        else:
            return False
        self.actions["tutorial"] = self.actions.get("tutorial", 0) + 1
        return True

    def act(self, s, scene):
        if self.follow_tutorial(s):
            return
        r = self.rng.random()
        if r < 0.40:
            widgets = [w for w in (s.get("ui.clickables") or []) if w not in NEVER_CLICK]
            if widgets:
                # Mostly a finger on the widget (through whatever lies on top of it); now and then
                # a click by path, which reaches it under a pop-up or a tutorial's overlay too.
                self.press(s, self.rng.choice(widgets))
                self.actions["click"] += 1
                self.panels_seen.update(s.get("ui.panels") or [])
        elif r < 0.60:
            p = self.random_point()
            s.cmd(cmd="tap", x=p[0], y=p[1])
            self.actions["tap"] += 1
        elif r < 0.80:
            if scene == "MainScene" and self.rng.random() < 0.7:
                src = READY % self.rng.randrange(3) if self.rng.random() < 0.6 else SEAT % self.rng.randint(1, 20)
                dst = self.rng.choice([SEAT % self.rng.randint(1, 20), SEAT % self.rng.randint(1, 20), SELL])
                s.cmd(cmd="drag", fromPath=src, toPath=dst, seconds=self.rng.choice([0.1, 0.3, 0.5]))
            else:
                s.cmd(cmd="drag", **{"from": self.random_point(), "to": self.random_point()},
                      seconds=self.rng.choice([0.05, 0.2, 0.6]))
            self.actions["drag"] += 1
        else:
            s.cmd(cmd="wait", frames=self.rng.randint(5, 90))
            self.actions["wait"] += 1
        if s.get("ads.pending") is not None and self.rng.random() < 0.8:
            if s.cmd(cmd="ad", watch=self.rng.random() < 0.6).get("ok"):
                self.actions["ad"] += 1

    def press(self, s, path):
        """Presses a widget as a finger does (a tap on it, which a pop-up on top takes), now and then by path."""
        s.cmd(cmd="tap" if self.rng.random() < 0.85 else "click", path=path)

    def steer(self, s, scene, frame):
        """Moves the run on: starts levels from the workshop, starts fights and ends overlong levels."""
        if scene == "ReadyScene" and self.rng.random() < 0.15:
            for _ in range(self.rng.choice([0, 0, 1, 3])):  # another level, where the selector has one
                self.press(s, self.rng.choice(("UIRoot/LevelPanel/Root/Left", "UIRoot/LevelPanel/Root/Right")))
            if self.rng.random() < 0.3:  # money, so that the workshop's buttons buy rather than refuse
                s.cmd(cmd="set", key="coin", value=self.rng.choice([0, 500, 100000]))
                s.cmd(cmd="set", key="diamond", value=self.rng.choice([0, 50, 5000]))
            self.press(s, PLAY)
        elif scene == "MainScene":
            state = s.get("battle.state")
            if state == "Assembly" and self.rng.random() < 0.2:
                self.press(s, FIGHT)
            elif state == "Fighting":
                s.cmd(cmd="wait", frames=self.rng.randint(30, 240))
            if frame - self.level_started > LEVEL_FRAMES and state in ("Assembly", "Fighting"):
                s.cmd(cmd="set", key="car.hp", value=0)
            if s.get("battle.state") == "Ending" and self.rng.random() < 0.3:
                self.press(s, RETURN)

    def unlocked_save(self, save_dir):
        """A save with every level open and no tutorial pending, for the runs that play the later levels."""
        doc = {"PlayerInfo": {"IsAgreePrivacy": True,
                              "WorldInfos": [{"MaxLevelIndex": 10, "CurrentLevel": self.rng.randint(0, 10)}]}}
        for flag in ("Box", "Car", "Equip", "Fly", "Gear", "Move", "New", "Power", "Study", "Weapon"):
            doc["PlayerInfo"]["Show%sTutorial" % flag] = False
        path = os.path.join(save_dir, "unlocked.json")
        with open(path, "w") as f:
            json.dump(doc, f)
        subprocess.run([self.args.game, "save", "import", path, "--save-dir", save_dir], check=True,
                       stdout=subprocess.DEVNULL)

    def session(self, number, root, levels):
        """One run of the game from its start: levels of random play, then quit (the last save)."""
        save_dir = os.path.join(root, "run%d" % number)
        os.makedirs(save_dir)
        fresh = number % 2 == 0 or self.args.new_saves_only
        if not fresh:
            self.unlocked_save(save_dir)
        self.history, self.reported, self.seen_switch = {}, set(), 0
        log_path = os.path.join(save_dir, "soak-stderr.log")
        log = open(log_path, "w")
        record = os.path.join(save_dir, "soak.replay") if self.args.record else None
        s = Session(self.args.game, self.args.seed + number, save_dir, log, record)
        last_scene = None
        frame = 0
        played = 0
        try:
            s.cmd(cmd="wait", frames=60)
            while played < levels:
                boot = s.get("boot.state")
                if boot == "waitingForConsent":
                    s.cmd(cmd="click", path="UIRoot/PrivacyPanel/Root/Yes")
                elif boot == "failed":
                    self.finding("run %d: the boot failed" % number)
                    break
                scene = s.get("scene")
                frame = s.get("frame")
                if scene != last_scene:
                    if scene == "MainScene":
                        played += 1
                        self.levels += 1
                        self.level_started = frame
                        level = s.get("level.current")
                        self.level_indices[level] = self.level_indices.get(level, 0) + 1
                        if self.args.progress:
                            print("soak: level %d (index %s) in run %d at frame %d (%.0f s)" % (
                                self.levels, level, number, frame, time.time() - self.started), file=sys.stderr)
                    self.check_switches(s, number)
                    last_scene = scene
                if scene in ("ReadyScene", "MainScene"):
                    self.act(s, scene)
                    self.steer(s, scene, frame)
                else:
                    s.cmd(cmd="wait", frames=10)
            self.check_switches(s, number)
        except GameDied as e:
            self.finding("run %d: %s" % (number, e))
        code = s.close()
        log.close()
        self.frames += frame
        self.requests += s.requests
        with open(log_path) as f:
            err = f.read()
        for marker in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"):
            if marker in err:
                at = err.index(marker)
                self.finding("run %d: sanitizer: %s" % (number, err[at:at + 600].replace("\n", " | ")))
        if code != 0:
            self.finding("run %d: the game exited with code %d%s" % (
                number, code, " (its recording: %s)" % record if record else ""))
        self.runs.append({"run": number, "save": "new" if fresh else "unlocked", "levels": played, "frames": frame,
                          "exitCode": code,
                          "baselines": [{"from": k[0], "to": k[1], "panels": list(k[2]),
                                         "nodes": min(x["nodes"] for x in v), "listeners": min(x["listeners"] for x in v),
                                         "nodesSeen": [x["nodes"] for x in v], "listenersSeen": [x["listeners"] for x in v]}
                                        for k, v in sorted(self.history.items())]})

    def run(self):
        root = self.args.save_dir or tempfile.mkdtemp(prefix="gearcar-soak-")
        self.started = time.time()
        number = 0
        while self.levels < self.args.levels:
            self.session(number, root, min(self.args.levels_per_run, self.args.levels - self.levels))
            number += 1
        report = {
            "levels": self.levels, "frames": self.frames, "requests": self.requests, "sceneSwitches": self.switches,
            "seconds": round(time.time() - self.started, 1), "seed": self.args.seed, "findings": self.findings,
            "actions": self.actions, "pooledMost": self.pooled,
            "levelIndices": {str(k): v for k, v in sorted(self.level_indices.items(), key=str)},
            "panelsSeen": sorted(self.panels_seen), "runs": self.runs, "folder": root,
        }
        text = json.dumps(report, ensure_ascii=False, indent=1)
        if self.args.report:
            with open(self.args.report, "w") as f:
                f.write(text + "\n")
        if not self.findings and not self.args.save_dir:
            shutil.rmtree(root, ignore_errors=True)  # nothing to look into
        summary = {k: v for k, v in report.items() if k not in ("runs", "panelsSeen")}
        print(json.dumps(summary, ensure_ascii=False))
        return 0 if not self.findings else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--game", required=True, help="the gearcar binary (build/asan/gearcar for the sanitizers)")
    parser.add_argument("--levels", type=int, default=100, help="levels to start (default 100)")
    parser.add_argument("--seed", type=int, default=1, help="seed of the game and of the monkey")
    parser.add_argument("--save-dir", help="folder for the runs' save folders (default: a new temporary one)")
    parser.add_argument("--levels-per-run", type=int, default=10,
                        help="levels before the game quits and starts again (default 10); every other run starts "
                             "from a save with every level open and no tutorial pending")
    parser.add_argument("--new-saves-only", action="store_true", help="every run starts from a new save")
    parser.add_argument("--report", help="write the JSON report here too")
    parser.add_argument("--record", action="store_true",
                        help="record the run to soak.replay in the save folder (gearcar --headless --replay plays it)")
    parser.add_argument("--progress", action="store_true", help="say each level on standard error")
    sys.exit(Monkey(parser.parse_args()).run())


if __name__ == "__main__":
    main()
