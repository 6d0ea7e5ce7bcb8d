#!/usr/bin/env python3
"""Writes the shop: Shop.json (the clothes and decor catalogues, the decor pieces in the room and
the two shop windows), the decor prefabs in assets/prefabs/shop/ and the shop materials in
assets/materials/shop/. The clothes themselves hang on the character's rig
(assets/prefabs/shop/clothes.py, written into the character prefab by its generator). Run it from
anywhere after a change; the JSON is checked in so the game needs no Python.

The shop windows leave the middle of the screen free: the product is shown live on the character
or in the room, between two arrows. The top bar holds the way back, the title and the balance; the
bottom holds the row of category tabs and the product panel with its one action button."""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ASSETS, "prefabs", "shop"))
import clothes  # noqa: E402

sys.path.insert(0, HERE)
# The windows' shared look: palette, sprites and rectangles.
from generate_windows import BLUE, BUTTON, CREAM, GOLD, GREEN, LILAC, NAVY, PANEL, RED, fill, rect  # noqa: E402

GREY = "#8E9AB0"
CANVAS = "Shop Canvas"
DECOR_ROOT = "Shop Decor"
MAT = "materials/shop/"

# ---- decor --------------------------------------------------------------------------------------

DECOR_MATERIALS = {
    "wall_stripes": {"texture": "Textures/wall_stripes", "mainTextureScale": [5, 5]},
    "wall_stripes_side": {"texture": "Textures/wall_stripes", "mainTextureScale": [8, 5]},
    "wall_dots": {"texture": "Textures/wall_dots", "mainTextureScale": [5, 5]},
    "wall_dots_side": {"texture": "Textures/wall_dots", "mainTextureScale": [8, 5]},
    "wall_night": {"texture": "Textures/wall_sky", "color": "#6F7FD8", "mainTextureScale": [1, 1]},
    "wall_night_side": {"texture": "Textures/wall_sky", "color": "#6F7FD8", "mainTextureScale": [1.6, 1]},
    "floor_mint": {"texture": "Textures/floor_tile_mint", "mainTextureScale": [5, 8]},
    "floor_cream": {"texture": "Textures/floor_tile_cream", "mainTextureScale": [5, 8]},
    "floor_cherry": {"texture": "Textures/floor_wood_b", "color": "#B8705A", "mainTextureScale": [5, 8]},
    "pink_paint": {"color": "#FF9FC0"}, "wood_walnut": {"color": "#8A5A3C"}, "wood_oak": {"color": "#D9A66B"},
    "marble": {"color": "#F4F1EC"}, "brass": {"color": "#D9A93C"},
    "glass": {"color": [0.75, 0.9, 1.0, 0.35], "transparent": True}, "water": {"color": [0.3, 0.62, 1.0, 0.7], "transparent": True},
    "fish": {"color": "#FF8A3C"}, "bulb_warm": {"color": "#FFE08A", "emission": [1.0, 0.85, 0.4, 1.0]},
    "bulb_pink": {"color": "#FFB3D1", "emission": [1.0, 0.55, 0.75, 1.0]},
    "bulb_mint": {"color": "#B5F5DA", "emission": [0.5, 1.0, 0.8, 1.0]}, "balloon_red": {"color": "#F24D5E"},
    "balloon_yellow": {"color": "#FFD23F"}, "balloon_blue": {"color": "#4FA8F7"}, "string": {"color": "#F7F1E8"},
    "rocket_white": {"color": "#F3F5FA"}, "rocket_red": {"color": "#E5484D"}, "flame": {"color": "#FFB23F", "emission": [1.0, 0.6, 0.2, 1.0]},
    "clock_face": {"color": "#FFFDF5"}, "clock_rim": {"color": "#2F7DE1"}, "clock_hand": {"color": "#1E2A44"},
    "flag_pink": {"color": "#FF8FB8"}, "flag_mint": {"color": "#7FD8B2"}, "flag_gold": {"color": "#FFC83D"},
}


