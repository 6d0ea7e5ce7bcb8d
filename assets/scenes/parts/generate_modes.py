#!/usr/bin/env python3
"""Writes Modes.json: what the room's activity modes bring into the main scene. The boxing gloves,
the dance room with its lights and music source, the music player and its songs, the on-screen
music and dance controls, and the dance moves window. The modes themselves live in MainScene and
point here. Run it from anywhere after changing the layout; the JSON is checked in.

UI follows the reference screen of 1080 x 1920 canvas units, like the windows."""
import json
import os

from generate_windows import (BLUE, BUTTON, CREAM, GOLD, GREEN, LILAC, NAVY, PANEL, RED, backdrop, button, centred,
                              click, fill, label, rect, round_button)

MAT = "materials/modes/"
HUD = "Modes Canvas"
MOVES_CANVAS = "Moves Canvas"
PINK = "#FF3FD0"
CYAN = "#26E8FF"
CHIP_COLOURS = ["#FF8A2E", "#9B5BFF", "#3DBE6B"]

# Captions of the dance mode's dances, in the order of ModeDance.moves in MainScene.
DANCES = ["Hip Hop", "Robot", "Disco"]

# The lights cycle through these; the left light starts on the first, the right on the second.
LIGHT_COLOURS = ["#FF3FD0", "#26E8FF", "#FFE83D", "#3DFF6B", "#9B5BFF", "#FF8A2E"]

# Moves for sale: (name, id, animation state, price, exclusive, music or None). Every state is in
# the main, boxing and dance animation sets, so a move plays whichever mode the room is in.
MOVES = [
    ("Chicken", "move_chicken", "Chicken Dance", 50, False, "Sounds/music/Funky1"),
    ("Twist", "move_twist", "Twist Dance", 80, False, None),
    ("Spin", "move_spin", "Spin In Place (Mirror)", 100, False, None),
    ("Robot", "move_robot", "Robot Dance", 150, False, "Sounds/dance/Dance2"),
    ("Back Flip", "move_backflip", "Back Flip", 200, False, None),
    ("Hip Hop", "move_hiphop", "Hip Hop Dancing", 300, True, "Sounds/dance/Dance1"),
]

# The room's songs: (name, clip, type). Only Simple songs are stepped through.
SONGS = [
    ("Sunny Room", "Sounds/music/Simple1", "Simple"),
    ("Lazy Sunday", "Sounds/music/Simple2", "Simple"),
    ("Funky Paws", "Sounds/music/Funky1", "Simple"),
    ("Cloud Nap", "Sounds/music/Chill1", "Instrumental"),
]


def mesh(shape, material, shadow=False):
    m = {"type": "MeshRenderer", "mesh": shape, "materials": [MAT + material]}
    if shadow:
        m["castShadow"] = True
    return m


