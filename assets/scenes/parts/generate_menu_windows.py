#!/usr/bin/env python3
"""Writes MenuWindows.json: the windows reached from the gameplay menu (settings with the promo-code
keypad, the games list, the coin shop, the advert offer), the promo codes and the rating prompt.
Run it from anywhere after changing the layout; the JSON is checked in so the game needs no Python.

It shares the look of Windows.json (generate_windows.py): rounded panels with a coloured title bar,
a close control at the top, the main action at the bottom and a dimmed backdrop. Its canvas draws
just under the message box and the dialog, so their messages always show on top."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate_windows import (BLUE, BUTTON, CREAM, GOLD, GREEN, LILAC, NAVY, PANEL, PEACH, RED, backdrop,  # noqa: E402
                              button, centred, click, label, rect, round_button, text)

CANVAS = "Menu Windows Canvas"
MENU = "Windows Canvas/Gameplay Menu"
GREY = "#9AA3B5"

# Promo codes: digits only, none inside another, each at most 20 digits.
CODES = [
    ("20241000", "CODE_Add1000Coins"),
    ("66613", "CODE_BuyScarySkin"),
    ("38044", "CODE_BuyUaSkin"),
    ("31415926", "CODE_ClearPrefs"),
]


def path(*parts):
    return "/".join((CANVAS,) + parts)


def window(name, behaviour, pnl):
    return {"name": name, "active": False, "behaviours": [rect([0, 0], [1, 1], [0, 0], [0, 0]), behaviour],
            "children": [backdrop(), pnl]}


def panel(w, h, title, title_colour, children, close_calls):
    kids = [
        {"name": "Title Bar", "behaviours": [
            rect([0, 1], [1, 1], [36, -150], [-36, -36]),
            {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": title_colour,
             "raycastTarget": False}],
         "children": [label("Title", rect([0, 0], [1, 1], [30, 10], [-30, 0]), title, 66)]},
        round_button("Close", rect([1, 1], [1, 1], [-190, -196], [-14, -20]), RED, "Textures/icon_close",
                     close_calls),
    ]
    return {"name": "Panel", "behaviours": [
        centred(w, h),
        {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": CREAM}],
        "children": kids + children}


def top(y, h, x0=60, x1=-60):
    """A strip of the panel `y` units under its top edge, `h` high."""
    return rect([0, 1], [1, 1], [x0, y - h], [x1, y])


def body(name, r, value, size=48, colour=NAVY, align="MiddleCenter"):
    return label(name, r, value, size, bold=False, color=colour, outline=False, align=align)


def quiet_button(name, r, colour, caption, calls, **kw):
    """A button whose own handler plays its sound (the keypad), so no extra click."""
    b = button(name, r, colour, caption, calls, **kw)
    for beh in b["behaviours"]:
        if beh["type"] == "Button":
            beh["onClick"] = calls
    return b


def slider(name, r, field_path, caption):
    """A volume slider: a caption, a track, a green fill and a round handle. 150 units high to touch."""
    me = field_path
    return {"name": name, "behaviours": [r], "children": [
        body("Caption", rect([0, 0], [0, 1], [0, 0], [230, 0]), caption, 48, NAVY, "MiddleLeft"),
        {"name": "Slider", "behaviours": [
            rect([0, 0], [1, 1], [240, 0], [0, 0]),
            {"type": "Image", "color": [1, 1, 1, 0]},   # the whole strip catches the finger
            {"type": "Slider", "fillRect": me + "/Slider/Track/Fill:RectTransform",
             "handleRect": me + "/Slider/Handle Area/Handle:RectTransform", "value": 0.5,
             "onValueChanged": [click(path("Settings Window"), "UpdateVolumes")]}],
         "children": [
            {"name": "Track", "behaviours": [
                rect([0, 0.5], [1, 0.5], [0, -22], [0, 22]),
                {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": "#C9CFDB",
                 "raycastTarget": False}],
             "children": [{"name": "Fill", "behaviours": [
                 rect([0, 0], [0.5, 1], [0, 0], [0, 0]),
                 {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": GREEN,
                  "raycastTarget": False}]}]},
            {"name": "Handle Area", "behaviours": [rect([0, 0], [1, 1], [50, 0], [-50, 0])],
             "children": [{"name": "Handle", "behaviours": [
                 rect([0.5, 0.5], [0.5, 0.5], [-60, -60], [60, 60]),
                 {"type": "Image", "sprite": "Textures/ui_round", "preserveAspect": True, "color": GOLD,
                  "raycastTarget": False}]}]},
         ]},
    ]}


# The vibration row's share of the settings panel: everything under it sits this much lower.
VIB = 190


def vibration_switch(r, me):
    """The vibration switch: a caption and an on/off button, 170 high as the others so its face stays over 140. Greyed where the device
    has nothing that shakes."""
    switch = button("Switch", rect([1, 0], [1, 1], [-300, 0], [0, 0]), GREEN, "On",
                    [click(me, "BUTTON_Vibration")], size=52)
    return {"name": "Vibration", "behaviours": [r], "children": [
        body("Caption", rect([0, 0], [1, 1], [0, 0], [-320, 0]), "Vibration", 48, NAVY, "MiddleLeft"), switch]}


def settings_window():
    me = path("Settings Window")
    back = [click(MENU, "Open"), click(me, "Close")]
    keys = []
    for d in range(10):
        col, row = d % 5, d // 5
        # 172 square: a key's face is 144 x 136 at least, over the 140 a thumb needs.
        x0 = 50 + col * 172
        y1 = -1090 - VIB - row * 182
        keys.append(quiet_button(f"Key {(d + 1) % 10}", rect([0, 1], [0, 1], [x0, y1 - 176], [x0 + 172, y1]),
                                 NAVY, str((d + 1) % 10), [click("Codes", "btn_InputCode", (d + 1) % 10)],
                                 size=64))
    links = [
        button("Rate Button", top(-520 - VIB, 170, 60, -490), GOLD, "Rate us", [click(me, "BUTTON_Rate")], size=46,
               icon="Textures/icon_star"),
        button("Other Games Button", top(-520 - VIB, 170, 490, -60), LILAC, "Our games",
               [click(me, "BUTTON_OpenOtherGames")], size=46, icon="Textures/icon_games"),
        button("TikTok Button", top(-700 - VIB, 170, 60, -490), PEACH, "TikTok", [click(me, "_OpenTikTok_")], size=46,
               icon="Textures/icon_play"),
        button("Quit Button", top(-700 - VIB, 170, 490, -60), RED, "Quit", [click(me, "_Quit_")], size=46,
               icon="Textures/icon_back"),
    ]
    return window("Settings Window", {
        "type": "WindowSettings", "openSound": True,
        "versionText": me + "/Panel/Version:Text",
        "musicSlider": me + "/Panel/Music/Slider:Slider",
        "soundsSlider": me + "/Panel/Sounds/Slider:Slider",
        "vibrationButton": me + "/Panel/Vibration/Switch:Button",
        "vibrationText": me + "/Panel/Vibration/Switch/Caption:Text",
        "vibrationImage": me + "/Panel/Vibration/Switch:Image"},
        panel(960, 1620 + VIB, "Settings", BLUE, [
            slider("Music", top(-190, 150), me + "/Panel/Music", "Music"),
            slider("Sounds", top(-360, 150), me + "/Panel/Sounds", "Sounds"),
            vibration_switch(top(-530, 170), me),
            *links,
            body("Promo Label", top(-890 - VIB, 80), "Promo code", 52, NAVY),
            # Shows the digits typed so far (the hint while there are none).
            body("Promo Hint", top(-975 - VIB, 90), "Type the digits of your code", 44, NAVY),
            *keys,
            body("Version", rect([0, 0], [1, 0], [60, 40], [-60, 110]), "ver. ", 40, GREY),
        ], back))


GAMES = [
    ("Game1 Button", "Punch the target", RED, "Textures/icon_boxing", [click(path("Games Window"), "BUTTON_OpenGame", 1)]),
    ("Game2 Button", "Stick bridge", BLUE, "Textures/icon_games", [click(path("Games Window"), "BUTTON_OpenGame", 2)]),
    ("Duel Button", "Boxing duel", PEACH, "Textures/icon_boxing", [click(path("Games Window"), "BUTTON_OpenDuel")]),
]


# The stored best each game keeps, shown at its button's right (the duel keeps none).
BEST_KEYS = {"Game1 Button": "punchBestCoins", "Game2 Button": "BestScore"}


def best_badge(button_path, key):
    # Under the caption's line at the button's right, so a long caption keeps its room.
    badge = label("Best", rect([0, 0], [1, 0], [134, 6], [-30, 58]), "", 34, align="MiddleRight", color=GOLD)
    badge["behaviours"].append({"type": "BestScoreBadge", "label": button_path + "/Best:Text", "key": key})
    return badge


def games_window():
    me = path("Games Window")
    buttons = [button(name, top(-200 - i * 220, 190), colour, caption, calls, size=56, icon=icon)
               for i, (name, caption, colour, icon, calls) in enumerate(GAMES)]
    for b in buttons:
        if b["name"] in BEST_KEYS:
            b["children"].append(best_badge(me + "/Panel/" + b["name"], BEST_KEYS[b["name"]]))
    return window("Games Window", {"type": "WindowGames", "openSound": True},
                  panel(900, 920, "Games", LILAC, buttons, [click(MENU, "Open"), click(me, "Close")]))


def coin_pill(name, r, label_path_name):
    return {"name": name, "behaviours": [
        r, {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": NAVY, "raycastTarget": False}],
        "children": [
            {"name": "Coin Icon", "behaviours": [
                rect([0, 0.5], [0, 0.5], [20, -60], [140, 60]),
                {"type": "Image", "sprite": "Textures/icon_coin", "preserveAspect": True, "raycastTarget": False}]},
            label(label_path_name, rect([0, 0], [1, 1], [150, 8], [-30, 0]), "0", 72, align="MiddleLeft",
                  wrap=False),
        ]}


def coin_shop_window():
    me = path("Coin Shop Window")
    return window("Coin Shop Window", {
        "type": "WindowCoinShop", "openSound": True,
        "coinsCount": me + "/Panel/Balance/Coins Text:Text"},
        panel(900, 1180, "Coins", GOLD, [
            body("Balance Label", top(-190, 70), "Your coins", 48),
            coin_pill("Balance", rect([0.5, 1], [0.5, 1], [-260, -420], [260, -270]), "Coins Text"),
            {"name": "Offer", "behaviours": [
                top(-470, 330, 60, -60),
                {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": "#FFE7B0",
                 "raycastTarget": False}],
             "children": [
                 {"name": "Gift", "behaviours": [
                     rect([0, 0.5], [0, 0.5], [40, -110], [260, 110]),
                     {"type": "Image", "sprite": "Textures/icon_gift", "preserveAspect": True,
                      "raycastTarget": False}]},
                 body("Offer Text", rect([0, 0], [1, 1], [280, 30], [-40, -30]),
                      "Watch a short advert and get 200 coins", 48, NAVY, "MiddleLeft"),
             ]},
            body("Codes Hint", top(-830, 70), "Promo codes: type them in Settings", 44, NAVY),
            button("Free Coins Button", rect([0.5, 0], [0.5, 0], [-330, 60], [330, 240]), GREEN, "Free coins",
                   [click(path("Ads Window"), "Open")], size=56, icon="Textures/icon_ad"),
        ], [click(me, "_BackToGameplay_")]))


def ads_window():
    me = path("Ads Window")
    disabled = button("Watch Disabled", rect([0.5, 0], [0.5, 0], [-330, 60], [330, 240]), GREY, "No advert yet",
                      [], size=52, icon="Textures/icon_lock")
    for beh in disabled["behaviours"]:
        if beh["type"] == "Button":
            beh["interactable"] = False
            beh["onClick"] = []
    return window("Ads Window", {
        "type": "WindowAds", "openSound": True,
        "buttonEnable": me + "/Panel/Watch", "buttonDisabled": me + "/Panel/Watch Disabled"},
        panel(900, 900, "Free coins", RED, [
            {"name": "Coin", "behaviours": [
                rect([0.5, 1], [0.5, 1], [-130, -450], [130, -190]),
                {"type": "Image", "sprite": "Textures/icon_coin", "preserveAspect": True, "raycastTarget": False}]},
            label("Reward", rect([0, 1], [1, 1], [60, -560], [-60, -460]), "+200", 80, color=GOLD),
            body("Offer Text", top(-570, 100), "Watch a short advert for 200 coins!", 48),
            button("Watch", rect([0.5, 0], [0.5, 0], [-330, 60], [330, 240]), GREEN, "Watch",
                   [click(me, "BUTTON_Watch")], size=60, icon="Textures/icon_play"),
            disabled,
        ], [click(me, "BUTTON_Close")]))


def codes():
    infos = [{"code": code, "event": [click("Codes", op)]} for code, op in CODES]
    return {"name": "Codes", "behaviours": [{"type": "CodesController", "codeInfos": infos,
                                             "codeText": path("Settings Window", "Panel", "Promo Hint") + ":Text"}]}


def rate_timer():
    return {"name": "Rate Timer", "behaviours": [{"type": "RateTimer", "secondsToLikeQuestion": 300}]}


def scene():
    canvas = {"name": CANVAS, "behaviours": [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 9}],
        "children": [settings_window(), games_window(), coin_shop_window(), ads_window()]}
    return {"objects": [canvas, codes(), rate_timer()]}


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "MenuWindows.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
