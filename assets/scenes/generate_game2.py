#!/usr/bin/env python3
"""Writes Game2.json: the stick-bridge game. Run it from anywhere after changing the layout; the
JSON is checked in so the game needs no Python.

World layout (orthographic camera, 5.2 units half height, centred 0.8 below the origin): stands are
black blocks 1 unit wide and 4 high whose tops sit at y = -3, so the sky and its far ridges fill the
upper two thirds. Coins float at y = -2.7, just over a stand's top, where the walking hero meets
them. The nearest/farthest markers keep the stand to reach on screen for portrait phones from
9:16 down to 9:19.5 (half widths 2.9 to 2.4 units). The interface follows the 1080 x 1920
reference canvas."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "parts"))
# The interface rectangles every generated window uses.
from generate_windows import centred, fill, rect  # noqa: E402

NAVY = "#1E2A44"
GOLD = "#FFC83D"
GREEN = "#3DBE6B"
BLUE = "#4BA3F5"
CREAM = "#FFF6E8"

PANEL = {"texture": "Textures/ui_panel", "border": [64, 64, 64, 64]}
BUTTON = {"texture": "Textures/ui_button", "border": [60, 68, 60, 56]}

CAMERA_Y = -0.8
HALF_HEIGHT = 5.2
STAND_TOP = -3.0
STAND_SIZE = [1.0, 4.0]          # world units: stand.png (64 x 256) at 64 pixels per unit
STICK_SIZE = [0.06, 2.56]        # a 6-pixel strip of stick.png at 100 pixels per unit
BACKDROP_SIZE = [5.12, 10.24]    # the skies (512 x 1024) at 100 pixels per unit
SKIES = ["sky_sunset", "sky_night", "sky_day", "sky_dawn"]
SOUNDS = {"clickSound": "click", "gameOverSound": "gameover", "fallSound": "fall", "deadSound": "dead",
          "scoreSound": "score", "growSound": "grow", "landingSound": "land", "coinSound": "coin"}

CANVAS = "Canvas"
WINDOW = CANVAS + "/Game Over Window"


def tex(name):
    return "Textures/stick/" + name


def sprite(name, ppu, pivot=(0.5, 0.5), rect=None):
    s = {"texture": tex(name), "pixelsPerUnit": ppu, "pivot": list(pivot)}
    if rect:
        s["rect"] = rect
    return s


def sprite_renderer(spr, order):
    return {"type": "SpriteRenderer", "sprite": spr, "sortingOrder": order}


def box(size, trigger=False, offset=(0, 0), enabled=True):
    b = {"type": "BoxCollider2D", "size": list(size), "offset": list(offset), "isTrigger": trigger}
    if not enabled:
        b["enabled"] = False
    return b


# ---- interface -------------------------------------------------------------------------------

def text(value, size, align="MiddleCenter", color="#FFFFFF", outline=True, bold=True):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align, "color": color,
         "wrap": False, "raycastTarget": False}
    if outline:
        t.update({"outline": True, "outlineWidth": 5, "outlineColor": NAVY})
    return t


def label(name, r, value, size, **kw):
    return {"name": name, "behaviours": [r, text(value, size, **kw)]}


def with_behaviour(obj, behaviour):
    obj["behaviours"].append(behaviour)
    return obj


def click(target, method, *args):
    return {"target": target, "method": method, "args": list(args)}


def click_sound():
    return click("Stick Sounds", "MakeClickSound")


def icon(r, path):
    return {"name": "Icon", "behaviours": [r, {"type": "Image", "sprite": path, "preserveAspect": True,
                                                "raycastTarget": False}]}


def button(name, r, colour, caption, icon_path, calls):
    return {"name": name, "behaviours": [
        r,
        {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": colour},
        {"type": "Button", "onClick": [click_sound()] + calls}],
        "children": [
            icon(rect([0, 0.5], [0, 0.5], [26, -56], [134, 52]), icon_path),
            label("Caption", rect([0, 0], [1, 1], [130, 10], [-20, 0]), caption, 64)]}


def round_button(name, r, colour, icon_path, calls):
    return {"name": name, "behaviours": [
        r,
        {"type": "Image", "sprite": "Textures/ui_round", "preserveAspect": True, "color": colour},
        {"type": "Button", "onClick": [click_sound()] + calls}],
        "children": [icon(rect([0.18, 0.2], [0.82, 0.84], [0, 0], [0, 0]), icon_path)]}


def hud():
    return {"name": "Safe Area", "behaviours": [fill(), {"type": "SafeArea"}], "children": [
        with_behaviour(label("Score", rect([0.5, 1], [0.5, 1], [-300, -420], [300, -150]), "0", 200),
                       {"type": "LabelPop", "label": CANVAS + "/Safe Area/Score:Text"}),
        balance(),
        with_behaviour(label("Best", rect([0.5, 1], [0.5, 1], [-300, -510], [300, -420]), "BEST 0", 52,
                             color="#FFF1C9"), {"type": "BestScoreLabel", "label": CANVAS + "/Safe Area/Best:Text"}),
        round_button("Home", rect([0, 1], [0, 1], [60, -250], [240, -70]), BLUE, "Textures/icon_home",
                     [click("Game Manager", "BUTTON_Quit")]),
        with_behaviour(label("Hint", rect([0, 0.5], [1, 0.5], [60, 240], [-60, 340]), "Hold to grow the stick", 56),
                       {"type": "StickHint", "stick": "Rotator/Stick"}),
    ]}


def balance():
    """The stored balance at the top right: a coin taken shows there at once."""
    me = CANVAS + "/Safe Area/Balance/Coins Text:Text"
    return {"name": "Balance", "behaviours": [
        rect([1, 1], [1, 1], [-400, -220], [-60, -80]),
        {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": [0.118, 0.165, 0.267, 0.55],
         "raycastTarget": False}],
        "children": [
            {"name": "Coin Icon", "behaviours": [
                rect([0, 0.5], [0, 0.5], [14, -54], [122, 54]),
                {"type": "Image", "sprite": "Textures/icon_coin", "preserveAspect": True, "raycastTarget": False}]},
            with_behaviour(with_behaviour(
                label("Coins Text", rect([0, 0], [1, 1], [134, 4], [-20, 0]), "0", 68, align="MiddleLeft"),
                {"type": "BalanceLabel", "label": me}), {"type": "LabelPop", "label": me})]}


def run_summary():
    """The run's score and the best under the coins, and "New best!" with its burst of stars."""
    stars = [{"name": "Star", "behaviours": [
        rect([0.5, 0.5], [0.5, 0.5], [-34, -34], [34, 34]),
        {"type": "Image", "sprite": "Textures/icon_star", "preserveAspect": True, "raycastTarget": False,
         "color": colour}]} for colour in ["#FFFFFF", GOLD, "#FFFFFF", GREEN, "#FFFFFF", BLUE, "#FFFFFF", GOLD]]
    return [
        label("Score Line", rect([0, 1], [1, 1], [40, -540], [-40, -450]), "Score 0   Best 0", 60, color=NAVY,
              outline=False),
        {"name": "New Best", "active": False, "behaviours": [rect([0, 1], [1, 1], [40, -660], [-40, -550])],
         "children": [{"name": "Burst", "behaviours": [rect([0.5, 0.5], [0.5, 0.5], [0, 0], [0, 0])],
                       "children": stars},
                      label("Label", rect([0, 0], [1, 1], [0, 0], [0, 0]), "New best!", 84, color=GOLD)]},
    ]


