#!/usr/bin/env python3
"""Writes the two punch games: scenes Game1.json (target punch) and Boxing.json (the duel), and
their materials (materials/punch/*.json). Run it from anywhere after changing the layout; the JSON is checked in
so the game needs no Python.

World: the character stands at the origin facing the camera (-Z); target points sit on the front
of its head and body or beside it, a little in front so the aim reads over the character. The
gloves rest close to the camera in the lower corners. UI follows the 1080 x 1920 reference."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(HERE, "parts"))
import generate_windows as ui  # noqa: E402  (the shared window and button helpers)


NAVY, GOLD, GREEN, RED, BLUE, CREAM = ui.NAVY, ui.GOLD, ui.GREEN, ui.RED, ui.BLUE, ui.CREAM
MAT = "materials/punch/"
CANVAS = "Canvas"

CAMERA_POS = [0, 1.12, -3.25]
CAMERA_ROT = [4, 0, 0]
# Rest positions of the gloves, close to the camera in the lower corners.
GLOVE_REST = {"L": [-0.25, 0.62, -2.1], "R": [0.25, 0.62, -2.1]}

MATERIALS = {
    "glove": {"color": "#E5484D"},
    "glove_shine": {"color": "#FF8A8C"},
    "glove_cuff": {"color": "#C93A40"},
    "glove_band": {"color": "#FFF6E8"},
    "glove_lace": {"color": "#1E2A44"},
    "aim_target": {"texture": "Textures/aim", "transparent": True, "lit": False},
    "aim_empty": {"texture": "Textures/aim", "color": [0.294, 0.639, 0.961, 0.75], "transparent": True, "lit": False},
    "aim_hit": {"color": "#E5484D", "lit": False},
    "aim_miss": {"color": [1, 1, 1, 0.8], "transparent": True, "lit": False},
    "ring_post": {"color": "#1E2A44"},
    "rope_red": {"color": "#E5484D"},
    "rope_white": {"color": "#FFF6E8"},
    "rope_blue": {"color": "#4BA3F5"},
    "ring_mat": {"color": "#8FD3C1"},
    "ring_apron": {"color": "#4BA3F5"},
}

# Target points: name, position, on the character, triggers, one glove, sound, damage in the duel.
ON = True
BESIDE = False
POINTS = [
    ("Head", [0, 1.42, -0.8], ON, ["Head Hit"], False, "Sounds/hit_head", 20),
    ("Cheek Left", [0.2, 1.3, -0.74], ON, ["Head Hit Left"], True, "Sounds/punch2", 12),
    ("Cheek Right", [-0.2, 1.3, -0.74], ON, ["Head Hit Right"], True, "Sounds/punch3", 12),
    ("Belly", [0, 0.62, -0.62], ON, ["Body Hit", "Kick To The Groin"], False, "Sounds/hit_body", 15),
    ("Side Left", [0.21, 0.8, -0.6], ON, ["Body Hit Left"], True, "Sounds/punch1", 10),
    ("Side Right", [-0.21, 0.8, -0.6], ON, ["Body Hit Right"], True, "Sounds/punch1", 10),
    ("Shoulder", [-0.3, 1.02, -0.58], ON, ["Shoulder Hit And Fall", "Body Hit Right"], True, "Sounds/punch3", 8),
    ("Beside Left", [0.52, 1.25, -0.75], BESIDE, ["Taunt", "ToLaugh"], True, "Sounds/emotions/Laugh", 0),
    ("Beside Right", [-0.52, 1.25, -0.75], BESIDE, ["Taunt", "ToLaugh"], True, "Sounds/emotions/Laugh", 0),
    ("Above", [0, 1.9, -0.75], BESIDE, ["ToSurprised", "Taunt"], False, "Sounds/emotions/Surprised", 0),
    ("Low Left", [0.52, 0.42, -0.75], BESIDE, ["Dodge Right"], True, "Sounds/miss", 0),
    ("Low Right", [-0.52, 0.42, -0.75], BESIDE, ["Dodge Left"], True, "Sounds/miss", 0),
]

# Crack overlays: centre on the canvas (from its middle), size, turn in degrees, mirrored.
CRACKS = [
    ([-120, 260], 1500, 0, False),
    ([160, -380], 1400, 140, True),
    ([-60, 640], 1300, 250, False),
    ([100, -60], 1700, 35, True),
]


def write(path, data, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=indent)
        f.write("\n")


def mesh(shape, material, shadow=False):
    m = {"type": "MeshRenderer", "mesh": shape, "materials": [MAT + material if "/" not in material else material]}
    if shadow:
        m["castShadow"] = True
    return m


def part(name, position, scale, shape, material, rotation=None):
    o = {"name": name, "position": position, "scale": scale, "behaviours": [mesh(shape, material)]}
    if rotation:
        o["rotation"] = rotation
    return o


# ---------------------------------------------------------------------------------------------
# The player's gloves

def glove_hand(side, name, glove_active):
    """The player's hand in a red boxing glove; the thumb sits on the inner side."""
    inner = 1 if side == "L" else -1
    parts = [
        part("Fist", [0, 0, 0.02], [0.17, 0.15, 0.2], "Sphere", "glove"),
        part("Knuckles", [0, 0.035, 0.07], [0.15, 0.1, 0.12], "Sphere", "glove"),
        part("Shine", [-0.03 * inner, 0.055, 0.04], [0.06, 0.03, 0.08], "Sphere", "glove_shine"),
        part("Thumb", [0.07 * inner, -0.01, 0.035], [0.06, 0.07, 0.11], "Sphere", "glove", rotation=[0, 20 * inner, 0]),
        part("Cuff", [0, -0.005, -0.12], [0.13, 0.07, 0.12], "Cylinder", "glove_cuff", rotation=[90, 0, 0]),
        part("Band", [0, -0.005, -0.07], [0.135, 0.012, 0.125], "Cylinder", "glove_band", rotation=[90, 0, 0]),
        part("Lace", [0, 0.05, -0.08], [0.02, 0.01, 0.07], "Cube", "glove_lace"),
    ]
    glove = {"name": "Glove", "active": glove_active, "rotation": [-12, -8 * inner, 0], "scale": 1.18,
             "children": parts}
    return {"name": name, "position": GLOVE_REST[side], "behaviours": [{"type": "Hand"}], "children": [glove]}


