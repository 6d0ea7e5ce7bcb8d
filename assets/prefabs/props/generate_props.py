#!/usr/bin/env python3
"""Writes the room's play props (one prefab each) and Props.json, which places them around the
character together with the scale controller. Every movable prop raises a little dust on hard impacts.
Run again after changing a prop here."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SOFT = ["Sounds/impact_soft1", "Sounds/impact_soft2", "Sounds/impact_soft3"]
HARD = ["Sounds/impact_hard1", "Sounds/impact_hard2"]
# Rolling things slow down on the rug and floor instead of rolling on for ever.
BALL_DRAG = 0.3       # per second
BALL_ANGULAR = 1.2    # per second
# A blast throws the props about the room, not over its walls: at 1 m a light ball leaves at about
# 6 m/s. After it the bomb stays quiet until it has lain still this long, so its own landing does
# not set it off again.
BOMB_RADIUS = 2.5     # world units
BOMB_POWER = 130.0    # newtons at the centre, for one physics step
BOMB_REARM = 1.0      # seconds


def mat(color, **extra):
    m = {"color": color}
    m.update(extra)
    return m


def renderer(shape, *materials, shadow=True):
    return {"type": "MeshRenderer", "mesh": shape, "materials": list(materials), "castShadow": shadow}


def body(mass, drag=0.05, angular=0.3):
    return {"type": "RigidBody", "mass": mass, "drag": drag, "angularDrag": angular}


def movable(clips, min_force):
    return {"type": "Movable", "clips": clips, "minForce": min_force}


def dusty(o, min_force=45):
    """Adds the dust puff of hard impacts: its own emitter, moved to each contact."""
    o["behaviours"].append({"type": "ImpactDust", "dust": o["name"] + "/Dust:ParticleEmitter", "minForce": min_force})
    o.setdefault("children", []).append({"prefab": "prefabs/effects/ImpactDust", "name": "Dust"})
    return o


def ball(name, diameter, color, mass, stripe=None):
    children = []
    if stripe:
        # A band round the middle so the ball's roll shows.
        children.append({"name": "Stripe", "scale": [1.02, 0.3, 1.02],
                         "behaviours": [renderer("Sphere", mat(stripe), shadow=False)]})
    o = {"name": name, "scale": diameter,
         "behaviours": [renderer("Sphere", mat(color)), {"type": "SphereCollider", "radius": 0.5},
                        body(mass, BALL_DRAG, BALL_ANGULAR), movable(SOFT, 20)]}
    if children:
        o["children"] = children
    return dusty(o)


def box(name, size, color, mass):
    return dusty({"name": name, "scale": size,
                  "behaviours": [renderer("RoundedBox", mat(color)), {"type": "BoxCollider"}, body(mass, angular=0.5),
                                 movable(HARD, 30)]})


def cushion(name, color, piping):
    return dusty({"name": name, "scale": [0.62, 0.16, 0.62],
                  "behaviours": [renderer("RoundedBox", mat(color)), {"type": "BoxCollider"}, body(0.35, 0.4, 1.5),
                                 movable(SOFT, 15)],
                  "children": [{"name": "Button", "position": [0, 0.5, 0], "scale": [0.12, 0.25, 0.12],
                                "behaviours": [renderer("Sphere", mat(piping), shadow=False)]}]})


def cactus():
    """A potted cactus: drag it to grow or shrink it."""
    return {"name": "Cactus",
            "behaviours": [{"type": "CapsuleCollider", "center": [0, 0.36, 0], "radius": 0.2, "height": 0.72},
                           {"type": "Scalable", "minScale": 0.5, "maxScale": 1.8}],
            "children": [
                {"name": "Pot", "position": [0, 0.11, 0], "scale": [0.26, 0.11, 0.26],
                 "behaviours": [renderer("Cylinder", mat("#E08A5A"))]},
                {"name": "Rim", "position": [0, 0.22, 0], "scale": [0.3, 0.025, 0.3],
                 "behaviours": [renderer("Cylinder", mat("#F0A070"), shadow=False)]},
                {"name": "Stem", "position": [0, 0.44, 0], "scale": [0.17, 0.22, 0.17],
                 "behaviours": [renderer("Capsule", mat("#5DBB7A"))]},
                {"name": "ArmLeft", "position": [-0.12, 0.5, 0], "rotation": [0, 0, 35], "scale": [0.08, 0.08, 0.08],
                 "behaviours": [renderer("Capsule", mat("#5DBB7A"), shadow=False)]},
                {"name": "ArmRight", "position": [0.11, 0.42, 0], "rotation": [0, 0, -35], "scale": [0.07, 0.07, 0.07],
                 "behaviours": [renderer("Capsule", mat("#5DBB7A"), shadow=False)]},
                {"name": "Flower", "position": [0, 0.67, 0], "scale": [0.09, 0.05, 0.09],
                 "behaviours": [renderer("Sphere", mat("#F4A7C0"), shadow=False)]},
            ]}


def duck():
    """A toy duck: drag it to grow or shrink it."""
    return {"name": "Duck",
            "behaviours": [{"type": "SphereCollider", "center": [0, 0.22, 0], "radius": 0.24},
                           {"type": "Scalable", "minScale": 0.4, "maxScale": 2.2}],
            "children": [
                {"name": "DuckBody", "position": [0, 0.14, 0], "scale": [0.36, 0.28, 0.44],
                 "behaviours": [renderer("Sphere", mat("#FFC83D"))]},
                {"name": "DuckHead", "position": [0, 0.34, -0.12], "scale": 0.22,
                 "behaviours": [renderer("Sphere", mat("#FFC83D"))]},
                {"name": "Beak", "position": [0, 0.33, -0.24], "rotation": [-90, 0, 0], "scale": [0.08, 0.06, 0.08],
                 "behaviours": [renderer("Cone", mat("#F28C3A"), shadow=False)]},
                {"name": "EyeL", "position": [0.06, 0.37, -0.21], "scale": 0.035,
                 "behaviours": [renderer("Sphere", mat("#1E2A44"), shadow=False)]},
                {"name": "EyeR", "position": [-0.06, 0.37, -0.21], "scale": 0.035,
                 "behaviours": [renderer("Sphere", mat("#1E2A44"), shadow=False)]},
            ]}


def bomb():
    """A cartoon bomb: knock it hard and it blasts everything near it."""
    return {"name": "Bomb",
            "behaviours": [{"type": "SphereCollider", "radius": 0.2}, body(0.8, BALL_DRAG, BALL_ANGULAR),
                           {"type": "Bomb", "clips": ["Sounds/bomb"], "minForce": 60,
                            "fields": {"radius": BOMB_RADIUS, "power": BOMB_POWER, "rearmSeconds": BOMB_REARM}},
                           {"type": "BombBlast", "effect": "Bomb/Blast:ParticleEmitter"}],
            "children": [
                {"name": "Shell", "scale": 0.4, "behaviours": [renderer("Sphere", mat("#2B2F3A"))]},
                {"name": "Cap", "position": [0, 0.19, 0], "scale": [0.12, 0.03, 0.12],
                 "behaviours": [renderer("Cylinder", mat("#8A8F99"), shadow=False)]},
                {"name": "Fuse", "position": [0.03, 0.26, 0], "rotation": [0, 0, -20], "scale": [0.025, 0.06, 0.025],
                 "behaviours": [renderer("Cylinder", mat("#C9B38A"), shadow=False)]},
                {"name": "Spark", "position": [0.055, 0.33, 0], "scale": 0.06,
                 "behaviours": [renderer("Sphere", mat("#FFC83D", lit=False, emission="#FF9A2E"), shadow=False)]},
                {"prefab": "prefabs/effects/BombBlast", "name": "Blast"},
            ]}


PROPS = {
    "BeachBall": ball("BeachBall", 0.5, "#4BA3F5", 0.3, stripe="#FFFFFF"),
    "RedBall": ball("RedBall", 0.32, "#E5484D", 0.25),
    "YellowBall": ball("YellowBall", 0.24, "#FFC83D", 0.15, stripe="#F28C3A"),
    "BlockGreen": box("BlockGreen", 0.32, "#3DBE6B", 0.5),
    "BlockBlue": box("BlockBlue", 0.28, "#4BA3F5", 0.4),
    "BlockPeach": box("BlockPeach", [0.5, 0.25, 0.3], "#F6B28E", 0.6),
    "CushionMint": cushion("CushionMint", "#A8E0C8", "#5DBB7A"),
    "CushionPink": cushion("CushionPink", "#F4B8C8", "#E5748F"),
    "Cactus": cactus(),
    "Duck": duck(),
    "Bomb": bomb(),
}

# Where each prop stands, from the floor under the character (at the origin, facing -z), so that
# the main room's camera sees each of them.
PLACES = [
    ("BeachBall", [-0.62, 0.25, -0.5]), ("RedBall", [0.95, 0.16, -0.25]), ("YellowBall", [-0.3, 0.12, -0.8]),
    ("BlockGreen", [1.0, 0.16, 0.55]), ("BlockBlue", [1.0, 0.46, 0.55]), ("BlockPeach", [-0.9, 0.125, 0.45]),
    ("CushionMint", [-0.85, 0.08, 1.15]), ("CushionPink", [0.35, 0.08, -0.85]),
    ("Cactus", [-0.95, 0, 1.75]), ("Duck", [0.7, 0, -0.7]), ("Bomb", [0.62, 0.2, 0.1]),
]


def props_group():
    children = [{"prefab": "prefabs/props/" + name, "position": pos} for name, pos in PLACES]
    children.append({"name": "ScaleController", "behaviours": [
        {"type": "CharacterScale", "scaleMult": 1.01, "scaleObjects": ["Props/Cactus:Scalable", "Props/Duck:Scalable"]}]})
    return {"objects": [{"name": "Props", "children": children}]}


def main():
    for name, obj in PROPS.items():
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            json.dump({"objects": [obj]}, f, indent=1)
            f.write("\n")
    with open(os.path.join(HERE, "Props.json"), "w") as f:
        json.dump(props_group(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