def run_summary_behaviour():
    new_best = WINDOW + "/Panel/New Best"
    return {"type": "RunSummary", "manager": "Game Manager:GameManager", "window": WINDOW,
            "scoreLine": WINDOW + "/Panel/Score Line:Text", "newBest": new_best + ":RectTransform",
            "stars": [f"{new_best}/Burst/Star[{k}]:Image" for k in range(8)]}


def game_over_window():
    panel = {"name": "Panel", "behaviours": [
        centred(900, 1100, 0, -40),
        {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": CREAM}],
        "children": [
            {"name": "Title Bar", "behaviours": [
                rect([0, 1], [1, 1], [36, -160], [-36, -36]),
                {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": NAVY,
                 "raycastTarget": False}],
             "children": [label("Title", rect([0, 0], [1, 1], [30, 10], [-30, 0]), "Game over", 72)]},
            {"name": "Coins", "behaviours": [rect([0.5, 1], [0.5, 1], [-330, -440], [330, -230])], "children": [
                {"name": "Coin Icon", "behaviours": [
                    rect([0, 0.5], [0, 0.5], [0, -90], [180, 90]),
                    {"type": "Image", "sprite": "Textures/icon_coin", "preserveAspect": True,
                     "raycastTarget": False}]},
                label("Coins Text", rect([0, 0], [1, 1], [200, 0], [0, 0]), "+0 coins", 96, align="MiddleLeft",
                      color=GOLD)]},
            *run_summary(),
            button("Restart", rect([0.5, 0], [0.5, 0], [-380, 250], [380, 430]), GREEN, "Play again",
                   "Textures/icon_reset", [click(WINDOW, "BUTTON_Restart")]),
            button("Menu", rect([0.5, 0], [0.5, 0], [-380, 50], [380, 230]), BLUE, "Back to room",
                   "Textures/icon_home", [click(WINDOW, "BUTTON_Menu")]),
        ]}
    backdrop = {"name": "Backdrop", "behaviours": [fill(), {"type": "Image", "color": [0.118, 0.165, 0.267, 0.55]}]}
    return {"name": "Game Over Window", "active": False, "behaviours": [
        fill(), {"type": "WindowGameOver", "coinsCountText": WINDOW + "/Panel/Coins/Coins Text:Text"}],
        "children": [backdrop, panel]}


def canvas():
    return {"name": CANVAS, "behaviours": [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 10},
        run_summary_behaviour()],
        "children": [hud(), game_over_window()]}


# ---- world -----------------------------------------------------------------------------------

def templates():
    stand = {"name": "Stand", "position": [0, STAND_TOP - STAND_SIZE[1] / 2, 0], "behaviours": [
        sprite_renderer(sprite("stand", 64), 5), box(STAND_SIZE), {"type": "Stand"}]}
    coin = {"name": "Coin", "tag": "Coin", "behaviours": [box([0.36, 0.36], trigger=True)], "children": [
        {"name": "Face", "behaviours": [
            sprite_renderer(sprite("coin", 160), 6),
            {"type": "LegacyAnimation", "clip": "anim/clips/stick/CoinSpin"}]}]}
    return [stand, coin]


def hero():
    leg = sprite("hero_leg", 200, pivot=(0.5, 0.85))
    return {"name": "Hero", "position": [-1.2, STAND_TOP, 0], "scale": 1.15, "behaviours": [
        {"type": "PlayerController", "rotator": "Rotator", "stick": "Rotator/Stick", "standSpawner": "Stands"},
        {"type": "Animator", "controller": "anim/controllers/StickHero"},
        box([0.4, 0.7], offset=(0, 0.35))],
        "children": [
            {"name": "Leg Back", "position": [-0.06, 0.14, 0], "behaviours": [sprite_renderer(leg, 8)]},
            {"name": "Body", "position": [0, 0.12, 0], "behaviours": [
                sprite_renderer(sprite("hero_body", 200, pivot=(0.5, 0)), 10)]},
            {"name": "Leg Front", "position": [0.06, 0.14, 0], "behaviours": [sprite_renderer(leg, 11)]},
        ]}


def objects():
    camera = {"name": "Main Camera", "tag": "MainCamera", "position": [0, CAMERA_Y, -10], "behaviours": [
        {"type": "Camera", "orthographic": True, "orthographicSize": HALF_HEIGHT, "nearClipPlane": 0.3,
         "farClipPlane": 50, "backgroundColor": "#E99AC4"},
        {"type": "AudioListener"}]}
    background = {"name": "Background", "position": [0, CAMERA_Y, 5], "behaviours": [
        sprite_renderer(sprite(SKIES[0], 100), -100),
        box(BACKDROP_SIZE, enabled=False),
        {"type": "BackgroundScaling", "background": "Background",
         "backgrounds": [sprite(s, 100) for s in SKIES]}]}
    # The pivot sits where its start-up puts it, so the hero may read it in either order.
    rotator = {"name": "Rotator", "position": [-0.96, STAND_TOP, 0], "behaviours": [
        {"type": "Rotator", "player": "Hero", "stand": {"template": "Stand"}}],
        "children": [{"name": "Stick", "scale": [1, 0, 1], "behaviours": [
            sprite_renderer(sprite("stick", 100, rect=[5, 0, 6, 256]), 7),
            box(STICK_SIZE),
            {"type": "StickController", "rotator": "Rotator"}]}]}
    stands = {"name": "Stands", "behaviours": [
        {"type": "StandSpawner", "stand": {"template": "Stand"}, "coinTemplate": {"template": "Coin"},
         "neareast": "Stands/Nearest", "farthest": "Stands/Farthest", "coinPercent": 35}],
        "children": [
            {"name": "Nearest", "position": [0.2, STAND_TOP - STAND_SIZE[1] / 2, 0]},
            {"name": "Farthest", "position": [1.5, STAND_TOP - STAND_SIZE[1] / 2, 0]}]}
    manager = {"name": "Game Manager", "behaviours": [
        {"type": "GameManager", "windowGameOver": WINDOW, "coinsPlus": 5,
         "scoreText": CANVAS + "/Safe Area/Score:Text"}]}
    sounds = {"name": "Stick Sounds", "behaviours": [
        {"type": "AudioSource", "playOnAwake": False},
        dict({"type": "StickSoundManager", "mySources": "Stick Sounds"},
             **{field: "Sounds/stick/" + clip for field, clip in SOUNDS.items()})]}
    touch = {"name": "Touch", "behaviours": [{"type": "OnClick", "stick": "Rotator/Stick"}]}
    return [camera, background, rotator, hero(), stands, manager, sounds, touch, canvas()]


def scene():
    return {"templates": templates(), "objects": objects()}


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Game2.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