def solid(name, position, scale, shape, material, rotation=None, shadow=False):
    o = {"name": name, "position": list(position), "scale": scale, "behaviours": [mesh(shape, material, shadow)]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


# ---------------------------------------------------------------------------------------------
# Boxing


def glove(name, x, mirror):
    """A big red mitt near the camera seen from behind: knuckles towards the character, the thumb
    on the inside, a navy cuff at the wrist below."""
    thumb_x = 0.12 * mirror
    return {"name": name, "position": [x, 1.3, -3.05], "rotation": [-28, -12 * mirror, 0], "scale": 0.62,
            "behaviours": [{"type": "BoxingGlove"}],
            "children": [
                solid("Mitt", (0, 0, 0.02), [0.26, 0.24, 0.32], "Sphere", "glove", shadow=True),
                solid("Knuckles", (0, 0.04, 0.12), [0.25, 0.2, 0.17], "Sphere", "glove"),
                solid("Thumb", (thumb_x, -0.03, 0.06), [0.1, 0.15, 0.13], "Sphere", "glove",
                      rotation=(0, 0, -25 * mirror)),
                solid("Cuff", (0, -0.06, -0.15), [0.2, 0.05, 0.18], "Cylinder", "glove_cuff", rotation=(70, 0, 0)),
                solid("Cuff Band", (0, -0.07, -0.19), [0.205, 0.015, 0.185], "Cylinder", "glove_band",
                      rotation=(70, 0, 0)),
            ]}


def boxing_gloves():
    # The stars of a landed punch; the boxing mode moves them to the spot each time.
    stars = {"prefab": "prefabs/effects/PunchImpact", "name": "Hit Stars"}
    return {"name": "Boxing Gloves", "children": [glove("Glove Left", -0.21, 1), glove("Glove Right", 0.21, -1), stars]}


# ---------------------------------------------------------------------------------------------
# Dance room: dark, enclosed, lit by two vivid point lights the player recolours.


def dance_room():
    look = {"name": "Dance Look", "behaviours": [
        {"type": "RenderSettings", "ambientLight": "#2B2346", "ambientGround": "#120E20", "shadowStrength": 0.6,
         "shadowHeight": 0.1}]}
    fill_light = {"name": "Dance Fill", "position": [0, 3, -4], "rotation": [24, 0, 0], "behaviours": [
        {"type": "Light", "fields": {"type": "Directional"}, "color": "#8C7BFF", "intensity": 0.35}]}

    def point(name, x, colour):
        return {"name": name, "position": [x, 2.2, -0.9], "behaviours": [
            {"type": "Light", "fields": {"type": "Point"}, "color": colour, "intensity": 1.8, "range": 4.8}]}

    def speaker(name, x, turn):
        return {"name": name, "position": [x, 0.6, 1.9], "rotation": [0, turn, 0], "scale": [0.5, 1.0, 0.42],
                "behaviours": [mesh("RoundedBox", "speaker", shadow=True)],
                "children": [
                    solid("Woofer", (0, -0.15, -0.51), [0.62, 0.04, 0.5], "Cylinder", "speaker_cone", rotation=(90, 0, 0)),
                    solid("Tweeter", (0, 0.27, -0.51), [0.3, 0.04, 0.24], "Cylinder", "speaker_cone", rotation=(90, 0, 0)),
                    solid("Glow", (0, -0.47, -0.51), [0.9, 0.03, 0.02], "Cube", "neon_cyan" if x > 0 else "neon_pink"),
                ]}

    children = [
        look, fill_light,
        solid("Floor", (0, 0.05, -1.4), [5.2, 0.1, 8.2], "Cube", "dance_floor"),
        solid("Back Wall", (0, 2.5, 2.65), [5.2, 5, 0.1], "Cube", "dance_wall"),
        solid("Left Wall", (-2.55, 2.5, -1.4), [0.1, 5, 8.2], "Cube", "dance_wall"),
        solid("Right Wall", (2.55, 2.5, -1.4), [0.1, 5, 8.2], "Cube", "dance_wall"),
        solid("Neon Low", (0, 0.16, 2.58), [5.1, 0.05, 0.03], "Cube", "neon_pink"),
        solid("Neon High", (0, 4.2, 2.58), [5.1, 0.05, 0.03], "Cube", "neon_cyan"),
        solid("Disco String", (0.3, 4.1, 0.9), [0.015, 0.6, 0.015], "Cylinder", "speaker"),
        dict(solid("Disco Ball", (0.3, 3.3, 0.9), 0.55, "Sphere", "disco_ball"),
             children=[{"prefab": "prefabs/effects/DiscoSparkles", "name": "Sparkles"}]),
        point("Left Light", -1.6, LIGHT_COLOURS[0]),
        point("Right Light", 1.6, LIGHT_COLOURS[1]),
        speaker("Speaker Left", -1.3, 20),
        speaker("Speaker Right", 1.3, -20),
    ]
    return {"name": "Dance Room", "active": False, "children": children}


def dance_music():
    # Outside the dance room, so a dance started while the room is hidden still sounds.
    return {"name": "Dance Music", "behaviours": [
        {"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.55}]}


def music_player():
    return {"name": "Music Player", "behaviours": [{
        "type": "MusicPlayer",
        "songs": [{"engName": n, "clip": c, "songType": t} for n, c, t in SONGS]}]}


# ---------------------------------------------------------------------------------------------
# On-screen controls


def hud_path(*parts):
    return "/".join((HUD, "Safe Area") + parts)


def flipped(b):
    """The same button with its icon mirrored: the next arrow turned into a previous one."""
    icon = b["children"][0]
    icon["scale"] = [-1, 1, 1]
    return b


def music_controls():
    me = hud_path("Music Controls")
    control = me + ":MusicPlayerControl"
    return {"name": "Music Controls", "behaviours": [
        rect([0, 1], [0, 1], [60, -440], [660, -240]),
        {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": [0.118, 0.165, 0.267, 0.62],
         "raycastTarget": False},
        {"type": "MusicPlayerControl", "pauseIcon": me + "/Pause Play/Icon:Image",
         "spritePause": "Textures/icon_pause", "spritePlay": "Textures/icon_play"}],
        "children": [
            # 180 across: a round button's face is 152 of it.
            flipped(round_button("Previous", rect([0, 0.5], [0, 0.5], [10, -90], [190, 90]), BLUE,
                                 "Textures/icon_next", [click(control, "_PrevSong_")])),
            round_button("Pause Play", rect([0.5, 0.5], [0.5, 0.5], [-90, -90], [90, 90]), GOLD,
                         "Textures/icon_pause", [click(control, "_PausePlay_")]),
            round_button("Next", rect([1, 0.5], [1, 0.5], [-190, -90], [-10, 90]), BLUE,
                         "Textures/icon_next", [click(control, "_NextSong_")]),
        ]}


def moves_button():
    return {"name": "Moves Button", "behaviours": [rect([1, 1], [1, 1], [-240, -490], [-60, -260])], "children": [
        round_button("Button", rect([0, 1], [1, 1], [0, -180], [0, 0]), LILAC, "Textures/icon_dance",
                     [click(moves_path(), "Open")]),
        label("Caption", rect([0, 0], [1, 0], [-30, -4], [30, 56]), "Moves", 50),
    ]}


def dance_controls():
    """The group shown while the dance mode is open: step back, three dances, step forward."""
    mode = "Modes/Dance Mode:ModeDance"
    kids = [flipped(round_button("Step Back", rect([0, 0.5], [0, 0.5], [0, -90], [180, 90]), PINK,
                                 "Textures/icon_next", [click(mode, "PlayMove", -1)])),
            round_button("Step Forward", rect([1, 0.5], [1, 0.5], [-180, -90], [0, 90]), CYAN,
                         "Textures/icon_next", [click(mode, "PlayMove", 1)])]
    width, gap = 194, 6
    first = -(3 * width + 2 * gap) / 2
    for i, caption in enumerate(DANCES):
        x0 = first + i * (width + gap)
        kids.append(button("Dance %d" % (i + 1), rect([0.5, 0.5], [0.5, 0.5], [x0, -90], [x0 + width, 90]),
                           CHIP_COLOURS[i], caption, [click(mode, "BUTTON_PlayDanceByIndex", i)], size=44))
    return {"name": "Dance Controls", "active": False, "behaviours": [rect([0, 0], [1, 0], [60, 560], [-60, 740])],
            "children": kids}


def hud():
    safe = {"name": "Safe Area", "behaviours": [fill(), {"type": "SafeArea"}],
            "children": [music_controls(), moves_button(), dance_controls()]}
    return {"name": HUD, "behaviours": [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 1}],
        "children": [safe]}


# ---------------------------------------------------------------------------------------------
# The moves window, under the message box (which opens over it) and over the room's controls.


def moves_path(*parts):
    return "/".join((MOVES_CANVAS, "Moves Window") + parts)


ROW_HEIGHT = 200


def move_row():
    me = moves_path("Panel", "Buttons", "Move Button")
    buy = button("Buy", rect([1, 0.5], [1, 0.5], [-400, -88], [-20, 88]), GOLD, "0",
                 [click(me + ":MoveButton", "btn_Buy")], size=52, icon="Textures/icon_coin")
    do = button("Do", rect([1, 0.5], [1, 0.5], [-400, -88], [-20, 88]), GREEN, "",
                [click(me + ":MoveButton", "btn_DoMove")], size=40, icon="Textures/icon_play")
    do["children"][1]["behaviours"][1]["wrap"] = False
    return {"name": "Move Button", "behaviours": [
        rect([0, 1], [1, 1], [0, -ROW_HEIGHT], [0, 0]),
        {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": "#FFE6C7", "raycastTarget": False},
        {"type": "MoveButton", "textPrice": me + "/Buy/Caption:Text", "textName1": me + "/Name:Text",
         "textName2": me + "/Do/Caption:Text", "buttonBuy": me + "/Buy", "buttonDo": me + "/Do"}],
        "children": [
            label("Name", rect([0, 0], [1, 1], [40, 6], [-420, 0]), "", 54, align="MiddleLeft", color=NAVY,
                  outline=False),
            buy, do]}


def moves_window():
    me = moves_path()
    moves = [{"name": n, "id": i, "animationTriggerName": a, "price": p, "isExclusive": x, "danceMusic": m}
             for n, i, a, p, x, m in MOVES]
    buttons = {"name": "Buttons", "behaviours": [rect([0, 0], [1, 1], [50, 60], [-50, -190])],
               "children": [move_row()]}
    title = {"name": "Title Bar", "behaviours": [
        rect([0, 1], [1, 1], [36, -150], [-36, -36]),
        {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": LILAC, "raycastTarget": False}],
        "children": [label("Title", rect([0, 0], [1, 1], [30, 10], [-30, 0]), "Dance Moves", 66)]}
    back = round_button("Back", rect([1, 1], [1, 1], [-190, -196], [-14, -20]), RED, "Textures/icon_back",
                        [click(me, "_BackToGameplay_")])
    rows = len(MOVES) * ROW_HEIGHT + (len(MOVES) - 1) * 24
    pnl = {"name": "Panel", "behaviours": [
        centred(960, rows + 260),
        {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": CREAM}],
        "children": [title, back, buttons]}
    window = {"name": "Moves Window", "active": False, "behaviours": [fill(), {
        "type": "WindowMoves", "openSound": True, "moves": moves,
        "buttonTemplate": me + "/Panel/Buttons/Move Button", "buttonsParent": me + "/Panel/Buttons"}],
        "children": [backdrop(), pnl]}
    return {"name": MOVES_CANVAS, "behaviours": [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 9}],
        "children": [window]}


def scene():
    return {"objects": [boxing_gloves(), dance_room(), dance_music(), music_player(), hud(), moves_window()]}


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Modes.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
