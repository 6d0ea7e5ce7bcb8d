#!/usr/bin/env python3
"""Writes random_play_<mode>.jsonl: a minute of seeded random play in one room mode (taps,
swipes up, down and sideways, drags of the props and of the ragdoll, pauses), then ten seconds to
settle and the checks a player would make: every prop inside the room and lying still, no error
in the log, and the character back at its rest scale. Run again after changing the play here."""
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTH, HEIGHT = 1080, 2340     # pixels, the headless screen
PLAY_SECONDS = 60
SETTLE_SECONDS = 10
FRAME = 1 / 60
PROPS = ["BeachBall", "RedBall", "YellowBall", "BlockGreen", "BlockBlue", "BlockPeach", "CushionMint",
         "CushionPink", "Bomb"]
PROP_PATH = "Room/Main Objects/Props/"
RAGDOLL_PARTS = ["Body/Torso", "Body/Torso/Head", "Body/LegL", "Body/Torso/ArmR"]
# The inside of the room (RoomBounds in scenes/parts/RoomPhysics), with 2 cm for contact slack.
INSIDE = [(-2.52, 2.52), (0.08, 4.62), (-2.02, 2.62)]
STILL = 0.05                   # metres per second
MODES = {"boxing": 0, "main": 1, "dance": 2, "ragdoll": 3}


def point(rng):
    # Clear of the bottom deck of mode buttons, so the mode stays as chosen.
    return [round(rng.uniform(40, WIDTH - 40)), round(rng.uniform(560, HEIGHT - 80))]


def drag(rng, target):
    lines = [{"cmd": "screenPoint", "target": target, "save": {"x": "x", "y": "y"}},
             {"cmd": "pointer", "action": "move", "x": "${x}", "y": "${y}"},
             {"cmd": "pointer", "action": "down", "x": "${x}", "y": "${y}"},
             {"cmd": "step", "frames": 1}]
    frames = 1
    for _ in range(rng.randint(1, 5)):
        x, y = point(rng)
        n = rng.randint(2, 15)
        lines += [{"cmd": "pointer", "action": "move", "x": x, "y": y}, {"cmd": "step", "frames": n}]
        frames += n
    lines += [{"cmd": "pointer", "action": "up", "x": x, "y": y}, {"cmd": "step", "frames": 1}]
    return lines, (frames + 1) * FRAME


def action(rng, mode):
    roll = rng.random()
    if roll < 0.3:
        start = point(rng)
        if rng.random() < 0.5:  # up or down: squash and stretch
            end = [start[0] + rng.randint(-60, 60), round(rng.uniform(560, HEIGHT - 80))]
        else:                   # sideways, or sideways then down: a spin
            end = [round(rng.uniform(40, WIDTH - 40)), start[1] + rng.randint(-500, 500)]
        seconds = round(rng.uniform(0.1, 0.6), 2)
        return [{"cmd": "swipe", "from": start, "to": end, "seconds": seconds}], seconds + 2 * FRAME
    if roll < 0.5:
        return [{"cmd": "tap", "x": point(rng)[0], "y": point(rng)[1]}], 2 * FRAME
    if roll < 0.8:
        if mode == "ragdoll":
            return drag(rng, "Character/" + rng.choice(RAGDOLL_PARTS))
        return drag(rng, PROP_PATH + rng.choice(PROPS))
    seconds = round(rng.uniform(0.2, 1.5), 2)
    return [{"cmd": "step", "seconds": seconds}], seconds


def checks():
    lines = [{"cmd": "call", "target": "@MainController", "method": "BUTTON_ChangeMode", "args": [1]},
             {"cmd": "step", "seconds": SETTLE_SECONDS}]
    for name in PROPS:
        lines.append({"cmd": "get", "target": PROP_PATH + name, "field": "position",
                      "expect": {"value": [{"min": lo, "max": hi} for lo, hi in INSIDE]}, "note": name + " inside"})
        lines.append({"cmd": "get", "target": PROP_PATH + name + ":RigidBody", "field": "velocity",
                      "expect": {"value": [{"min": -STILL, "max": STILL}] * 3}, "note": name + " at rest"})
    lines.append({"cmd": "get", "target": "Character", "field": "localScale",
                  "expect": {"value": [{"approx": 1, "tol": 1e-3}] * 3}, "note": "the character at rest scale"})
    lines.append({"cmd": "log", "expect": {"lines": {"not": {"contains": {"level": "error"}}}}})
    return lines


def scenario(mode, seed):
    rng = random.Random(seed)
    lines = [{"flags": ["--seed", str(seed)]},
             {"cmd": "step", "seconds": 1},
             {"cmd": "call", "target": "@MainController", "method": "BUTTON_ChangeMode", "args": [MODES[mode]]},
             {"cmd": "step", "seconds": 0.5}]
    played = 0.0
    while played < PLAY_SECONDS:
        more, seconds = action(rng, mode)
        lines += more
        played += seconds
    return lines + checks()


def main():
    for i, mode in enumerate(MODES):
        path = os.path.join(HERE, "random_play_%s.jsonl" % mode)
        with open(path, "w") as f:
            f.write("# A minute of seeded random play in the %s mode (written by generate_random_play.py).\n" % mode)
            for line in scenario(mode, 100 + i):
                f.write(json.dumps(line) + "\n")


if __name__ == "__main__":
    main()
