#!/usr/bin/env python3
"""Writes the character's rig (prefabs/character/Character.json), its animation clips
(anim/clips/*.json) and controllers (anim/controllers/*.json).

Poses are written as offsets from the rig's rest pose (REST, which also places the prefab's
parts), so the rig and the clips stay in step: change REST and run this script again. Euler angles are degrees (Z, then X,
then Y). The character faces -Z: a positive x turn swings a hanging arm or leg forward and tips
the head back; ArmL/LegL sit on +x.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
CLIP_DIR = os.path.join(HERE, "clips")
CONTROLLER_DIR = os.path.join(HERE, "controllers")
PREFAB_FILE = os.path.join(HERE, "..", "prefabs", "character", "Character.json")
# The wardrobe hangs on the rig: assets/prefabs/shop/clothes.py.
sys.path.insert(0, os.path.join(HERE, "..", "prefabs", "shop"))
import clothes  # noqa: E402

# Rest pose of every animated part: local position, Euler rotation, scale (None: not animated).
REST = {
    "Body": ((0, 0.40, 0), (0, 0, 0), None),
    "Body/Torso": ((0, 0, 0), (0, 0, 0), None),
    "Body/Torso/TorsoMesh": None,  # scale only, for breathing
    "Body/Torso/Head": ((0, 0.62, 0), (0, 0, 0), None),
    "Body/Torso/ArmL": ((0.31, 0.47, 0), (0, 0, 12), None),
    "Body/Torso/ArmR": ((-0.31, 0.47, 0), (0, 0, -12), None),
    "Body/Torso/ArmL/HandL": ((0, -0.36, 0), (0, 0, 0), None),
    "Body/Torso/ArmR/HandR": ((0, -0.36, 0), (0, 0, 0), None),
    "Body/LegL": ((0.16, 0, 0), (0, 0, 0), None),
    "Body/LegR": ((-0.16, 0, 0), (0, 0, 0), None),
    "Body/LegL/FootL": ((0, -0.33, -0.05), (0, 0, 0), None),
    "Body/LegR/FootR": ((0, -0.33, -0.05), (0, 0, 0), None),
}
TORSO_MESH_SCALE = (0.64, 0.34, 0.52)
MOUTH_SCALE = (0.24, 0.12, 1)  # the mouth patch; its atlas draws the mouth inside it

# Short names used by the clip descriptions below.
PART = {
    "body": "Body", "torso": "Body/Torso", "chest": "Body/Torso/TorsoMesh", "head": "Body/Torso/Head",
    "armL": "Body/Torso/ArmL", "armR": "Body/Torso/ArmR", "handL": "Body/Torso/ArmL/HandL",
    "handR": "Body/Torso/ArmR/HandR", "legL": "Body/LegL", "legR": "Body/LegR",
    "footL": "Body/LegL/FootL", "footR": "Body/LegR/FootR",
}
FLIP_CENTRE = 0.45  # above the pelvis: flips turn about the middle of the figure, not the hips
ROUND = 4


def r(v):
    return [round(float(x), ROUND) + 0.0 for x in v]


class Clip:
    """Per part and channel, a list of (time, offset). Offsets: position added to rest, Euler
    angles added to rest, scale multiplied with rest."""

    def __init__(self, name, length, loop=False):
        self.name, self.length, self.loop = name, length, loop
        self.keys = {}

    def key(self, part, channel, *timed):
        lst = self.keys.setdefault((PART[part], channel), [])
        for t, v in timed:
            lst.append((min(t, self.length), tuple(v)))
        return self

    def pos(self, part, *timed):
        return self.key(part, "position", *timed)

    def rot(self, part, *timed):
        return self.key(part, "rotation", *timed)

    def scale(self, part, *timed):
        return self.key(part, "scale", *timed)

    def track(self, path, channel, rest):
        keys = sorted(self.keys.get((path, channel), []), key=lambda k: k[0])
        if not keys:
            return [[0, r(rest)], [self.length, r(rest)]]
        out = []
        for t, v in keys:
            if out and t <= out[-1][0] + 1e-6:
                out[-1] = [t, out[-1][1]]  # same time twice: keep the first
                continue
            if channel == "scale":
                val = [rest[i] * v[i] for i in range(3)]
            else:
                val = [rest[i] + v[i] for i in range(3)]
            out.append([round(t, ROUND), r(val)])
        if out[0][0] > 0:
            out.insert(0, [0, out[0][1]])
        return out

    def json(self):
        tracks = []
        for path, rest in REST.items():
            if rest is None:
                if (path, "scale") in self.keys:
                    tracks.append({"path": path, "scale": self.track(path, "scale", TORSO_MESH_SCALE)})
                continue
            pos, rot, _ = rest
            tracks.append({"path": path, "position": self.track(path, "position", pos),
                           "rotation": self.track(path, "rotation", rot)})
        return {"length": self.length, "loop": self.loop, "tracks": tracks}


def breathe(c, start, end, depth=1.0):
    """One slow breath of the chest between start and end."""
    mid = (start + end) / 2
    s = 0.03 * depth
    c.scale("chest", (start, (1, 1, 1)), (mid, (1 + s * 0.6, 1 + s, 1 + s * 0.6)), (end, (1, 1, 1)))


def rest_keys(c, part, channel, *times):
    return c.key(part, channel, *[(t, (0, 0, 0)) for t in times])


def smooth(x):
    return x * x * (3 - 2 * x)


def turn_about_centre(angle_deg):
    """Pelvis offset that keeps the figure's middle in place while the body turns about x."""
    a = math.radians(angle_deg)
    # The centre (0, h, 0) turned about x lands at (0, h cos a, h sin a).
    return (0, FLIP_CENTRE - FLIP_CENTRE * math.cos(a), -FLIP_CENTRE * math.sin(a))


# ---------------------------------------------------------------------------------------------
# Idles

