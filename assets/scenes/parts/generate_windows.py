#!/usr/bin/env python3
"""Writes Windows.json: the canvas of the main scene's pop-up windows (the gameplay menu, the
message box and the question dialog). Run it from anywhere after changing the layout; the JSON is
checked in so the game needs no Python.

Layout follows the reference screen of 1080 x 1920 canvas units: rounded panels with a coloured
title bar, a close control at the top, the main action at the bottom, a dimmed backdrop behind."""
import json
import os

NAVY = "#1E2A44"
GOLD = "#FFC83D"
GREEN = "#3DBE6B"
RED = "#E5484D"
BLUE = "#4BA3F5"
CREAM = "#FFF6E8"
LILAC = "#9B7BE0"
PEACH = "#FF9F7A"
PINK = "#F25FAE"

PANEL = {"texture": "Textures/ui_panel", "border": [64, 64, 64, 64]}
BUTTON = {"texture": "Textures/ui_button", "border": [60, 68, 60, 56]}
CANVAS = "Windows Canvas"


def rect(amin, amax, omin, omax):
    return {"type": "RectTransform", "anchorMin": amin, "anchorMax": amax, "offsetMin": omin, "offsetMax": omax}


def fill():
    return rect([0, 0], [1, 1], [0, 0], [0, 0])


def centred(w, h, x=0, y=0):
    return rect([0.5, 0.5], [0.5, 0.5], [x - w / 2, y - h / 2], [x + w / 2, y + h / 2])


def text(value, size, bold=True, align="MiddleCenter", color="#FFFFFF", outline=True, wrap=True):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align, "color": color,
         "wrap": wrap, "raycastTarget": False}
    if outline:
        t.update({"outline": True, "outlineWidth": 4})
    return t


def label(name, r, value, size, **kw):
    return {"name": name, "behaviours": [r, text(value, size, **kw)]}


def click(target, method, *args):
    return {"target": target, "method": method, "args": list(args)}


def sound_click():
    return click("SoundManager", "Click")