def hands(active, gloves_active):
    return {"name": "Player Hands", "active": active,
            "children": [glove_hand("L", "Left Hand", gloves_active), glove_hand("R", "Right Hand", gloves_active)]}


# ---------------------------------------------------------------------------------------------
# World

def camera():
    return {"name": "Main Camera", "tag": "MainCamera", "position": CAMERA_POS, "rotation": CAMERA_ROT,
            "behaviours": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 40,
                            "backgroundColor": "#FFE9D6"}, {"type": "AudioListener"}]}


def lights(key_colour="#FFE2BA"):
    return [
        {"name": "Look", "behaviours": [{"type": "RenderSettings", "ambientLight": "#D9C9C2",
                                         "ambientGround": "#8A7064", "shadowStrength": 0.42, "shadowHeight": 0.02}]},
        # Lit as the room is: the key light comes from behind and above, as from the room's window, so
        # the front of the character takes the soft ambient and fill and keeps its colours.
        {"name": "Key Light", "position": [0, 4, 3], "rotation": [36.618, 149.036, 0],
         "behaviours": [{"type": "Light", "fields": {"type": "Directional"}, "color": key_colour, "intensity": 0.85}]},
        {"name": "Fill Light", "position": [0, 2, -4], "rotation": [18.533, -16.699, 0],
         "behaviours": [{"type": "Light", "fields": {"type": "Directional"}, "color": "#CFDCFF", "intensity": 0.3}]},
    ]


def sound_manager():
    return {"name": "SoundManager", "behaviours": [
        {"type": "SoundManager", "music": "SoundManager/Music:AudioSource", "buttonSound": "Sounds/modeButton",
         "clickSound": "Sounds/click", "maxMusicVolume": 0.55}],
        "children": [{"name": "Music", "behaviours": [
            {"type": "AudioSource", "clip": "Sounds/music/Funky1", "loop": True, "playOnAwake": True,
             "volume": 0.55}]}]}