def mesh_part(name, shape, material, position, scale, rotation=None, shadow=False):
    m = {"type": "MeshRenderer", "mesh": shape, "materials": [MAT + material]}
    if shadow:
        m["castShadow"] = True
    o = {"name": name, "position": list(position), "scale": scale, "behaviours": [m]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


def wall_cover(name, material):
    """Papers the back wall and both side walls, just in front of them."""
    return {"name": name, "active": False, "children": [
        mesh_part("Back", "Quad", material, (0, 2.5, 2.597), [5.1, 5, 1]),
        mesh_part("Left", "Quad", material + "_side", (-2.497, 2.5, -1.4), [8.2, 5, 1], (0, -90, 0)),
        mesh_part("Right", "Quad", material + "_side", (2.497, 2.5, -1.4), [8.2, 5, 1], (0, 90, 0))]}


def floor_cover(name, material):
    return {"name": name, "active": False, "children": [
        mesh_part("Boards", "Quad", material, (0, 0.103, -1.4), [5, 8, 1], (90, 0, 0))]}


# Every table's top is at the room table's height (0.755), under the lamp that stands on it.
TABLE_AT = (1.05, 0, 1.05)

DECOR_PREFABS = {
    "PinkTable": [
        mesh_part("Block", "RoundedBox", "pink_paint", (0, 0.43, 0), [0.8, 0.65, 0.8], shadow=True),
        mesh_part("Top", "RoundedBox", "marble", (0, 0.735, 0), [0.84, 0.04, 0.84])],
    "Desk": [
        mesh_part("Top", "RoundedBox", "wood_oak", (0, 0.73, 0), [1.0, 0.05, 0.82], shadow=True),
        mesh_part("Drawer", "RoundedBox", "wood_walnut", (0.18, 0.64, -0.05), [0.5, 0.12, 0.66]),
        mesh_part("Knob", "Sphere", "brass", (0.18, 0.64, -0.39), 0.04)] + [
        mesh_part("Leg %d" % i, "Cube", "wood_walnut", (x, 0.36, z), [0.06, 0.7, 0.06])
        for i, (x, z) in enumerate(((-0.44, -0.35), (0.44, -0.35), (-0.44, 0.35), (0.44, 0.35)))],
    "MarbleTable": [
        mesh_part("Top", "Cylinder", "marble", (0, 0.73, 0), [1.02, 0.025, 1.02], shadow=True),
        mesh_part("Rim", "Torus", "brass", (0, 0.73, 0), [1.03, 0.06, 1.03]),
        mesh_part("Stem", "Cylinder", "brass", (0, 0.42, 0), [0.1, 0.3, 0.1]),
        mesh_part("Base", "Cylinder", "marble", (0, 0.13, 0), [0.5, 0.03, 0.5])],
    "FishBowl": [
        mesh_part("Water", "Sphere", "water", (0, 0.1, 0), [0.2, 0.17, 0.2]),
        mesh_part("Fish", "Sphere", "fish", (0.02, 0.1, -0.02), [0.08, 0.05, 0.04], (0, 30, 0)),
        mesh_part("Tail", "Cone", "fish", (-0.03, 0.1, 0.01), [0.04, 0.05, 0.02], (0, 30, 90)),
        mesh_part("Glass", "Sphere", "glass", (0, 0.12, 0), [0.24, 0.22, 0.24])],
    # Along the curtain rod of the window, warm bulbs on a sagging wire.
    "FairyLights": [
        mesh_part("Wire", "Cylinder", "string", (0, 0, 0), [0.012, 0.78, 0.012], (0, 0, 90))] + [
        mesh_part("Bulb %d" % i, "Sphere", ("bulb_warm", "bulb_pink", "bulb_mint")[i % 3],
                  (round(-0.72 + i * 0.12, 3), round(-0.06 * (1 - ((i - 6) / 6.0) ** 2), 3), 0), 0.075)
        for i in range(13)],
    "Balloons": [
        mesh_part("Weight", "RoundedBox", "brass", (0, 0.05, 0), [0.12, 0.1, 0.12])] + [
        mesh_part("String %d" % i, "Cylinder", "string", (x / 2, 0.05 + h / 2, 0), [0.01, h / 2, 0.01], (0, 0, -x * 12))
        for i, (x, h) in enumerate(((-0.14, 1.45), (0.0, 1.7), (0.14, 1.5)))] + [
        mesh_part("Balloon %d" % i, "Sphere", m, (x, 0.05 + h + 0.14, 0), [0.28, 0.34, 0.28], shadow=True)
        for i, (x, h, m) in enumerate(((-0.16, 1.45, "balloon_red"), (0.0, 1.7, "balloon_yellow"),
                                       (0.16, 1.5, "balloon_blue")))],
    "Rocket": [
        mesh_part("Body", "Capsule", "rocket_white", (0, 0.55, 0), [0.26, 0.32, 0.26], shadow=True),
        mesh_part("Nose", "Cone", "rocket_red", (0, 1.0, 0), [0.25, 0.28, 0.25]),
        mesh_part("Window", "Sphere", "clock_rim", (0, 0.66, -0.12), [0.1, 0.1, 0.04])] + [
        mesh_part("Fin %d" % i, "RoundedBox", "rocket_red", (x, 0.3, z), [sx, 0.26, sz])
        for i, (x, z, sx, sz) in enumerate(((0.15, 0, 0.1, 0.04), (-0.15, 0, 0.1, 0.04), (0, 0.15, 0.04, 0.1)))] + [
        mesh_part("Flame", "Cone", "flame", (0, 0.14, 0), [0.14, 0.16, 0.14], (180, 0, 0))],
    "WallClock": [
        mesh_part("Rim", "Cylinder", "clock_rim", (0, 0, 0), [0.56, 0.03, 0.56], (90, 0, 0)),
        mesh_part("Face", "Cylinder", "clock_face", (0, 0, -0.02), [0.48, 0.02, 0.48], (90, 0, 0)),
        mesh_part("Hour", "Cube", "clock_hand", (0.05, 0.04, -0.045), [0.03, 0.13, 0.01], (0, 0, -50)),
        mesh_part("Minute", "Cube", "clock_hand", (0, 0.08, -0.05), [0.02, 0.18, 0.01], (0, 0, 10)),
        mesh_part("Pin", "Sphere", "clock_rim", (0, 0, -0.055), 0.04)],
    "Garland": [
        mesh_part("Cord", "Cylinder", "string", (0, 0.08, 0), [0.01, 1.55, 0.01], (0, 0, 90))] + [
        mesh_part("Flag %d" % i, "Cone", ("flag_pink", "flag_mint", "flag_gold")[i % 3],
                  (round(-1.4 + i * 0.35, 3), -0.05, 0), [0.22, 0.26, 0.02], (0, 0, 180))
        for i in range(9)],
}


def prefab_copy(name, prefab, position, scale=None):
    o = {"prefab": "prefabs/shop/" + prefab, "name": name, "position": list(position), "active": False}
    if scale is not None:
        o["scale"] = scale
    return o


def decor_objects():
    return [
        wall_cover("Mint Stripes", "wall_stripes"),
        wall_cover("Sky Dots", "wall_dots"),
        wall_cover("Starry Night", "wall_night"),
        # Wall items hang where the room's controls leave the wall in view, on a 1080 x 1920 screen
        # too: the top of the wall is under the coin counter and the music bar.
        prefab_copy("Wall Clock", "WallClock", (0.3, 2.68, 2.4), 0.55),
        prefab_copy("Garland", "Garland", (-0.55, 2.5, 2.45), 0.75),
        floor_cover("Mint Tiles", "floor_mint"),
        floor_cover("Cream Tiles", "floor_cream"),
        floor_cover("Cherry Boards", "floor_cherry"),
        prefab_copy("Pink Table", "PinkTable", TABLE_AT),
        prefab_copy("Desk", "Desk", TABLE_AT),
        prefab_copy("Marble Table", "MarbleTable", TABLE_AT),
        prefab_copy("Fish Bowl", "FishBowl", (0.88, 0.755, 0.74), 1.5),
        prefab_copy("Fairy Lights", "FairyLights", (-0.55, 3.33, 2.44)),
        prefab_copy("Balloons", "Balloons", (1.42, 0.1, 1.7)),
        # A toy on the window sill, between the button stand and the character.
        prefab_copy("Rocket", "Rocket", (-0.68, 1.785, 2.5), 0.45),
    ]


def product(name, category, pid, price, scene_object, icon, tint, standard=False, exclusive=False, variable=False):
    return {"name": name, "category": category, "id": pid, "price": price, "isStandard": standard,
            "isExclusive": exclusive, "isVariable": variable, "sceneObject": scene_object,
            "icon": "Textures/" + icon, "iconColor": tint}


def decor_products():
    d = DECOR_ROOT + "/"
    return [
        # The bare room is the standard of each kind: its own wall and boards need no cover.
        product("Peach Wall", "Wall", "wall.peach", 0, None, "shop_wall_plain", "#FFC9A8", standard=True, variable=True),
        product("Mint Stripes", "Wall", "wall.stripes", 120, d + "Mint Stripes", "shop_wall_stripes", "#9ED8C6",
                variable=True),
        product("Sky Dots", "Wall", "wall.dots", 300, d + "Sky Dots", "shop_wallpaper", "#9CCBF5", variable=True),
        product("Starry Night", "Wall", "wall.night", 650, d + "Starry Night", "shop_wall_stars", "#FFFFFF",
                variable=True),
        product("Wall Clock", "Wall", "wall.clock", 150, d + "Wall Clock", "shop_clock", "#2F7DE1"),
        product("Party Garland", "Wall", "wall.garland", 90, d + "Garland", "shop_garland", "#FF8FB8"),
        product("Oak Boards", "Floor", "floor.oak", 0, None, "shop_boards", "#E2AE74", standard=True, variable=True),
        product("Mint Tiles", "Floor", "floor.mint", 250, d + "Mint Tiles", "shop_tiles", "#6CCBA5", variable=True),
        product("Cream Tiles", "Floor", "floor.cream", 400, d + "Cream Tiles", "shop_tiles", "#FFE9C4", variable=True),
        product("Cherry Boards", "Floor", "floor.cherry", 800, d + "Cherry Boards", "shop_boards", "#B8705A",
                variable=True),
        product("Cosy Rug", "Floor", "floor.rug", 0, "Room/Rug", "shop_rug", "#FF9F7A", standard=True),
        product("Round Table", "Table", "table.round", 0, "Room/Table", "shop_table", "#E2AE74", standard=True,
                variable=True),
        product("Pink Table", "Table", "table.pink", 150, d + "Pink Table", "shop_table_block", "#FF9FC0", variable=True),
        product("Writing Desk", "Table", "table.desk", 350, d + "Desk", "shop_table", "#D9A66B", variable=True),
        product("Marble Table", "Table", "table.marble", 700, d + "Marble Table", "shop_table", "#F4F1EC",
                variable=True),
        product("Fish Bowl", "Table", "table.fishbowl", 280, d + "Fish Bowl", "shop_fishbowl", "#FF8A3C"),
        product("Potted Plant", "OtherDecor", "other.plant", 0, "Room/Plant", "shop_plant", "#6CC46F", standard=True),
        product("Fairy Lights", "OtherDecor", "other.lights", 200, d + "Fairy Lights", "shop_lights", "#FFE08A"),
        product("Balloons", "OtherDecor", "other.balloons", 350, d + "Balloons", "shop_balloons", "#FFD23F"),
        product("Toy Rocket", "OtherDecor", "other.rocket", 900, d + "Rocket", "shop_rocket", "#E5484D"),
    ]


def clothes_products():
    return [product(p.name, p.category, p.id, p.price, "Character/" + p.path, p.icon, p.tint, standard=p.standard,
                    exclusive=p.exclusive, variable=p.variable) for p in clothes.all_pieces()]


# ---- windows ------------------------------------------------------------------------------------

def text(value, size, align="MiddleCenter", color="#FFFFFF", outline=True, bold=True):
    t = {"type": "Text", "text": value, "fontSize": size, "bold": bold, "alignment": align, "color": color,
         "wrap": False, "raycastTarget": False}
    if outline:
        t.update({"outline": True, "outlineWidth": 4})
    return t


def label(name, r, value, size, **kw):
    return {"name": name, "behaviours": [r, text(value, size, **kw)]}


def image(name, r, sprite, color="#FFFFFF", sliced=False, raycast=False, preserve=True):
    i = {"type": "Image", "sprite": sprite, "color": color, "raycastTarget": raycast}
    if sliced:
        i["fields"] = {"type": "Sliced"}
    elif sprite:
        i["preserveAspect"] = preserve
    return {"name": name, "behaviours": [r, i]}


def call(target, method, *args):
    return {"target": target, "method": method, "args": list(args)}


def action_button(name, r, colour, caption, calls, icon=None, active=True):
    """The panel's action buttons; one without calls is a marker that only shows the state."""
    kids = []
    if icon:
        kids.append(image("Icon", rect([0, 0.5], [0, 0.5], [26, -50], [126, 50]), icon))
        kids.append(label("Caption", rect([0, 0], [1, 1], [120, 8], [-16, 0]), caption, 58))
    else:
        kids.append(label("Caption", rect([0, 0], [1, 1], [16, 8], [-16, 0]), caption, 58))
    behaviours = [r, {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": colour}]
    if calls:
        behaviours.append({"type": "Button", "onClick": calls})
    o = {"name": name, "behaviours": behaviours, "children": kids}
    if not active:
        o["active"] = False
    return o


def round_button(name, r, colour, icon, calls, flip=False):
    icon_node = image("Icon", rect([0.2, 0.2], [0.8, 0.8], [0, 0], [0, 0]), icon)
    if flip:
        icon_node["scale"] = [-1, 1, 1]
    return {"name": name, "behaviours": [
        r, {"type": "Image", "sprite": "Textures/ui_round", "preserveAspect": True, "color": colour},
        {"type": "Button", "onClick": calls}], "children": [icon_node]}


TABS_CLOTHES = [("Outfit", "Looks", "shop_outfit"), ("Head", "Hats", "shop_hat"), ("Glasses", "Specs", "shop_glasses"),
                ("Neck", "Neck", "shop_bowtie"), ("Shirt", "Tops", "shop_shirt"), ("Legs", "Pants", "shop_shorts"),
                ("Foot", "Shoes", "shop_shoe")]
TABS_DECOR = [("Wall", "Walls", "shop_wallpaper"), ("Floor", "Floors", "shop_boards"), ("Table", "Tables", "shop_table"),
              ("OtherDecor", "Things", "shop_plant")]

TAB_ROW_BOTTOM = 482   # canvas units above the screen's bottom
TAB_HEIGHT = 170
TAB_GAP = 1
TABS_PER_ROW = 7       # every tab in one row, so the shop's preview keeps the whole character
# Thin borders (a quarter of the button picture's), so a seventh of the screen's width is a face of
# 143 units across, over the 140 a thumb needs.
TAB_BORDER_SCALE = 4
PANEL_TOP = 460


def tab_rows(tabs):
    return (len(tabs) + TABS_PER_ROW - 1) // TABS_PER_ROW


def tabs_height(tabs):
    rows = tab_rows(tabs)
    return rows * TAB_HEIGHT + (rows - 1) * TAB_GAP


def tab_row(me, tabs):
    """The category tabs of the window at path `me`, in rows of four from the top."""
    row_count = tab_rows(tabs)
    row = []
    for i, (category, caption, icon) in enumerate(tabs):
        line, col = i // TABS_PER_ROW, i % TABS_PER_ROW
        in_line = min(TABS_PER_ROW, len(tabs) - line * TABS_PER_ROW)
        width = (1080 - 24 - TAB_GAP * (in_line - 1)) / in_line
        x0 = 12 + col * (width + TAB_GAP)
        y0 = (row_count - 1 - line) * (TAB_HEIGHT + TAB_GAP)
        path = me + "/Panel/Bottom/Tabs/" + category
        row.append({"name": category, "behaviours": [
            rect([0, 0], [0, 0], [round(x0), y0], [round(x0 + width), y0 + TAB_HEIGHT]),
            {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced", "pixelsPerUnitMultiplier": TAB_BORDER_SCALE},
             "color": NAVY},
            {"type": "Button", "onClick": [call(path + ":CategoryButton", "btn_ChangeCategory")]},
            {"type": "CategoryButton", "category": category, "shop": me, "myText": path + "/Caption:Text",
             "selectedLine": path + "/Selected"}], "children": [
            image("Icon", rect([0.5, 1], [0.5, 1], [-44, -98], [44, -14]), "Textures/" + icon),
            label("Caption", rect([0, 0], [1, 0], [2, 18], [-2, 72]), caption, 48 if width > 200 else 40, color=BLUE,
                  outline=False),
            image("Selected", rect([0.12, 0], [0.88, 0], [0, -16], [0, -4]), None, color=GOLD)]})
    return {"name": "Tabs", "behaviours": [
        rect([0, 0], [1, 0], [0, TAB_ROW_BOTTOM], [0, TAB_ROW_BOTTOM + tabs_height(tabs)])], "children": row}


def product_panel(me):
    p = me + "/Panel/Bottom/Product Panel"
    bar = rect([0.36, 0], [1, 0], [0, 30], [-36, 210])
    return {"name": "Product Panel", "behaviours": [
        rect([0, 0], [1, 0], [24, 24], [-24, PANEL_TOP]),
        {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": CREAM, "raycastTarget": True},
        {"type": "ShopPanel", "productNameText": p + "/Name:Text", "productPriceText": p + "/Price/Amount:Text",
         "buyButton": p + "/Buy", "applyButton": p + "/Apply", "appliedButton": p + "/Applied",
         "unapplyButton": p + "/Unapply", "exclusiveButton": p + "/Exclusive",
         "productIcon": p + "/Icon Frame/Icon:Image", "priceGroup": p + "/Price"}], "children": [
        {"name": "Icon Frame", "behaviours": [
            rect([0, 0.5], [0, 0.5], [36, -166], [368, 166]),
            {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": "#E9DDCB", "raycastTarget": False}],
         "children": [image("Icon", rect([0, 0], [1, 1], [30, 30], [-30, -30]), "Textures/shop_outfit")]},
        label("Name", rect([0.36, 1], [1, 1], [0, -140], [-36, -36]), "", 66, align="MiddleLeft", color=NAVY,
              outline=False),
        {"name": "Price", "behaviours": [rect([0.36, 1], [1, 1], [0, -236], [-36, -140])], "children": [
            image("Coin", rect([0, 0.5], [0, 0.5], [0, -44], [88, 44]), "Textures/icon_coin"),
            label("Amount", rect([0, 0], [1, 1], [116, 0], [0, 0]), "", 72, align="MiddleLeft", color="#E39A1E",
                  outline=False)]},
        action_button("Buy", bar, GREEN, "Buy", [call(me, "btn_Buy")], icon="Textures/icon_coin"),
        action_button("Apply", bar, BLUE, "Apply", [call(me, "btn_Apply")], active=False),
        action_button("Applied", bar, GREY, "Applied", [], icon="Textures/icon_check", active=False),
        action_button("Unapply", bar, RED, "Remove", [call(me, "btn_Unapply")], active=False),
        action_button("Exclusive", bar, LILAC, "Exclusive", [], icon="Textures/icon_lock", active=False),
    ]}


def top_bar(me, title):
    return {"name": "Top Bar", "behaviours": [
        rect([0, 1], [1, 1], [0, -250], [0, 0]),
        {"type": "Image", "color": NAVY, "raycastTarget": True}], "children": [
        round_button("Back", rect([0, 0], [0, 0], [36, 30], [206, 200]), RED, "Textures/icon_back",
                     [call(me, "btn_BackToGameplay_")]),
        label("Title", rect([0, 0], [1, 0], [230, 30], [-400, 200]), title, 80, align="MiddleLeft"),
        {"name": "Coins", "behaviours": [
            rect([1, 0], [1, 0], [-390, 48], [-36, 182]),
            {"type": "Image", "sprite": BUTTON, "fields": {"type": "Sliced"}, "color": [0, 0, 0, 0.35],
             "raycastTarget": False}], "children": [
            image("Coin Icon", rect([0, 0.5], [0, 0.5], [10, -56], [122, 56]), "Textures/icon_coin"),
            label("Coins Text", rect([0, 0], [1, 1], [130, 4], [-16, 0]), "0", 72, align="MiddleLeft")]}]}


def bottom_sheet(tabs):
    # Behind the tabs and the panel, so the room's deck does not show between them.
    return {"name": "Bottom Sheet", "behaviours": [
        rect([0, 0], [1, 0], [0, 0], [0, TAB_ROW_BOTTOM + tabs_height(tabs) + 16]),
        {"type": "Image", "sprite": PANEL, "fields": {"type": "Sliced"}, "color": NAVY, "raycastTarget": True}]}


def arrows(me):
    # Big enough for a thumb, level with the character's chest, above the tabs even when an advert
    # banner lifts them.
    return [round_button("Previous", rect([0, 0.5], [0, 0.5], [24, -60], [204, 120]), BLUE, "Textures/icon_back",
                         [call(me, "btn_ChangeProduct", -1)]),
            round_button("Next", rect([1, 0.5], [1, 0.5], [-204, -60], [-24, 120]), BLUE, "Textures/icon_back",
                         [call(me, "btn_ChangeProduct", 1)], flip=True)]


def shop_window(name, behaviour_type, title, tabs, hidden=()):
    me = CANVAS + "/" + name
    return {"name": name, "active": False, "behaviours": [
        fill(),
        {"type": behaviour_type, "openSound": True, "popup": me + "/Panel",
         "categoryButtons": [me + "/Panel/Bottom/Tabs/" + t[0] + ":CategoryButton" for t in tabs],
         "shopPanel": me + "/Panel/Bottom/Product Panel:ShopPanel",
         "coinsText": me + "/Panel/Top Bar/Coins/Coins Text:Text", "bottomArea": me + "/Panel/Bottom:RectTransform",
         "roomInterface": ["Canvas/Safe Area/UI Panel", "Modes Canvas", *hidden]}],
        "children": [
            # Clear, but it takes the touches: the room stays still while the player shops.
            {"name": "Blocker", "behaviours": [fill(), {"type": "Image", "color": [0, 0, 0, 0]}]},
            {"name": "Panel", "behaviours": [fill()], "children": [
                top_bar(me, title)] + arrows(me) + [
                # Lifted as a whole above the advert banner while it shows.
                {"name": "Bottom", "behaviours": [fill()],
                 "children": [bottom_sheet(tabs), tab_row(me, tabs), product_panel(me)]}]}]}


def scene():
    catalogues = {"name": "Shop Catalogues", "children": [
        {"name": "Clothes", "behaviours": [{"type": "ClothesController", "products": clothes_products()}]},
        {"name": "Decor", "behaviours": [{"type": "DecorController", "products": decor_products()}]}]}
    canvas = {"name": CANVAS, "behaviours": [
        # Under the message windows (sorting order 10), so "Have no coins" shows over the shop.
        {"type": "Canvas", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0, "sortingOrder": 9}],
        # The room's 3D button stands would sit under the arrows: gone while the clothes shop is open,
        # as the decor shop takes them away.
        "children": [shop_window("Clothes Shop", "WindowShopClothes", "Clothes", TABS_CLOTHES,
                                 hidden=["Room/Main Buttons", "Mode Buttons"]),
                     shop_window("Decor Shop", "WindowShopDecor", "Decor", TABS_DECOR)]}
    return {"objects": [catalogues, {"name": DECOR_ROOT, "children": decor_objects()}, canvas]}


def write(path, data, indent=1):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=indent)
        f.write("\n")


def main():
    for name, fields in {**clothes.MATERIALS, **DECOR_MATERIALS}.items():
        write(os.path.join(ASSETS, "materials", "shop", name + ".json"), fields, indent=None)
    for name, parts in DECOR_PREFABS.items():
        write(os.path.join(ASSETS, "prefabs", "shop", name + ".json"), {"objects": [{"name": name, "children": parts}]})
    write(os.path.join(HERE, "Shop.json"), scene())


if __name__ == "__main__":
    main()