def button(name, r, colour, caption, calls, size=60, icon=None):
    """A sliced push button with a caption (and an icon at its left when given)."""
    children = []
    if icon:
        children.append({"name": "Icon", "behaviours": [
            rect([0, 0.5], [0, 0.5], [22, -54], [126, 54]),
            {"type": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]})
        children.append(label("Caption", rect([0, 0], [1, 1], [134, 8], [-14, 0]), caption, size, align="MiddleLeft"))
    else:
        children.append(label("Caption", rect([0, 0], [1, 1], [20, 8], [-20, 0]), caption, size))
    return {"name": name, "behaviours": [
        r,
        {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": colour},
        {"type": "Button", "onClick": [sound_click()] + calls}], "children": children}


def round_button(name, r, colour, icon, calls):
    return {"name": name, "behaviours": [
        r,
        {"type": "Image", "sprite": "Textures/ui_round", "preserveAspect": True, "color": colour},
        {"type": "Button", "onClick": [sound_click()] + calls}],
        "children": [{"name": "Icon", "behaviours": [
            rect([0.18, 0.2], [0.82, 0.84], [0, 0], [0, 0]),
            {"type": "Image", "sprite": icon, "preserveAspect": True, "raycastTarget": False}]}]}


def backdrop():
    # Catches every touch so nothing behind the window reacts while it is open.
    return {"name": "Backdrop", "behaviours": [fill(), {"type": "Image", "color": [0.118, 0.165, 0.267, 0.6]}]}


def panel(w, h, title, title_colour, children, close_calls=None, y=0):
    kids = [
        {"name": "Title Bar", "behaviours": [
            rect([0, 1], [1, 1], [36, -150], [-36, -36]),
            {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": title_colour,
             "raycastTarget": False}],
         "children": [label("Title", rect([0, 0], [1, 1], [30, 10], [-30, 0]), title, 66)]},
    ]
    if close_calls is not None:
        kids.append(round_button("Close", rect([1, 1], [1, 1], [-190, -196], [-14, -20]), RED,
                                 "Textures/icon_close", close_calls))
    return {"name": "Panel", "behaviours": [
        centred(w, h, 0, y),
        {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": CREAM}],
        "children": kids + children}


def window(name, behaviour, pnl):
    return {"name": name, "active": False, "behaviours": [fill(), behaviour], "children": [backdrop(), pnl]}


def path(*parts):
    return "/".join((CANVAS,) + parts)


def info_window():
    me = path("Info Window")
    return window("Info Window", {
        "type": "WindowInfo", "openSound": True,
        "infoText": me + "/Panel/Message:Text",
        "okText": me + "/Panel/OK/Caption:Text"},
        panel(900, 760, "Info", BLUE, [
            label("Message", rect([0, 0], [1, 1], [70, 270], [-70, -170]), "", 54, bold=False, color=NAVY,
                  outline=False),
            button("OK", rect([0.5, 0], [0.5, 0], [-230, 60], [230, 240]), GREEN, "Ok", [click(me, "btn_OK")]),
        ]))


def dialog_window():
    me = path("Dialog Window")
    return window("Dialog Window", {
        "type": "WindowDialog", "openSound": True,
        "yesBtn": me + "/Panel/YES", "noBtn": me + "/Panel/NO", "okBtn": me + "/Panel/OK",
        "dialogText": me + "/Panel/Message:Text",
        "yesText": me + "/Panel/YES/Caption:Text", "noText": me + "/Panel/NO/Caption:Text",
        "okText": me + "/Panel/OK/Caption:Text"},
        panel(900, 760, "Question", LILAC, [
            label("Message", rect([0, 0], [1, 1], [70, 270], [-70, -170]), "", 54, bold=False, color=NAVY,
                  outline=False),
            button("NO", rect([0.5, 0], [0.5, 0], [-400, 60], [-20, 240]), RED, "No", [click(me, "_NO_")]),
            button("YES", rect([0.5, 0], [0.5, 0], [20, 60], [400, 240]), GREEN, "Yes!", [click(me, "_YES_")]),
            button("OK", rect([0.5, 0], [0.5, 0], [-230, 60], [230, 240]), GREEN, "Ok", [click(me, "_OK_")]),
        ]))


MENU = path("Gameplay Menu")
MENU_WINDOWS = "Menu Windows Canvas"
MENU_ENTRIES = [
    # name, caption, colour, icon, calls
    ("Settings Button", "Settings", BLUE, "Textures/icon_settings", [click(MENU, "_OpenSettings_")]),
    ("Coins Button", "Coins", GOLD, "Textures/icon_coin", [click(MENU, "_OpenCoinsShop_")]),
    ("Clothes Button", "Clothes", PEACH, "Textures/icon_clothes", [click(MENU, "_OpenClothesShop_")]),
    ("Decor Button", "Decor", GREEN, "Textures/icon_decor", [click(MENU, "_OpenDecorShop_")]),
    ("Games Button", "Games", LILAC, "Textures/icon_games",
     [click(MENU_WINDOWS + "/Games Window", "Open"), click(MENU, "Close")]),
    ("Free Coins Button", "Free coins", RED, "Textures/icon_ad",
     [click(MENU_WINDOWS + "/Ads Window", "Open"), click(MENU, "Close")]),
    ("Moves Button", "Moves", PINK, "Textures/icon_dance",
     [click("Moves Canvas/Moves Window", "Open"), click(MENU, "Close")]),
]


def menu_window():
    me = MENU
    buttons = []
    rows = (len(MENU_ENTRIES) + 1) // 2
    for i, (name, caption, colour, icon, calls) in enumerate(MENU_ENTRIES):
        col, row = i % 2, i // 2
        alone = i == len(MENU_ENTRIES) - 1 and col == 0  # a last entry on its own sits in the middle
        x0 = 265 if alone else 60 + col * 410
        y1 = -190 - row * 250
        buttons.append(button(name, rect([0, 1], [0, 1], [x0, y1 - 220], [x0 + 390, y1]), colour, caption, calls,
                              size=48, icon=icon))
    return window("Gameplay Menu", {"type": "WindowGameplay"},
                  panel(940, 250 + rows * 250, "Menu", NAVY, buttons, close_calls=[click(me, "Close")]))


def scene():
    canvas = {"name": CANVAS, "behaviours": [
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 10}],
        # Windows sit at the canvas root, full screen, so their backdrop covers everything.
        "children": [menu_window(), info_window(), dialog_window()]}
    return {"objects": [canvas]}


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Windows.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump(scene(), f, ensure_ascii=False, indent=1)
        f.write("\n")