def room_backdrop():
    """The room behind the target-punch game: the peach back wall, a wooden floor and the rug."""
    return {"name": "Room", "children": [
        part("Floor", [0, -0.05, 1], [6, 0.1, 8], "Cube", "materials/room/floor_wood_a"),
        part("Back Wall", [0, 2.5, 2.65], [5.2, 5, 0.1], "Cube", "materials/room/wall_back"),
        part("Skirting", [0, 0.12, 2.59], [5.1, 0.14, 0.04], "Cube", "materials/room/white"),
        part("Rug", [0, 0.006, 0.05], [2.1, 1.6, 1], "Quad", "materials/room/rug", rotation=[90, 0, 0]),
        {"prefab": "prefabs/room/Window", "position": [-1.05, 2.55, 2.6]},
        {"prefab": "prefabs/room/Plant", "position": [1.3, 0, 1.8]},
    ]}


def ring_backdrop():
    """A boxing ring behind the duel: corner posts, three ropes and a mat."""
    kids = [
        part("Floor", [0, -0.05, 1], [8, 0.1, 8], "Cube", "materials/room/wood_dark"),
        part("Back Wall", [0, 2.5, 3.4], [8, 5, 0.1], "Cube", "materials/room/navy"),
        part("Mat", [0, 0.03, 0.6], [3.6, 0.06, 3.4], "Cube", "ring_mat"),
        part("Apron", [0, 0.0, 0.6], [3.7, 0.1, 3.5], "Cube", "ring_apron"),
    ]
    for i, x in enumerate((-1.7, 1.7)):
        kids.append(part("Post %d" % (i + 1), [x, 0.7, 2.2], [0.09, 0.7, 0.09], "Cylinder", "ring_post"))
    for i, (y, mat) in enumerate(((0.55, "rope_blue"), (0.95, "rope_white"), (1.35, "rope_red"))):
        kids.append(part("Rope %d" % (i + 1), [0, y, 2.2], [0.035, 1.7, 0.035], "Cylinder", mat, rotation=[0, 0, 90]))
    return {"name": "Ring", "children": kids}


def character():
    # The punch games drive the character themselves: no squash by touch here.
    return {"prefab": "prefabs/character/Character", "position": [0, 0, 0],
            "overrides": {":CharacterJump": {"enabled": False}}}


def point_objects(point_type):
    kids = []
    for name, pos, on, triggers, one, clip, damage in POINTS:
        b = {"type": point_type, "isCharacter": on, "animationClipNames": triggers, "oneHand": one, "audioClip": clip,
             "damage": damage}
        kids.append({"name": name, "position": pos, "behaviours": [b]})
    return {"name": "Points", "children": kids}


def point_refs(point_type):
    return ["Points/%s:%s" % (p[0], point_type) for p in POINTS]


def coins_template(name, at, label):
    """The coins effect (its particles play where the template stands) with the amount rising
    over it when one is given."""
    o = {"name": name, "prefab": "prefabs/effects/CoinBurst", "position": at}
    if label:
        o["behaviours"] = [{"type": "RisingLabel", "label": name + "/Label", "rise": 0.18, "seconds": 1.0}]
        o["children"] = [{"name": "Label", "position": [0, 0.12, -0.05], "behaviours": [
            {"type": "TextMesh", "text": label, "characterSize": 0.16, "color": GOLD, "bold": True,
             "outlineWidth": 0.012, "sortingOrder": 5}]}]
    return o


def hit_stars():
    """Stars that burst where a glove lands on the character; the template's position is their
    offset from that point, towards the camera so the glove does not hide them."""
    return {"name": "Hit Stars", "prefab": "prefabs/effects/PunchImpact", "position": [0, 0.05, -0.25]}


def clothes():
    # The player's applied clothes on this scene's character copy.
    return {"name": "Clothes Check", "behaviours": [{"type": "ClothCheck"}]}


# ---------------------------------------------------------------------------------------------
# Screen

def crack_images(active, alpha):
    kids = []
    for i, (centre, size, turn, mirror) in enumerate(CRACKS):
        o = {"name": "Crack %d" % (i + 1), "rotation": [0, 0, turn], "behaviours": [
            ui.centred(size, size, centre[0], centre[1]),
            {"type": "Image", "sprite": "Textures/crack", "color": [1, 1, 1, alpha], "raycastTarget": False}]}
        if mirror:
            o["scale"] = [-1, 1, 1]
        if not active:
            o["active"] = False
        kids.append(o)
    return kids


def top_buttons(controller):
    back = ui.round_button("Back", ui.rect([0, 1], [0, 1], [60, -260], [240, -80]), BLUE, "Textures/icon_back",
                           [ui.click(controller, "BUTTON_Back")])
    restart = ui.round_button("Restart", ui.rect([1, 1], [1, 1], [-240, -260], [-60, -80]), GOLD,
                              "Textures/icon_reset", [ui.click(controller, "BUTTON_Restart")])
    return [back, restart]