def idle():
    c = Clip("Idle", 3.0, loop=True)
    breathe(c, 0, 3.0)
    c.pos("head", (0, (0, 0, 0)), (1.5, (0, 0.012, 0)), (3.0, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (1.5, (-2, 0, 2)), (3.0, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (1.5, (0, 0, 4)), (3.0, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (1.5, (0, 0, -4)), (3.0, (0, 0, 0)))
    return c


def look_around():
    c = Clip("Idle2", 3.0)
    breathe(c, 0, 3.0)
    c.rot("head", (0, (0, 0, 0)), (0.6, (4, 35, 0)), (1.2, (4, 35, 0)), (1.8, (4, -35, 0)), (2.3, (4, -35, 0)),
          (3.0, (0, 0, 0)))
    c.rot("torso", (0, (0, 0, 0)), (0.6, (0, 10, 0)), (1.2, (0, 10, 0)), (1.8, (0, -10, 0)), (2.3, (0, -10, 0)),
          (3.0, (0, 0, 0)))
    return c


def stretch():
    c = Clip("Idle3", 3.2)
    c.rot("armL", (0, (0, 0, 0)), (0.8, (0, 0, 153)), (1.3, (0, 0, 150)), (2.0, (0, 0, 153)), (2.8, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.8, (0, 0, -153)), (1.3, (0, 0, -150)), (2.0, (0, 0, -153)), (2.8, (0, 0, 0)))
    c.scale("chest", (0, (1, 1, 1)), (1.0, (0.97, 1.07, 0.97)), (2.0, (0.97, 1.07, 0.97)), (2.8, (1, 1, 1)))
    c.pos("body", (0, (0, 0, 0)), (1.0, (0, 0.04, 0)), (2.0, (0, 0.04, 0)), (2.8, (0, 0, 0)))
    c.rot("torso", (0, (0, 0, 0)), (1.1, (0, 0, 0)), (1.4, (0, 0, 6)), (1.8, (0, 0, -6)), (2.1, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (1.0, (14, 0, 0)), (2.0, (14, 0, 0)), (2.8, (0, 0, 0)))
    c.rot("footL", (0, (0, 0, 0)), (1.0, (-20, 0, 0)), (2.0, (-20, 0, 0)), (2.8, (0, 0, 0)))
    c.rot("footR", (0, (0, 0, 0)), (1.0, (-20, 0, 0)), (2.0, (-20, 0, 0)), (2.8, (0, 0, 0)))
    return c


def wave(name="Wave", length=2.4):
    c = Clip(name, length)
    keys = [(0, (0, 0, 0)), (0.4, (0, 0, -140))]
    t, up = 0.4, True
    while t + 0.25 < length - 0.45:
        t += 0.25
        keys.append((t, (0, 0, -110 if up else -140)))
        up = not up
    keys.append((length, (0, 0, 0)))
    c.rot("armR", *keys)
    c.rot("handR", (0, (0, 0, 0)), (0.4, (0, 0, -20)), (length - 0.4, (0, 0, -20)), (length, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.4, (4, -6, -8)), (length - 0.4, (4, -6, -8)), (length, (0, 0, 0)))
    c.rot("torso", (0, (0, 0, 0)), (0.4, (0, 0, 4)), (length - 0.4, (0, 0, 4)), (length, (0, 0, 0)))
    return c


def sway():
    c = Clip("Sway", 3.2)
    body, torso, head, arm_l, arm_r = [], [], [], [], []
    for i in range(5):
        t = i * 0.8
        side = 0 if i in (0, 4) else (1 if i % 2 else -1)
        body.append((t, (0.03 * side, 0, 0)))
        torso.append((t, (0, 0, -5 * side)))
        head.append((t, (0, 0, 8 * side)))
        arm_l.append((t, (10 * side, 0, 4)))
        arm_r.append((t, (-10 * side, 0, -4)))
    c.pos("body", *body).rot("torso", *torso).rot("head", *head).rot("armL", *arm_l).rot("armR", *arm_r)
    return c


# ---------------------------------------------------------------------------------------------
# Emotions: each reads as its name from across the room.

def happy():
    c = Clip("Happy", 2.0)
    c.pos("body", (0, (0, 0, 0)), (0.15, (0, -0.06, 0)), (0.4, (0, 0.22, 0)), (0.6, (0, 0, 0)), (0.75, (0, -0.06, 0)),
          (1.0, (0, 0.22, 0)), (1.2, (0, 0, 0)), (1.35, (0, -0.03, 0)), (1.6, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.25, (0, 0, 128)), (1.4, (0, 0, 128)), (1.9, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.25, (0, 0, -128)), (1.4, (0, 0, -128)), (1.9, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.3, (12, 0, 6)), (0.9, (12, 0, -6)), (1.5, (8, 0, 0)), (1.9, (0, 0, 0)))
    for leg in ("legL", "legR"):
        c.rot(leg, (0, (0, 0, 0)), (0.3, (0, 0, 0)), (0.4, (25, 0, 0)), (0.55, (0, 0, 0)), (0.9, (0, 0, 0)),
              (1.0, (25, 0, 0)), (1.15, (0, 0, 0)))
    return c


def laugh():
    c = Clip("Laugh", 2.2)
    torso, body = [(0, (0, 0, 0))], [(0, (0, 0, 0))]
    t, k = 0.2, 0
    while t < 1.8:
        torso.append((t, (14 if k % 2 else 8, 0, 0)))
        body.append((t, (0, 0.025 if k % 2 else 0, 0)))
        t += 0.13
        k += 1
    torso.append((2.2, (0, 0, 0)))
    body.append((2.2, (0, 0, 0)))
    c.rot("torso", *torso).pos("body", *body)
    c.rot("head", (0, (0, 0, 0)), (0.25, (20, 0, 5)), (1.0, (22, 0, -5)), (1.8, (20, 0, 5)), (2.2, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.3, (48, 0, -22)), (1.8, (48, 0, -22)), (2.2, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.3, (48, 0, 22)), (1.8, (48, 0, 22)), (2.2, (0, 0, 0)))
    return c


def surprised():
    c = Clip("Surprised", 1.8)
    c.pos("body", (0, (0, 0, 0)), (0.15, (0, 0.1, 0.08)), (0.35, (0, 0, 0.12)), (1.2, (0, 0, 0.12)), (1.8, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.15, (0, 0, 112)), (1.2, (0, 0, 108)), (1.8, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.15, (0, 0, -112)), (1.2, (0, 0, -108)), (1.8, (0, 0, 0)))
    c.rot("handL", (0, (0, 0, 0)), (0.15, (0, 0, 25)), (1.2, (0, 0, 25)), (1.8, (0, 0, 0)))
    c.rot("handR", (0, (0, 0, 0)), (0.15, (0, 0, -25)), (1.2, (0, 0, -25)), (1.8, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.15, (16, 0, 0)), (1.2, (14, 0, 0)), (1.8, (0, 0, 0)))
    c.rot("torso", (0, (0, 0, 0)), (0.15, (9, 0, 0)), (1.2, (8, 0, 0)), (1.8, (0, 0, 0)))
    c.scale("chest", (0, (1, 1, 1)), (0.15, (0.97, 1.06, 0.97)), (1.2, (0.98, 1.04, 0.98)), (1.8, (1, 1, 1)))
    return c


def angry():
    c = Clip("Angry", 2.2)
    c.rot("torso", (0, (0, 0, 0)), (0.2, (-10, 0, 0)), (1.8, (-10, 0, 0)), (2.2, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.2, (-10, 0, 0)), (0.5, (-12, 0, 6)), (0.8, (-12, 0, -6)), (1.1, (-12, 0, 6)),
          (1.4, (-12, 0, -6)), (1.8, (-10, 0, 0)), (2.2, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.2, (-22, 0, 10)), (1.8, (-22, 0, 10)), (2.2, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.2, (-22, 0, -10)), (1.8, (-22, 0, -10)), (2.2, (0, 0, 0)))
    # Three stomps: the knee comes up, the foot slams, the body dips with it.
    stomps = [("legR", 0.25), ("legL", 0.75), ("legR", 1.25)]
    legs = {"legL": [(0, (0, 0, 0))], "legR": [(0, (0, 0, 0))]}
    body = [(0, (0, 0, 0))]
    for leg, t in stomps:
        legs[leg] += [(t - 0.2, (0, 0, 0)), (t, (48, 0, 0)), (t + 0.1, (0, 0, 0))]
        body += [(t, (0, 0.05, 0)), (t + 0.1, (0, -0.04, 0)), (t + 0.25, (0, 0, 0))]
    legs["legL"].append((2.2, (0, 0, 0)))
    legs["legR"].append((2.2, (0, 0, 0)))
    body.append((2.2, (0, 0, 0)))
    c.rot("legL", *legs["legL"]).rot("legR", *legs["legR"]).pos("body", *body)
    return c


def sad():
    c = Clip("Sad", 2.6)
    c.rot("torso", (0, (0, 0, 0)), (0.6, (-14, 0, 0)), (2.1, (-14, 0, 0)), (2.6, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.6, (-26, 0, 8)), (1.4, (-28, 0, 10)), (2.1, (-26, 0, 8)), (2.6, (0, 0, 0)))
    c.pos("body", (0, (0, 0, 0)), (0.6, (0, -0.05, 0)), (2.1, (0, -0.05, 0)), (2.6, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.6, (12, 0, -10)), (2.1, (12, 0, -10)), (2.6, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.6, (12, 0, 10)), (2.1, (12, 0, 10)), (2.6, (0, 0, 0)))
    c.scale("chest", (0, (1, 1, 1)), (0.6, (1.02, 1.04, 1.02)), (1.3, (0.99, 0.95, 0.99)), (2.1, (0.99, 0.96, 0.99)),
            (2.6, (1, 1, 1)))
    return c


def dizzy():
    c = Clip("Dizzy", 2.6)
    head = [(0, (0, 0, 0))]
    torso = [(0, (0, 0, 0))]
    body = [(0, (0, 0, 0))]
    for i in range(8):
        t = 0.25 + i * 0.28
        a = i * math.pi / 2
        head.append((t, (12 * math.sin(a), 0, 14 * math.cos(a))))
        torso.append((t, (0, 0, -7 * math.cos(a))))
        body.append((t, (0.05 * math.cos(a), 0, 0.03 * math.sin(a))))
    head.append((2.6, (0, 0, 0)))
    torso.append((2.6, (0, 0, 0)))
    body.append((2.6, (0, 0, 0)))
    c.rot("head", *head).rot("torso", *torso).pos("body", *body)
    c.rot("armL", (0, (0, 0, 0)), (0.5, (15, 0, 30)), (1.3, (-10, 0, 20)), (2.0, (15, 0, 30)), (2.6, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.5, (-10, 0, -20)), (1.3, (15, 0, -30)), (2.0, (-10, 0, -20)), (2.6, (0, 0, 0)))
    return c


def listening():
    c = Clip("Listening", 2.4, loop=True)
    c.rot("head", (0, (0, -10, 14)), (0.6, (-4, -10, 14)), (1.2, (0, -10, 14)), (1.8, (-4, -10, 14)),
          (2.4, (0, -10, 14)))
    c.rot("torso", (0, (0, 0, 4)), (2.4, (0, 0, 4)))
    c.rot("armR", (0, (20, 0, -128)), (1.2, (22, 0, -126)), (2.4, (20, 0, -128)))
    c.rot("armL", (0, (0, 0, 4)), (2.4, (0, 0, 4)))
    breathe(c, 0, 2.4, depth=0.6)
    return c


# ---------------------------------------------------------------------------------------------
# Flips and spins

def flip(name, direction):
    """A hop with a whole turn about x: direction -1 forward (the top goes towards the camera)."""
    c = Clip(name, 1.1)
    take_off, land = 0.18, 0.85
    body_pos = [(0, (0, 0, 0)), (0.12, (0, -0.1, 0))]
    body_rot = [(0, (0, 0, 0)), (take_off, (0, 0, 0))]
    steps = 12
    for i in range(1, steps + 1):
        x = i / steps
        t = take_off + (land - take_off) * x
        angle = 360 * smooth(x) * direction
        hop = 1.0 * math.sin(math.pi * x)
        off = turn_about_centre(angle)
        body_pos.append((t, (off[0], off[1] + hop, off[2])))
        body_rot.append((t, (angle, 0, 0)))
    body_pos += [(0.95, (0, -0.06, 0)), (1.1, (0, 0, 0))]
    body_rot.append((1.1, (360 * direction, 0, 0)))
    c.pos("body", *body_pos).rot("body", *body_rot)
    tuck = 70
    for leg in ("legL", "legR"):
        c.rot(leg, (0, (0, 0, 0)), (0.3, (0, 0, 0)), (0.45, (tuck, 0, 0)), (0.65, (tuck, 0, 0)), (0.85, (0, 0, 0)))
    swing = -40 * direction
    c.rot("armL", (0, (0, 0, 0)), (0.12, (swing, 0, 10)), (0.25, (0, 0, 150)), (0.45, (60, 0, 20)),
          (0.65, (60, 0, 20)), (0.85, (0, 0, 60)), (1.1, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.12, (swing, 0, -10)), (0.25, (0, 0, -150)), (0.45, (60, 0, -20)),
          (0.65, (60, 0, -20)), (0.85, (0, 0, -60)), (1.1, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.3, (-16, 0, 0)), (0.7, (-16, 0, 0)), (1.0, (0, 0, 0)))
    return c


def spin(name, direction):
    """A whole turn about y on the spot, arms flung out; direction +1 turns the face to the left."""
    c = Clip(name, 1.0)
    rot = [(0, (0, 0, 0))]
    start, end, steps = 0.1, 0.85, 10
    for i in range(1, steps + 1):
        x = i / steps
        rot.append((start + (end - start) * x, (0, 360 * smooth(x) * direction, 0)))
    rot.append((1.0, (0, 360 * direction, 0)))
    c.rot("body", *rot)
    c.pos("body", (0, (0, 0, 0)), (0.1, (0, -0.04, 0)), (0.45, (0, 0.06, 0)), (0.85, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.3, (0, 0, 70)), (0.7, (0, 0, 70)), (1.0, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.3, (0, 0, -70)), (0.7, (0, 0, -70)), (1.0, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.3, (8, 0, 0)), (0.8, (8, 0, 0)), (1.0, (0, 0, 0)))
    return c


# ---------------------------------------------------------------------------------------------
# Dances: four seconds, eight beats at 120 per minute, so they loop seamlessly.

BEAT = 0.5
DANCE_LENGTH = 4.0


def beats(fn, count=8, sub=1):
    """Keys from fn(i) at every 1/sub beat, plus a closing key equal to the first."""
    out = []
    n = count * sub
    for i in range(n):
        out.append((i * BEAT / sub, fn(i)))
    out.append((DANCE_LENGTH, fn(0)))
    return out


def hip_hop():
    c = Clip("Hip Hop Dancing", DANCE_LENGTH, loop=True)
    c.pos("body", *beats(lambda i: (0.03 if (i // 4) % 2 else -0.03, -0.07 if i % 2 == 0 else 0.0, 0), sub=2))
    c.rot("body", *beats(lambda i: (0, 20 if (i // 2) % 2 else -20, 0)))
    c.rot("torso", *beats(lambda i: (-10 if i % 2 == 0 else -2, 0, 0), sub=2))
    c.rot("head", *beats(lambda i: (-12 if i % 2 == 0 else 4, 0, 0), sub=2))
    c.rot("armL", *beats(lambda i: (70 if i % 2 else -15, 0, 25)))
    c.rot("armR", *beats(lambda i: (-15 if i % 2 else 70, 0, -25)))
    c.rot("legL", *beats(lambda i: (20 if i % 4 == 1 else 0, 0, 0)))
    c.rot("legR", *beats(lambda i: (20 if i % 4 == 3 else 0, 0, 0)))
    return c


def robot():
    """Stiff: each pose is struck fast and held, the head snapping a beat behind the arms."""
    c = Clip("Robot Dance", DANCE_LENGTH, loop=True)
    poses_l = [(90, 0, 0), (90, 0, 0), (0, 0, 90), (0, 0, 90), (90, 0, 0), (150, 0, 0), (0, 0, 90), (0, 0, 12)]
    poses_r = [(0, 0, -12), (90, 0, 0), (90, 0, 0), (0, 0, -90), (0, 0, -90), (150, 0, 0), (0, 0, -90), (0, 0, -12)]
    heads = [(0, 0, 0), (0, 30, 0), (0, 30, 0), (0, -30, 0), (0, -30, 0), (10, 0, 0), (0, 0, 0), (0, 0, 0)]
    torso = [(0, 0, 0), (0, 15, 0), (0, 15, 0), (0, -15, 0), (0, -15, 0), (0, 0, 0), (0, 0, 0), (0, 0, 0)]

    def held(poses, rest):
        keys = []
        for i, p in enumerate(poses):
            t = i * BEAT
            keys.append((t, tuple(p[k] - rest[k] for k in range(3))))
            keys.append((t + BEAT - 0.12, tuple(p[k] - rest[k] for k in range(3))))
        keys.append((DANCE_LENGTH, tuple(poses[0][k] - rest[k] for k in range(3))))
        return keys

    c.rot("armL", *held(poses_l, (0, 0, 12)))
    c.rot("armR", *held(poses_r, (0, 0, -12)))
    c.rot("head", *held(heads, (0, 0, 0)))
    c.rot("torso", *held(torso, (0, 0, 0)))
    c.pos("body", *beats(lambda i: (0, -0.03 if i % 2 else 0, 0)))
    return c


def chicken():
    c = Clip("Chicken Dance", DANCE_LENGTH, loop=True)
    # Wings flap on the eighths, the head pecks on the beats, and half way the bird turns round.
    c.rot("armL", *beats(lambda i: (-25, 0, 55 if i % 2 else 5), sub=4))
    c.rot("armR", *beats(lambda i: (-25, 0, -55 if i % 2 else -5), sub=4))
    c.rot("head", *beats(lambda i: (-18 if i % 2 == 0 else 6, 0, 0), sub=2))
    c.pos("head", *beats(lambda i: (0, 0, -0.06 if i % 2 == 0 else 0.02), sub=2))
    c.pos("body", *beats(lambda i: (0, -0.08 if i % 2 == 0 else -0.02, 0), sub=2))
    c.rot("body", (0, (0, 0, 0)), (1.5, (0, 0, 0)), (2.0, (0, 180, 0)), (3.5, (0, 180, 0)), (4.0, (0, 360, 0)))
    c.rot("torso", *beats(lambda i: (-12, 0, 6 if i % 2 else -6)))
    c.rot("legL", *beats(lambda i: (25 if i % 2 else 0, 0, 0)))
    c.rot("legR", *beats(lambda i: (0 if i % 2 else 25, 0, 0)))
    return c


def twist():
    c = Clip("Twist Dance", DANCE_LENGTH, loop=True)
    # Hips and shoulders turn against each other, sinking low and coming back up.
    c.rot("body", *beats(lambda i: (0, 25 if i % 2 else -25, 0), sub=2))
    c.rot("torso", *beats(lambda i: (-6, -45 if i % 2 else 45, 0), sub=2))
    depth = [0, -0.04, -0.08, -0.12, -0.12, -0.08, -0.04, 0]
    c.pos("body", *beats(lambda i: (0, depth[i], 0)))
    c.rot("armL", *beats(lambda i: (45, 0, 55 if i % 2 else 35), sub=2))
    c.rot("armR", *beats(lambda i: (45, 0, -35 if i % 2 else -55), sub=2))
    c.rot("legL", *beats(lambda i: (15, 0, 0)))
    c.rot("legR", *beats(lambda i: (15, 0, 0)))
    c.rot("head", *beats(lambda i: (6, 0, 8 if i % 2 else -8), sub=2))
    return c


def disco():
    c = Clip("Disco Dance", DANCE_LENGTH, loop=True)
    # The right arm points up to the ceiling and down across the body; the hips sway with it.
    c.rot("armR", *beats(lambda i: (20, 0, -165) if i % 2 == 0 else (50, 0, 30)))
    c.rot("armL", *beats(lambda i: (0, 0, 35)))
    c.pos("body", *beats(lambda i: (0.05 if i % 2 == 0 else -0.05, -0.02, 0)))
    c.rot("torso", *beats(lambda i: (0, 0, -8 if i % 2 == 0 else 8)))
    c.rot("head", *beats(lambda i: (12 if i % 2 == 0 else -8, -15 if i % 2 == 0 else 10, 0)))
    c.rot("legL", *beats(lambda i: (0, 0, 15 if i % 2 == 0 else 0)))
    c.rot("legR", *beats(lambda i: (0, 0, 0 if i % 2 == 0 else -15)))
    return c


DANCES = [hip_hop, robot, chicken, twist, disco]


# ---------------------------------------------------------------------------------------------
# Mode idles

def boxing_guard(name="Boxing Idle"):
    c = Clip(name, 1.2, loop=True)
    c.rot("armL", (0, (123, 0, -40)), (0.6, (118, 0, -38)), (1.2, (123, 0, -40)))
    c.rot("armR", (0, (123, 0, 40)), (0.6, (118, 0, 38)), (1.2, (123, 0, 40)))
    c.pos("body", (0, (0, 0, 0)), (0.3, (0, -0.035, 0)), (0.6, (0, 0, 0)), (0.9, (0, -0.035, 0)), (1.2, (0, 0, 0)))
    c.rot("torso", (0, (-6, 0, 0)), (0.6, (-6, 6, 0)), (1.2, (-6, 0, 0)))
    c.rot("head", (0, (-8, 0, 0)), (0.6, (-6, -4, 0)), (1.2, (-8, 0, 0)))
    c.rot("legL", (0, (-8, 0, 6)), (1.2, (-8, 0, 6)))
    c.rot("legR", (0, (10, 0, -6)), (1.2, (10, 0, -6)))
    return c


def boxing_shuffle():
    c = Clip("Boxing Shuffle", 2.0)
    guard_l, guard_r = (123, 0, -40), (123, 0, 40)
    c.rot("armL", (0, guard_l), (2.0, guard_l)).rot("armR", (0, guard_r), (2.0, guard_r))
    c.pos("body", (0, (0, 0, 0)), (0.25, (0.08, 0.04, 0)), (0.5, (0.12, 0, 0)), (0.9, (0.12, 0.04, 0)),
          (1.2, (-0.08, 0, 0)), (1.5, (-0.04, 0.04, 0)), (2.0, (0, 0, 0)))
    c.rot("torso", (0, (-6, 0, 0)), (0.5, (-6, 10, 0)), (1.2, (-6, -10, 0)), (2.0, (-6, 0, 0)))
    c.rot("head", (0, (-8, 0, 0)), (2.0, (-8, 0, 0)))
    return c


def boxing_glove_tap():
    c = Clip("Boxing Glove Tap", 1.6)
    c.rot("armL", (0, (123, 0, -40)), (0.3, (95, 0, -55)), (0.45, (95, 0, -62)), (0.6, (95, 0, -55)),
          (0.75, (95, 0, -62)), (1.2, (123, 0, -40)), (1.6, (123, 0, -40)))
    c.rot("armR", (0, (123, 0, 40)), (0.3, (95, 0, 55)), (0.45, (95, 0, 62)), (0.6, (95, 0, 55)),
          (0.75, (95, 0, 62)), (1.2, (123, 0, 40)), (1.6, (123, 0, 40)))
    c.rot("head", (0, (-8, 0, 0)), (0.3, (-16, 0, 0)), (0.9, (-16, 0, 0)), (1.6, (-8, 0, 0)))
    c.rot("torso", (0, (-6, 0, 0)), (1.6, (-6, 0, 0)))
    return c


def dance_groove(name="Dance Idle"):
    c = Clip(name, 1.0, loop=True)
    c.pos("body", (0, (0, 0, 0)), (0.25, (0, -0.045, 0)), (0.5, (0, 0, 0)), (0.75, (0, -0.045, 0)), (1.0, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.25, (-8, 0, 4)), (0.5, (0, 0, 0)), (0.75, (-8, 0, -4)), (1.0, (0, 0, 0)))
    c.rot("torso", (0, (0, 0, 0)), (0.5, (0, 8, 0)), (1.0, (0, 0, 0)))
    c.rot("armL", (0, (10, 0, 8)), (0.5, (-10, 0, 8)), (1.0, (10, 0, 8)))
    c.rot("armR", (0, (-10, 0, -8)), (0.5, (10, 0, -8)), (1.0, (-10, 0, -8)))
    return c


def dance_clap():
    c = Clip("Dance Clap", 2.0)
    keys_l, keys_r = [(0, (0, 0, 0))], [(0, (0, 0, 0))]
    for i in range(4):
        t = 0.25 + i * 0.4
        keys_l += [(t, (80, 0, -45)), (t + 0.2, (80, 0, -10))]
        keys_r += [(t, (80, 0, 45)), (t + 0.2, (80, 0, 10))]
    keys_l.append((2.0, (0, 0, 0)))
    keys_r.append((2.0, (0, 0, 0)))
    c.rot("armL", *keys_l).rot("armR", *keys_r)
    c.pos("body", (0, (0, 0, 0)), (0.45, (0, -0.04, 0)), (0.85, (0, 0, 0)), (1.25, (0, -0.04, 0)), (1.65, (0, 0, 0)))
    c.rot("head", (0, (0, 0, 0)), (0.4, (10, 0, 0)), (1.6, (10, 0, 0)), (2.0, (0, 0, 0)))
    return c


def dance_turn():
    c = Clip("Dance Turn", 2.0)
    c.rot("body", (0, (0, 0, 0)), (0.5, (0, 90, 0)), (1.0, (0, 180, 0)), (1.5, (0, 270, 0)), (2.0, (0, 360, 0)))
    c.pos("body", (0, (0, 0, 0)), (0.5, (0, -0.04, 0)), (1.0, (0, 0, 0)), (1.5, (0, -0.04, 0)), (2.0, (0, 0, 0)))
    c.rot("armL", (0, (0, 0, 0)), (0.5, (0, 0, 80)), (1.5, (0, 0, 80)), (2.0, (0, 0, 0)))
    c.rot("armR", (0, (0, 0, 0)), (0.5, (0, 0, -80)), (1.5, (0, 0, -80)), (2.0, (0, 0, 0)))
    return c


def rest_pose():
    return Clip("Ragdoll Rest", 1.0, loop=True)


# ---------------------------------------------------------------------------------------------
# Boxing reactions

def hit(name, torso, head, body=(0, 0, 0), arms=(0, 0)):
    c = Clip(name, 0.8)
    guard_l, guard_r = (123, 0, -40), (123, 0, 40)
    c.rot("torso", (0, (-6, 0, 0)), (0.1, torso), (0.35, torso), (0.8, (-6, 0, 0)))
    c.rot("head", (0, (-8, 0, 0)), (0.08, head), (0.3, head), (0.8, (-8, 0, 0)))
    c.pos("body", (0, (0, 0, 0)), (0.1, body), (0.35, body), (0.8, (0, 0, 0)))
    spread_l = (guard_l[0] - 60, 0, guard_l[2] + 40 + arms[0])
    spread_r = (guard_r[0] - 60, 0, guard_r[2] - 40 - arms[1])
    c.rot("armL", (0, guard_l), (0.1, spread_l), (0.4, spread_l), (0.8, guard_l))
    c.rot("armR", (0, guard_r), (0.1, spread_r), (0.4, spread_r), (0.8, guard_r))
    return c


HITS = [
    lambda: hit("Head Hit", (8, 0, 0), (30, 0, 0), (0, 0, 0.05)),
    lambda: hit("Head Hit Left", (-4, -12, 0), (-6, -35, 14), (-0.03, 0, 0.02), (20, 0)),
    lambda: hit("Head Hit Right", (-4, 12, 0), (-6, 35, -14), (0.03, 0, 0.02), (0, 20)),
    lambda: hit("Body Hit", (-30, 0, 0), (-16, 0, 0), (0, -0.03, 0.1)),
    lambda: hit("Body Hit Left", (-16, -18, 16), (-10, -10, 6), (-0.05, 0, 0.05), (15, 0)),
    lambda: hit("Body Hit Right", (-16, 18, -16), (-10, 10, -6), (0.05, 0, 0.05), (0, 15)),
]


def shoulder_hit_and_fall():
    """Struck on the shoulder: the body twists, staggers back, falls flat on its back, then gets up."""
    c = Clip("Shoulder Hit And Fall", 3.6)
    lying_y = 0.26 - 0.40  # the back rests on the floor: the pelvis sits half the torso's depth high
    c.rot("body", (0, (0, 0, 0)), (0.15, (0, 25, 0)), (0.45, (10, 35, 0)), (0.9, (88, 20, 0)), (1.05, (82, 20, 0)),
          (1.2, (90, 20, 0)), (2.4, (90, 20, 0)), (3.0, (35, 10, 0)), (3.6, (0, 0, 0)))
    c.pos("body", (0, (0, 0, 0)), (0.45, (0, 0, 0.12)), (0.9, (0, lying_y + 0.03, 0.35)), (1.05, (0, lying_y + 0.06, 0.35)),
          (1.2, (0, lying_y, 0.35)), (2.4, (0, lying_y, 0.35)), (3.0, (0, -0.12, 0.2)), (3.6, (0, 0, 0)))
    c.rot("torso", (0, (-6, 0, 0)), (0.15, (-6, 30, 0)), (0.5, (0, 15, 0)), (1.2, (0, 0, 0)), (3.0, (-10, 0, 0)),
          (3.6, (-6, 0, 0)))
    c.rot("legL", (0, (0, 0, 0)), (0.9, (60, 0, 8)), (1.2, (10, 0, 8)), (2.4, (10, 0, 8)), (3.0, (70, 0, 0)),
          (3.6, (0, 0, 0)))
    c.rot("legR", (0, (0, 0, 0)), (0.9, (40, 0, -8)), (1.2, (5, 0, -8)), (2.4, (5, 0, -8)), (3.0, (70, 0, 0)),
          (3.6, (0, 0, 0)))
    c.rot("armL", (0, (123, 0, -40)), (0.15, (40, 0, 60)), (0.9, (0, 0, 120)), (1.2, (0, 0, 80)), (2.4, (0, 0, 80)),
          (3.0, (-30, 0, 30)), (3.6, (123, 0, -40)))
    c.rot("armR", (0, (123, 0, 40)), (0.15, (-20, 0, -40)), (0.9, (0, 0, -120)), (1.2, (0, 0, -80)),
          (2.4, (0, 0, -80)), (3.0, (-30, 0, -30)), (3.6, (123, 0, 40)))
    c.rot("head", (0, (-8, 0, 0)), (0.15, (10, 30, 0)), (0.9, (-25, 0, 0)), (1.2, (-10, 0, 0)), (1.8, (-10, 20, 0)),
          (2.4, (-10, -20, 0)), (3.0, (-20, 0, 0)), (3.6, (-8, 0, 0)))
    return c


def kick_to_the_groin():
    c = Clip("Kick To The Groin", 3.0)
    c.pos("body", (0, (0, 0, 0)), (0.1, (0, 0.09, 0)), (0.3, (0, -0.08, 0)), (0.7, (0, -0.02, 0)),
          (0.9, (0, -0.1, 0)), (1.4, (0, -0.06, 0)), (1.7, (0, -0.1, 0)), (2.3, (0, -0.1, 0)), (3.0, (0, 0, 0)))
    c.rot("torso", (0, (-6, 0, 0)), (0.15, (-12, 0, 0)), (0.35, (-32, 0, 0)), (1.2, (-34, 0, 4)), (1.8, (-34, 0, -4)),
          (2.3, (-30, 0, 0)), (3.0, (-6, 0, 0)))
    c.rot("head", (0, (-8, 0, 0)), (0.1, (18, 0, 0)), (0.35, (-20, 0, 0)), (2.3, (-20, 0, 0)), (3.0, (-8, 0, 0)))
    c.rot("armL", (0, (123, 0, -40)), (0.3, (20, 0, -28)), (2.3, (20, 0, -28)), (3.0, (123, 0, -40)))
    c.rot("armR", (0, (123, 0, 40)), (0.3, (20, 0, 28)), (2.3, (20, 0, 28)), (3.0, (123, 0, 40)))
    c.rot("legL", (0, (0, 0, 0)), (0.3, (20, 0, -9)), (2.3, (20, 0, -9)), (3.0, (0, 0, 0)))
    c.rot("legR", (0, (0, 0, 0)), (0.3, (20, 0, 9)), (2.3, (20, 0, 9)), (3.0, (0, 0, 0)))
    return c



# ---------------------------------------------------------------------------------------------
# Punch games: dodges and a taunt for punches that miss, and the knock-out that ends a duel

GUARD_L, GUARD_R = (123, 0, -40), (123, 0, 40)


def dodge(name, side):
    """Slips the punch: the body steps to one side (+1: the character's left, +x) and leans away."""
    c = Clip(name, 0.9)
    step = (0.16 * side, -0.04, 0)
    c.pos("body", (0, (0, 0, 0)), (0.12, step), (0.45, step), (0.9, (0, 0, 0)))
    c.rot("torso", (0, (-6, 0, 0)), (0.12, (-10, -10 * side, -14 * side)), (0.45, (-10, -10 * side, -14 * side)),
          (0.9, (-6, 0, 0)))
    c.rot("head", (0, (-8, 0, 0)), (0.12, (-4, -16 * side, 8 * side)), (0.5, (-4, -16 * side, 8 * side)),
          (0.9, (-8, 0, 0)))
    c.rot("armL", (0, GUARD_L), (0.12, (130, 0, -46)), (0.45, (130, 0, -46)), (0.9, GUARD_L))
    c.rot("armR", (0, GUARD_R), (0.12, (130, 0, 46)), (0.45, (130, 0, 46)), (0.9, GUARD_R))
    c.rot("legL", (0, (0, 0, 0)), (0.12, (0, 0, 10 * side)), (0.45, (0, 0, 10 * side)), (0.9, (0, 0, 0)))
    c.rot("legR", (0, (0, 0, 0)), (0.12, (0, 0, 10 * side)), (0.45, (0, 0, 10 * side)), (0.9, (0, 0, 0)))
    return c


def taunt():
    """Missed! The character shakes its head and beckons with both gloves."""
    c = Clip("Taunt", 1.4)
    c.rot("head", (0, (-8, 0, 0)), (0.2, (-10, 22, 0)), (0.45, (-10, -22, 0)), (0.7, (-10, 22, 0)),
          (0.95, (-10, -22, 0)), (1.4, (-8, 0, 0)))
    beckon_l, beckon_r = (95, 0, -60), (95, 0, 60)
    c.rot("armL", (0, GUARD_L), (0.25, beckon_l), (0.5, (110, 0, -48)), (0.75, beckon_l), (1.0, (110, 0, -48)),
          (1.4, GUARD_L))
    c.rot("armR", (0, GUARD_R), (0.25, beckon_r), (0.5, (110, 0, 48)), (0.75, beckon_r), (1.0, (110, 0, 48)),
          (1.4, GUARD_R))
    c.rot("torso", (0, (-6, 0, 0)), (0.3, (4, 0, 0)), (1.1, (4, 0, 0)), (1.4, (-6, 0, 0)))
    c.pos("body", (0, (0, 0, 0)), (0.35, (0, 0.03, 0)), (0.7, (0, 0, 0)), (1.05, (0, 0.03, 0)), (1.4, (0, 0, 0)))
    return c


def defeat():
    """Knocked out: the character staggers, falls flat on its back and stays down, head lolling."""
    c = Clip("Defeat", 3.0)
    lying_y = 0.26 - 0.40
    c.rot("body", (0, (0, 0, 0)), (0.2, (-12, 0, 6)), (0.5, (12, 0, -6)), (1.0, (88, 0, 0)), (1.15, (82, 0, 0)),
          (1.3, (90, 0, 0)), (3.0, (90, 0, 0)))
    c.pos("body", (0, (0, 0, 0)), (0.2, (0, 0, -0.05)), (0.5, (0, 0, 0.1)), (1.0, (0, lying_y + 0.03, 0.35)),
          (1.15, (0, lying_y + 0.06, 0.35)), (1.3, (0, lying_y, 0.35)), (3.0, (0, lying_y, 0.35)))
    c.rot("torso", (0, (-6, 0, 0)), (0.3, (10, 0, 0)), (1.3, (0, 0, 0)), (3.0, (0, 0, 0)))
    c.rot("head", (0, (-8, 0, 0)), (0.2, (25, 0, 0)), (1.0, (-25, 0, 0)), (1.3, (-10, 25, 0)), (2.0, (-10, -20, 0)),
          (2.6, (-10, 25, 0)), (3.0, (-10, 25, 0)))
    c.rot("armL", (0, GUARD_L), (0.3, (40, 0, 30)), (1.0, (0, 0, 110)), (1.3, (0, 0, 85)), (3.0, (0, 0, 85)))
    c.rot("armR", (0, GUARD_R), (0.3, (40, 0, -30)), (1.0, (0, 0, -110)), (1.3, (0, 0, -85)), (3.0, (0, 0, -85)))
    c.rot("legL", (0, (0, 0, 0)), (1.0, (55, 0, 10)), (1.3, (8, 0, 12)), (3.0, (8, 0, 12)))
    c.rot("legR", (0, (0, 0, 0)), (1.0, (40, 0, -10)), (1.3, (5, 0, -12)), (3.0, (5, 0, -12)))
    return c


PUNCH_GAME_MOVES = [lambda: dodge("Dodge Left", 1), lambda: dodge("Dodge Right", -1), taunt]


# ---------------------------------------------------------------------------------------------
# Mouth (legacy player on the Mouth object itself)

def mouth_clip(talking):
    if not talking:
        s = MOUTH_SCALE
        return {"length": 0.2, "loop": False, "tracks": [{"path": "", "scale": [[0, r(s)], [0.2, r(s)]]}]}
    keys = []
    shapes = [(1.0, 1.0), (0.8, 2.8), (1.05, 1.4), (0.7, 3.2), (0.95, 1.9), (0.85, 2.5), (1.0, 1.0)]
    for i, (w, h) in enumerate(shapes):
        keys.append([round(i * 0.1, 3), r((MOUTH_SCALE[0] * w, MOUTH_SCALE[1] * h, MOUTH_SCALE[2]))])
    return {"length": 0.6, "loop": True, "tracks": [{"path": "", "scale": keys}]}


# ---------------------------------------------------------------------------------------------
# Controllers

EMOTIONS = [happy, laugh, surprised, angry, sad, dizzy]
RANDOM_IDLES = ["Idle2", "Idle3", "Wave", "Sway"]


def file_name(name):
    return "".join(ch for ch in name.title() if ch.isalnum())


def clip_path(name):
    return "anim/clips/" + file_name(name)


def controller(states, default, triggers, any_state, back_to_idle):
    """states: (state name, clip name, loop); back_to_idle: states that return to "Idle" at their end."""
    out = {
        "triggers": triggers,
        "states": [{"name": n, "clip": clip_path(clip), "loop": loop} for n, clip, loop in states],
        "defaultState": default,
        "anyState": any_state,
        "transitions": [{"from": n, "to": "Idle", "exitTime": 1.0, "fade": 0.25} for n in back_to_idle],
    }
    return out


def common_states(dance_loop):
    """States every mode's controller has: emotions, listening, flips, spins and the dance moves."""
    states = [(e().name, e().name, False) for e in EMOTIONS]
    states += [("Listening", "Listening", True), ("Front Flip", "Front Flip", False),
               ("Back Flip", "Back Flip", False), ("Spin In Place", "Spin In Place", False),
               ("Spin In Place (Mirror)", "Spin In Place (Mirror)", False)]
    states += [(d().name, d().name, dance_loop) for d in DANCES]
    return states


def emotion_transitions():
    return [{"to": e().name, "trigger": "To" + e().name, "fade": 0.15} for e in EMOTIONS]


def write_controllers():
    emotion_triggers = ["To" + e().name for e in EMOTIONS]
    returning = lambda states: [n for n, _, loop in states if not loop and n != "Idle"]

    main = [("Idle", "Idle", True), ("Idle2", "Idle2", False), ("Idle3", "Idle3", False), ("Wave", "Wave", False),
            ("Sway", "Sway", False)] + common_states(dance_loop=False)
    boxing_hits = [h().name for h in HITS]
    boxing = [("Idle", "Boxing Idle", True), ("Idle2", "Boxing Shuffle", False),
              ("Idle3", "Boxing Glove Tap", False), ("Wave", "Wave", False), ("Sway", "Sway", False)]
    boxing += [(n, n, False) for n in boxing_hits]
    boxing += [("Shoulder Hit And Fall", "Shoulder Hit And Fall", False),
               ("Kick To The Groin", "Kick To The Groin", False)]
    boxing += common_states(dance_loop=False)
    dance = [("Idle", "Dance Idle", True), ("Idle2", "Dance Clap", False), ("Idle3", "Dance Turn", False),
             ("Wave", "Wave", False), ("Sway", "Sway", False)] + common_states(dance_loop=True)
    ragdoll = [("Idle", "Ragdoll Rest", True)]

    hit_transitions = [{"to": n, "trigger": n, "fade": 0.05} for n in boxing_hits]
    files = {
        "Main": controller(main, "Idle", emotion_triggers, emotion_transitions(), returning(main)),
        "Boxing": controller(boxing, "Idle", emotion_triggers + boxing_hits,
                             emotion_transitions() + hit_transitions, returning(boxing)),
        "Dance": controller(dance, "Idle", emotion_triggers, emotion_transitions(), returning(dance)),
        "Ragdoll": controller(ragdoll, "Idle", [], [], []),
    }
    # The punch games: the boxing set with dodges and a taunt for misses; the duel adds the knock-out,
    # which holds its last pose (the duel is over).
    punch = boxing + [(m().name, m().name, False) for m in PUNCH_GAME_MOVES]
    punch_triggers = boxing_hits + ["Shoulder Hit And Fall", "Kick To The Groin"] + [m().name for m in PUNCH_GAME_MOVES]
    punch_any = emotion_transitions() + [{"to": n, "trigger": n, "fade": 0.05} for n in punch_triggers]
    files["PunchGame"] = controller(punch, "Idle", emotion_triggers + punch_triggers, punch_any, returning(punch))
    duel = punch + [("Defeat", "Defeat", False)]
    files["Duel"] = controller(duel, "Idle", emotion_triggers + punch_triggers + ["Defeat"],
                               punch_any + [{"to": "Defeat", "trigger": "Defeat", "fade": 0.1}], returning(punch))
    for name, data in files.items():
        write(os.path.join(CONTROLLER_DIR, name + ".json"), data)


def all_clips():
    clips = [idle(), look_around(), stretch(), wave(), sway(), listening(),
             flip("Front Flip", -1), flip("Back Flip", 1), spin("Spin In Place", 1), spin("Spin In Place (Mirror)", -1),
             boxing_guard(), boxing_shuffle(), boxing_glove_tap(), shoulder_hit_and_fall(), kick_to_the_groin(),
             dance_groove(), dance_clap(), dance_turn(), rest_pose()]
    clips += [e() for e in EMOTIONS] + [d() for d in DANCES] + [h() for h in HITS]
    clips += [m() for m in PUNCH_GAME_MOVES] + [defeat()]
    return clips


# ---------------------------------------------------------------------------------------------
# The rig: a round plush figure from primitives. Each ragdoll part carries a collider and a rigid
# body (kinematic, collider off, while the animator drives it) and a joint to the part it hangs on.

MAT = "materials/character/"
EMOTION_SOUNDS = ["Happy", "Laugh", "Surprised", "Angry", "Sad", "Dizzy"]
RAGDOLL_PARTS = ["Body/Torso", "Body/Torso/Head", "Body/Torso/ArmL", "Body/Torso/ArmR", "Body/Torso/ArmL/HandL",
                 "Body/Torso/ArmR/HandR", "Body/LegL", "Body/LegR", "Body/LegL/FootL", "Body/LegR/FootR"]
MASS = {"Torso": 3.0, "Head": 1.6, "ArmL": 0.4, "ArmR": 0.4, "HandL": 0.15, "HandR": 0.15, "LegL": 0.7,
        "LegR": 0.7, "FootL": 0.3, "FootR": 0.3}


def ref(path, type_name=None):
    full = "Character/" + path if path else "Character"
    return full + (":" + type_name if type_name else "")


def mesh(shape, *materials, shadow=False):
    m = {"type": "MeshRenderer", "mesh": shape, "materials": [MAT + x for x in materials]}
    if shadow:
        m["castShadow"] = True
    return m


def body(name):
    return {"type": "RigidBody", "mass": MASS[name], "isKinematic": True, "drag": 0.1, "angularDrag": 0.8}


def node(name, path, children=(), behaviours=(), scale=None):
    rest = REST.get(path)
    o = {"name": name}
    if rest:
        pos, rot, _ = rest
        o["position"] = list(pos)
        if any(rot):
            o["rotation"] = list(rot)
    if scale is not None:
        o["scale"] = scale
    if behaviours:
        o["behaviours"] = list(behaviours)
    if children:
        o["children"] = list(children)
    return o


def visual(name, position, scale, shape, *materials, rotation=None):
    o = {"name": name, "position": list(position), "scale": scale, "behaviours": [mesh(shape, *materials)]}
    if rotation:
        o["rotation"] = rotation
    return o


def cone_joint(connected, axis, swing_axis, twist, swing1, swing2):
    return {"type": "ConeTwistJoint", "connectedBody": ref(connected, "RigidBody"), "axis": axis,
            "swingAxis": swing_axis, "twistLimit": twist, "swing1Limit": swing1, "swing2Limit": swing2}


def fixed_joint(connected):
    return {"type": "FixedJoint", "connectedBody": ref(connected, "RigidBody")}


def collider(kind, **fields):
    c = {"type": kind, "enabled": False}
    c.update(fields)
    return c


def face_patch():
    """Eyes and mouth lie on the head's sphere, so they never stick out past its outline."""
    return {"type": "FacePatch", "sphere": ref("Body/Torso/Head/HeadMesh")}


# The face of each emotion: columns of the eye and the mouth atlases (textures eyes, mouths).
EXPRESSIONS = [("Happy", 1, 1), ("Sad", 2, 2), ("Angry", 3, 3), ("Surprised", 4, 4), ("Laugh", 5, 5), ("Dizzy", 6, 6)]


# Boxing's tap targets. Each sits on the front of its part, where a glove lands, with a trigger
# reaching back over the part. A kinematic body of its own keeps it out of the ragdoll part's
# shape; they start hidden and the boxing mode shows them only while it is active.
HEAD_HITS = ["Head Hit", "Head Hit Left", "Head Hit Right"]
BODY_HITS = ["Body Hit", "Body Hit Left", "Body Hit Right"]


def punch_target(centre, depth, radius, reactions):
    return {"name": "Punch Target", "active": False, "position": [centre[0], centre[1], centre[2] - depth], "behaviours": [
        {"type": "SphereCollider", "isTrigger": True, "center": [0, 0, depth], "radius": radius},
        {"type": "RigidBody", "isKinematic": True, "useGravity": False},
        {"type": "PunchTrigger", "animationTriggerNames": reactions}]}


def head():
    face = [
        visual("HeadMesh", (0, 0.36, 0), 0.8, "Sphere", "Skin"),
        visual("EarL", (0.27, 0.68, 0.02), [0.24, 0.24, 0.12], "Sphere", "Fur"),
        visual("EarR", (-0.27, 0.68, 0.02), [0.24, 0.24, 0.12], "Sphere", "Fur"),
        visual("EarInnerL", (0.27, 0.68, -0.045), [0.13, 0.13, 0.03], "Sphere", "EarInner"),
        visual("EarInnerR", (-0.27, 0.68, -0.045), [0.13, 0.13, 0.03], "Sphere", "EarInner"),
        {"name": "Eyes", "position": [0, 0.40, -0.402], "scale": [0.46, 0.23, 1],
         "behaviours": [mesh("Quad", "EyeBase", "Eyes"), face_patch()]},
        {"name": "Mouth", "position": [0, 0.22, -0.372], "scale": list(MOUTH_SCALE),
         "behaviours": [mesh("Quad", "Mouth"), face_patch(),
                        {"type": "LegacyAnimation", "clip": "anim/clips/MouthClosed", "playAutomatically": True}]},
        visual("CheekL", (0.2, 0.27, -0.334), [0.1, 0.06, 0.03], "Sphere", "Cheek"),
        visual("CheekR", (-0.2, 0.27, -0.334), [0.1, 0.06, 0.03], "Sphere", "Cheek"),
        punch_target((0, 0.36, 0), 0.36, 0.42, HEAD_HITS),
    ]
    return node("Head", "Body/Torso/Head", face, [
        collider("SphereCollider", center=[0, 0.36, 0], radius=0.4), body("Head"),
        cone_joint("Body/Torso", [0, 1, 0], [1, 0, 0], 25, 35, 35)])


def arm(side):
    sign = 1 if side == "L" else -1
    hand = node("Hand" + side, "Body/Torso/Arm%s/Hand%s" % (side, side), scale=0.2, behaviours=[
        mesh("Sphere", "Skin"), collider("SphereCollider", radius=0.5), body("Hand" + side),
        fixed_joint("Body/Torso/Arm" + side)])
    return node("Arm" + side, "Body/Torso/Arm" + side, [
        visual("Arm%sMesh" % side, (0, -0.17, 0), [0.19, 0.19, 0.19], "Capsule", "Fur"), hand,
        punch_target((0, -0.2, 0), 0.1, 0.16, ["Body Hit " + ("Left" if side == "L" else "Right")])], [
        collider("CapsuleCollider", center=[0, -0.17, 0], radius=0.095, height=0.38), body("Arm" + side),
        cone_joint("Body/Torso", [0, -1, 0], [sign, 0, 0], 20, 80, 80)])


def leg(side):
    foot = node("Foot" + side, "Body/Leg%s/Foot%s" % (side, side), scale=[0.22, 0.13, 0.3], behaviours=[
        mesh("Sphere", "Shoe"), collider("CapsuleCollider", radius=0.5, height=1, direction=2), body("Foot" + side),
        fixed_joint("Body/Leg" + side)])
    return node("Leg" + side, "Body/Leg" + side, [
        visual("Leg%sMesh" % side, (0, -0.15, 0), [0.22, 0.16, 0.22], "Capsule", "Fur"), foot,
        punch_target((0, -0.18, 0), 0.1, 0.16, ["Body Hit"])], [
        collider("CapsuleCollider", center=[0, -0.15, 0], radius=0.11, height=0.32), body("Leg" + side),
        cone_joint("Body/Torso", [0, -1, 0], [1, 0, 0], 10, 60, 25)])


def prop_blocker():
    """What the props bump into while the ragdoll sleeps: a kinematic body of its own, riding on the
    torso, round the body and the head. The main mode shows it; the ragdoll's parts never meet it."""
    return {"name": "PropBlocker", "behaviours": [{"type": "RigidBody", "mass": 1, "isKinematic": True}],
            "children": [
                {"name": "BodyShape", "behaviours": [
                    {"type": "CapsuleCollider", "center": [0, 0.2, 0], "radius": 0.33, "height": 0.95}]},
                {"name": "HeadShape", "behaviours": [
                    {"type": "SphereCollider", "center": [0, 0.98, 0], "radius": 0.42}]}]}


def character_prefab():
    torso = node("Torso", "Body/Torso", [
        {"name": "TorsoMesh", "position": [0, 0.28, 0], "scale": list(TORSO_MESH_SCALE),
         "behaviours": [mesh("Capsule", "Fur", shadow=True)]},
        visual("Belly", (0, 0.25, -0.235), [0.42, 0.44, 0.1], "Sphere", "Belly"),
        punch_target((0, 0.26, 0), 0.26, 0.3, BODY_HITS),
        head(), arm("L"), arm("R"), prop_blocker()], [
        collider("CapsuleCollider", center=[0, 0.28, 0], radius=0.3, height=0.68), body("Torso")])
    rig = node("Body", "Body", [torso, leg("L"), leg("R")])
    behaviours = [
        {"type": "Animator", "controller": "anim/controllers/Main"},
        {"type": "CharacterAnimation", "randomAnimationsEnabled": True, "randomAnimationTriggers": RANDOM_IDLES,
         "emotionClips": ["Sounds/emotions/" + e for e in EMOTION_SOUNDS],
         "controllers": ["anim/controllers/" + c for c in ("Main", "Boxing", "Dance", "Ragdoll")],
         "animator": ref("", "Animator")},
        {"type": "CharacterRagdoll", "ragdollElements": [ref(p) for p in RAGDOLL_PARTS]},
        {"type": "CharacterFace", "mouthAnimation": ref("Body/Torso/Head/Mouth", "LegacyAnimation"),
         "eyesMesh": ref("Body/Torso/Head/Eyes", "MeshRenderer"), "talkingClip": "anim/clips/MouthTalking",
         "shutUpClip": "anim/clips/MouthClosed"},
        {"type": "CharacterJump", "fields": {"jumpClip": "Sounds/jump", "characterTransform": ref(""),
                                             "randomFlipAnimations": ["Front Flip", "Back Flip"]}},
        {"type": "FaceExpression", "animator": ref("", "Animator"),
         "eyesMesh": ref("Body/Torso/Head/Eyes", "MeshRenderer"), "mouthMesh": ref("Body/Torso/Head/Mouth", "MeshRenderer"),
         "expressions": [{"state": n, "eyes": e, "mouth": m} for n, e, m in EXPRESSIONS]},
    ]
    return {"objects": [{"name": "Character", "behaviours": behaviours, "children": [rig]}]}


def write(path, data):
    with open(path, "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


def main():
    os.makedirs(CLIP_DIR, exist_ok=True)
    os.makedirs(CONTROLLER_DIR, exist_ok=True)
    for c in all_clips():
        write(os.path.join(CLIP_DIR, file_name(c.name) + ".json"), c.json())
    write(os.path.join(CLIP_DIR, "MouthTalking.json"), mouth_clip(True))
    write(os.path.join(CLIP_DIR, "MouthClosed.json"), mouth_clip(False))
    write_controllers()
    os.makedirs(os.path.dirname(PREFAB_FILE), exist_ok=True)
    with open(PREFAB_FILE, "w") as f:
        json.dump(clothes.dress(character_prefab()), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