def title(text_value, y=-160):
    return ui.label("Title", ui.rect([0, 1], [1, 1], [240, y - 80], [-240, y + 80]), text_value, 72)


def safe_area(children):
    return {"name": "Safe Area", "behaviours": [ui.fill(), {"type": "SafeArea"}], "children": children}


def canvas(children):
    return {"name": CANVAS, "behaviours": [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 5}],
        "children": children}


# ---------------------------------------------------------------------------------------------
# Game1: the target punch

def aim_game1():
    return {"name": "Aim", "active": False, "position": POINTS[0][1], "children": [
        part("Aim Target", [0, 0, 0], [0.3, 0.3, 1], "Quad", "aim_target"),
        dict(part("Aim Empty", [0, 0, 0], [0.26, 0.26, 1], "Quad", "aim_empty"), active=False),
    ]}


def session_coins():
    """The coins won since the game opened, under the title."""
    me = CANVAS + "/Safe Area/Won"
    won = ui.label("Won", ui.rect([0, 1], [1, 1], [240, -330], [-240, -250]), "Won 0", 56, color=GOLD)
    won["behaviours"].append({"type": "SessionCoins", "label": me + ":Text"})
    return won


def game1():
    fight = {"type": "Fight",
             "handRight": "Player Hands/Right Hand:Hand", "handLeft": "Player Hands/Left Hand:Hand",
             "aimObject": "Aim", "points": point_refs("Point"),
             "crackImages": ["%s/Cracks/Crack %d:CrackImage" % (CANVAS, i + 1) for i in range(3)],
             "gloveLeft": "Player Hands/Left Hand/Glove", "gloveRight": "Player Hands/Right Hand/Glove",
             "missClip": "Sounds/miss", "crackClip": "Sounds/crack", "animController": "anim/controllers/PunchGame",
             "aimTarget": "Aim/Aim Target", "aimEmpty": "Aim/Aim Empty",
             "coinsTemplate": {"template": "Coins Burst"}, "coinsSound": "Sounds/coinsEarn",
             "hitEffectTemplate": {"template": "Hit Stars"}}
    cracks = crack_images(True, 0)[:3]
    for c in cracks:
        c["behaviours"].append({"type": "CrackImage"})
    screen = canvas([
        {"name": "Cracks", "behaviours": [ui.fill()], "children": cracks},
        safe_area([title("Punch!"), session_coins()] + top_buttons("Fight")),
    ])
    return {
        "templates": [coins_template("Coins Burst", [0, 1.5, -1.0], "+50"), hit_stars()],
        "objects": [camera()] + lights() + [sound_manager(), room_backdrop(), character(), clothes(), point_objects("Point"),
                                             aim_game1(), hands(True, False),
                                             {"name": "Fight", "behaviours": [fight]}, screen]}


# ---------------------------------------------------------------------------------------------
# Boxing: the duel

def aim_duel():
    return {"name": "Aim", "active": False, "position": [0, 1.0, -0.9], "children": [
        part("Ring", [0, 0, 0], [0.2, 0.2, 0.2], "Torus", "aim_miss", rotation=[90, 0, 0]),
        part("Dot", [0, 0, 0], [0.06, 0.06, 0.02], "Sphere", "aim_miss"),
    ]}


def health_bar():
    bar = {"texture": "Textures/health_bar", "border": [32, 0, 32, 0]}
    return {"name": "Health", "behaviours": [
        ui.rect([0.5, 1], [0.5, 1], [-400, -380], [400, -270]),
        {"type": "Image", "sprite": bar, "fields": {"type": "Sliced"}, "color": NAVY, "raycastTarget": False},
        {"type": "Slider", "fillRect": "%s/Safe Area/Health/Fill Area/Fill" % CANVAS, "interactable": False,
         "minValue": 0, "maxValue": 1, "value": 1}],
        "children": [
            {"name": "Fill Area", "behaviours": [ui.fill()], "children": [
                {"name": "Fill", "behaviours": [
                    ui.fill(), {"type": "Image", "sprite": bar, "fields": {"type": "Sliced"}, "color": RED,
                                "raycastTarget": False}]}]},
            ui.label("Caption", ui.rect([0, 0], [1, 1], [0, 4], [0, 0]), "Health", 56)]}


def start_button():
    return ui.button("Start Button", ui.rect([0.5, 0], [0.5, 0], [-300, 200], [300, 380]), GREEN, "Fight!",
                     [ui.click("Game Controller", "BUTTON_Start")], size=72, icon="Textures/icon_play")


def win_window():
    me = "%s/Win Window" % CANVAS
    # The stick game's result window; its label keeps this text, the duel credits no coins.
    behaviour = {"type": "WindowGameOver", "openSound": True, "coinsCountText": me + "/Panel/Message:Text"}
    restart, menu = ui.click(me, "BUTTON_Restart"), ui.click(me, "BUTTON_Menu")
    pnl = ui.panel(900, 860, "You win!", GOLD, [
        {"name": "Star", "behaviours": [ui.rect([0.5, 1], [0.5, 1], [-110, -400], [110, -180]),
                                       {"type": "Image", "sprite": "Textures/icon_star", "preserveAspect": True,
                                        "raycastTarget": False}]},
        ui.label("Message", ui.rect([0, 0], [1, 1], [60, 260], [-60, -420]), "Knockout!", 72, color=NAVY,
                 outline=False),
        ui.button("Restart", ui.rect([0.5, 0], [0.5, 0], [-400, 60], [-20, 240]), BLUE, "Again", [restart],
                  icon="Textures/icon_reset"),
        ui.button("Menu", ui.rect([0.5, 0], [0.5, 0], [20, 60], [400, 240]), GREEN, "Room", [menu],
                  icon="Textures/icon_home"),
    ])
    return ui.window("Win Window", behaviour, pnl)


def boxing():
    cracks = ["%s/Cracks/Crack %d" % (CANVAS, i + 1) for i in range(4)]
    controller = {"type": "GameController2",
                  "healthSlider": "%s/Safe Area/Health:Slider" % CANVAS, "handsObject": "Player Hands",
                  "startButton": "%s/Safe Area/Start Button" % CANVAS,
                  "handRight": "Player Hands/Right Hand:Hand", "handLeft": "Player Hands/Left Hand:Hand",
                  "aimObject": "Aim", "neutralPoint": "Neutral Point", "points": point_refs("GoalPoint"),
                  "missClip": "Sounds/miss", "crackClip": "Sounds/crack", "animController": "anim/controllers/Duel",
                  "crackImages": cracks, "shadow": "%s/Shadow:Image" % CANVAS, "screenDamageLevel": 0, "health": 100,
                  "coinsTemplate": {"template": "Coins Burst"}, "coinsSound": "Sounds/coinsEarn",
                  "dialogWin": "%s/Win Window:WindowGameOver" % CANVAS,
                  "aimCharacterMaterial": MAT + "aim_hit", "aimMissMaterial": MAT + "aim_miss",
                  "aimMesh": "Aim/Ring:MeshRenderer", "aimMesh2": "Aim/Dot:MeshRenderer",
                  "hitEffectTemplate": {"template": "Hit Stars"}}
    hands_root = hands(False, True)  # the duel shows the whole hands object when it starts
    screen = canvas([
        {"name": "Cracks", "behaviours": [ui.fill()], "children": crack_images(False, 1)},
        safe_area([title("Boxing duel")] + top_buttons("Game Controller") + [health_bar(), start_button()]),
        {"name": "Shadow", "behaviours": [ui.fill(), {"type": "Image", "color": [0, 0, 0, 0],
                                                      "raycastTarget": False}]},
        win_window(),
    ])
    return {
        "templates": [coins_template("Coins Burst", [0, 1.1, -0.9], None), hit_stars()],
        "objects": [camera()] + lights("#FFF0D8") + [sound_manager(), ring_backdrop(), character(), clothes(),
                                                     point_objects("GoalPoint"),
                                                     {"name": "Neutral Point", "position": [0, 0.35, -1.2]},
                                                     aim_duel(), hands_root,
                                                     {"name": "Game Controller", "behaviours": [controller]},
                                                     screen]}


def main():
    for name, data in MATERIALS.items():
        write(os.path.join(ASSETS, "materials", "punch", name + ".json"), data, indent=None)
    write(os.path.join(HERE, "Game1.json"), game1())
    write(os.path.join(HERE, "Boxing.json"), boxing())


if __name__ == "__main__":
    main()
