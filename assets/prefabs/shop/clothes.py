"""The clothes the plush character can wear, and their materials. Imported by the character rig
generator (assets/anim/generate_character_anim.py), which hangs every piece on its bone, and by
the shop generator (assets/scenes/parts/generate_shop.py), which lists them in the catalogue.

Each piece starts switched off and carries a ClothElement with its product id, so any scene with a
copy of the character and a ClothCheck dresses it as saved. Pieces worn on two bones (shoes,
trouser legs) are one item plus a ClothPair that switches the other half with it.

Positions are in the bone's own space: the head sphere is centred at (0, 0.36, 0) with radius
0.4; the torso capsule at (0, 0.28, 0) with radii 0.32 x 0.26 and ends at y -0.06 and 0.62; a leg
capsule at (0, -0.15, 0), radius 0.11; the foot bone itself is scaled (0.22, 0.13, 0.3), so its
pieces are written in its unit sphere's space (radius 0.5)."""

import math

MAT = "materials/shop/"

# name -> material fields; written by the shop generator into assets/materials/shop/.
MATERIALS = {
    "fur_lilac": {"color": "#9D86D8"}, "skin_peach": {"color": "#F6CFAE"},
    "fur_mint": {"color": "#8FDCB8"}, "skin_cream": {"color": "#FFF1DA"},
    "fur_strawberry": {"color": "#F2607A"}, "skin_blush": {"color": "#FFD3DC"},
    "fur_midnight": {"color": "#3F4C8C"}, "skin_moon": {"color": "#E8E6FF"},
    "fur_scary": {"color": "#3A2E45"}, "skin_scary": {"color": "#B6D99A"},
    "fur_ua": {"color": "#1C63C9"}, "skin_ua": {"color": "#FFD43B"},
    "cloth_red": {"color": "#E5484D"}, "cloth_sky": {"color": "#5CB6F2"}, "cloth_navy": {"color": "#26325A"},
    "cloth_white": {"color": "#F7F7F2"}, "cloth_yellow": {"color": "#FFCC33"}, "cloth_pink": {"color": "#FF8FB8"},
    "cloth_denim": {"color": "#4C6FB0"}, "cloth_green": {"color": "#47B86B"}, "cloth_orange": {"color": "#FF9A3C"},
    "cloth_stripes": {"color": "#FFFFFF", "texture": "Textures/wall_stripes", "mainTextureScale": [3, 2]},
    "gold": {"color": "#F5C242"}, "lens_dark": {"color": "#1B1F2E"},
    "lens_pink": {"color": [1.0, 0.5, 0.69, 0.55], "transparent": True}, "rim_dark": {"color": "#232838"},
    "lens_clear": {"color": [0.8, 0.92, 1.0, 0.22], "transparent": True},
    "horn": {"color": "#F1E6D0"}, "ear_pink": {"color": "#FFB7CB"}, "flower_yellow": {"color": "#FFD43B"}, "flower_blue": {"color": "#2F7DE1"},
    "leaf_green": {"color": "#3E9E55"}, "rubber": {"color": "#F3F1EC"},
}

BODY_MESHES = ["Body/Torso/TorsoMesh", "Body/Torso/ArmL/ArmLMesh", "Body/Torso/ArmR/ArmRMesh",
               "Body/LegL/LegLMesh", "Body/LegR/LegRMesh", "Body/Torso/Head/EarL", "Body/Torso/Head/EarR"]
HAIR_MESHES = ["Body/Torso/Head/HeadMesh", "Body/Torso/ArmL/HandL", "Body/Torso/ArmR/HandR"]

HEAD = "Body/Torso/Head"
TORSO = "Body/Torso"
LEG = {"L": "Body/LegL", "R": "Body/LegR"}
ARM = {"L": "Body/Torso/ArmL", "R": "Body/Torso/ArmR"}
FOOT = {"L": "Body/LegL/FootL", "R": "Body/LegR/FootR"}


def ref(path, type_name=None):
    return "Character/" + path + (":" + type_name if type_name else "")


def part(name, shape, material, position, scale, rotation=None):
    o = {"name": name, "position": list(position), "scale": scale,
         "behaviours": [{"type": "MeshRenderer", "mesh": shape, "materials": [MAT + material]}]}
    if rotation:
        o["rotation"] = list(rotation)
    return o


class Piece:
    """One product worn on the character: its item hangs on `bone`; `pair` (optional) is the other
    half, a node hung on `pair_bone`."""

    def __init__(self, pid, name, category, price, bone, parts, standard=False, exclusive=False,
                 variable=True, icon="", tint="#FFFFFF", pair=None, behaviours=()):
        self.id, self.name, self.category, self.price = pid, name, category, price
        self.bone, self.parts, self.pair = bone, parts, pair
        self.standard, self.exclusive, self.variable = standard, exclusive, variable
        self.icon, self.tint, self.behaviours = icon, tint, list(behaviours)

    @property
    def item_name(self):
        return self.name

    @property
    def path(self):
        return self.bone + "/" + self.item_name

    def nodes(self):
        """(bone, node) pairs to hang on the rig."""
        behaviours = [{"type": "ClothElement", "id": self.id}] + self.behaviours
        out = []
        if self.pair:
            pair_bone, pair_parts = self.pair
            out.append((pair_bone, {"name": self.item_name + " Pair", "active": False, "children": pair_parts}))
            behaviours.append({"type": "ClothPair", "others": [ref(pair_bone + "/" + self.item_name + " Pair")]})
        out.insert(0, (self.bone, {"name": self.item_name, "active": False, "behaviours": behaviours,
                                   "children": self.parts}))
        return out


def outfit(pid, name, price, fur, skin, extras=(), **kw):
    changer = {"type": "OutfitChanger", "bodyMeshes": [ref(p, "MeshRenderer") for p in BODY_MESHES],
               "hairMeshes": [ref(p, "MeshRenderer") for p in HAIR_MESHES],
               "hairMaterial": MAT + skin, "bodyMaterial": MAT + fur}
    kw.setdefault("icon", "shop_outfit")
    return Piece(pid, name, "Outfit", price, HEAD, list(extras), tint=MATERIALS[fur]["color"], behaviours=[changer], **kw)


def horns():
    return [part("Horn L", "Cone", "horn", (0.17, 0.76, 0.02), [0.1, 0.2, 0.1], (0, 0, -24)),
            part("Horn R", "Cone", "horn", (-0.17, 0.76, 0.02), [0.1, 0.2, 0.1], (0, 0, 24))]


def bunny_ears():
    # Long ears rising from where the bear's round ears sit, wide enough at the foot to cover them.
    parts = []
    for side, x, tilt in (("L", 0.27, -6), ("R", -0.27, 6)):
        parts.append(part("Bunny Ear " + side, "Sphere", "fur_mint", (x, 0.87, 0.02), [0.3, 0.64, 0.16], (0, 0, tilt)))
        parts.append(part("Bunny Ear Inner " + side, "Sphere", "ear_pink", (x * 1.02, 0.9, -0.045), [0.15, 0.46, 0.04],
                          (0, 0, tilt)))
    return parts


def cat_ears():
    # Pointed ears over the bear's round ones, for the night cat.
    parts = []
    for side, x, tilt in (("L", 0.26, -18), ("R", -0.26, 18)):
        parts.append(part("Cat Ear " + side, "Cone", "fur_midnight", (x, 0.76, 0.02), [0.3, 0.36, 0.16], (0, 0, tilt)))
        parts.append(part("Cat Ear Inner " + side, "Cone", "ear_pink", (x * 0.98, 0.75, -0.055), [0.15, 0.22, 0.02],
                          (0, 0, tilt)))
    return parts


def calyx():
    # A strawberry's green star of leaves and its stalk on the crown of the head, seen from the front.
    parts = [part("Stalk", "Cylinder", "leaf_green", (0, 0.86, 0), [0.05, 0.07, 0.05], (0, 0, 8))]
    for i in range(5):
        a = 2 * math.pi * i / 5 + math.pi / 2
        x, z = round(0.14 * math.cos(a), 4), round(0.14 * math.sin(a), 4)
        # Each leaf points out from the stalk and droops over the head's curve.
        parts.append(part("Leaf %d" % i, "Sphere", "leaf_green", (x, 0.77, z), [0.3, 0.08, 0.15],
                          (0, round(-math.degrees(a), 1), -22)))
    return parts


def wreath():
    # Flowers in a ring on the crown of the head, yellow and blue in turn.
    flowers = []
    for i in range(10):
        a = 2 * math.pi * i / 10
        x, z = 0.25 * math.cos(a), 0.25 * math.sin(a)
        flowers.append(part("Flower %d" % i, "Sphere", "flower_yellow" if i % 2 == 0 else "flower_blue",
                            (round(x, 4), 0.68, round(z, 4)), 0.1))
    flowers.append(part("Ring", "Torus", "leaf_green", (0, 0.67, 0), [0.5, 0.2, 0.5]))
    return flowers


def outfits():
    return [
        outfit("outfit.plush", "Plush", 0, "fur_lilac", "skin_peach", standard=True),
        outfit("outfit.mint", "Mint Bunny", 150, "fur_mint", "skin_cream", extras=bunny_ears(), icon="shop_bunny"),
        outfit("outfit.strawberry", "Strawberry", 400, "fur_strawberry", "skin_blush",
               extras=calyx()),
        outfit("outfit.midnight", "Midnight", 1200, "fur_midnight", "skin_moon", extras=cat_ears(), icon="shop_cat"),
        outfit("outfit.scary", "Scary", 0, "fur_scary", "skin_scary", extras=horns(), exclusive=True),
        outfit("outfit.ua", "Ua", 0, "fur_ua", "skin_ua", extras=wreath(), exclusive=True),
    ]


def hats():
    # A hat's crown sits on the top of the head: an ellipsoid centred above the head's centre sinks
    # into the head below its widest line, so it reads as worn, not floating.
    cap = [part("Crown", "Sphere", "cloth_red", (0, 0.66, 0), [0.6, 0.34, 0.6]),
           part("Visor", "Cylinder", "cloth_red", (0, 0.6, -0.3), [0.36, 0.012, 0.3], (-8, 0, 0)),
           part("Button", "Sphere", "cloth_white", (0, 0.83, 0), 0.06)]
    party = [part("Cone", "Cone", "cloth_yellow", (0, 0.93, 0), [0.3, 0.36, 0.3]),
             part("Band", "Torus", "cloth_pink", (0, 0.77, 0), [0.32, 0.14, 0.32]),
             part("Pompom", "Sphere", "cloth_pink", (0, 1.12, 0), 0.09)]
    crown = [part("Ring", "Cylinder", "gold", (0, 0.8, 0), [0.32, 0.06, 0.32])]
    for i in range(5):
        a = 2 * math.pi * i / 5 - math.pi / 2
        x, z = round(0.15 * math.cos(a), 4), round(0.15 * math.sin(a), 4)
        crown.append(part("Spike %d" % i, "Cone", "gold", (x, 0.92, z), [0.09, 0.12, 0.09]))
        crown.append(part("Jewel %d" % i, "Sphere", "cloth_red", (round(x * 1.08, 4), 0.8, round(z * 1.08, 4)), 0.045))
    return [
        Piece("head.cap", "Red Cap", "Head", 60, HEAD, cap, icon="shop_cap"),
        Piece("head.party", "Party Hat", "Head", 120, HEAD, party, icon="shop_partyhat"),
        Piece("head.crown", "Royal Crown", "Head", 900, HEAD, crown, icon="shop_crown"),
    ]


def spectacles(rim, lens):
    # Thin rims face the camera (-z) a little in front of the eyes, so the eyes show through the
    # lenses; the arms sink into the head's sides.
    parts = []
    for side, x in (("L", 0.115), ("R", -0.115)):
        parts.append(part("Rim " + side, "Ring", rim, (x, 0.4, -0.43), [0.24, 0.4, 0.24], (90, 0, 0)))
        if lens:
            parts.append(part("Lens " + side, "Cylinder", lens, (x, 0.4, -0.432), [0.2, 0.004, 0.2], (90, 0, 0)))
        parts.append(part("Arm " + side, "Cube", rim, (x * 1.95, 0.41, -0.39), [0.018, 0.018, 0.09], (0, x * 120, 0)))
    parts.append(part("Bridge", "Cube", rim, (0, 0.41, -0.435), [0.06, 0.016, 0.016]))
    return parts


def glasses():
    return [
        Piece("glasses.round", "Round Glasses", "Glasses", 80, HEAD, spectacles("rim_dark", "lens_clear"),
              icon="shop_glasses_round"),
        Piece("glasses.sun", "Sunglasses", "Glasses", 250, HEAD, spectacles("rim_dark", "lens_dark"),
              icon="shop_sunglasses"),
        Piece("glasses.star", "Pink Shades", "Glasses", 400, HEAD, spectacles("gold", "lens_pink"),
              icon="shop_shades"),
    ]


def neckwear():
    bow = [part("Wing L", "Sphere", "cloth_red", (0.065, 0.55, -0.225), [0.12, 0.08, 0.05], (0, 0, 12)),
           part("Wing R", "Sphere", "cloth_red", (-0.065, 0.55, -0.225), [0.12, 0.08, 0.05], (0, 0, -12)),
           part("Knot", "Sphere", "cloth_red", (0, 0.55, -0.24), [0.05, 0.05, 0.04])]
    scarf = [part("Wrap", "Torus", "cloth_orange", (0, 0.57, 0), [0.62, 0.3, 0.56]),
             part("Tail", "RoundedBox", "cloth_orange", (0.1, 0.42, -0.27), [0.09, 0.2, 0.03], (8, 0, 6))]
    chain = [part("Chain", "Torus", "gold", (0, 0.52, -0.01), [0.6, 0.06, 0.55], (-14, 0, 0)),
             part("Medal", "Cylinder", "gold", (0, 0.42, -0.262), [0.09, 0.008, 0.09], (80, 0, 0))]
    return [
        Piece("neck.bow", "Red Bow Tie", "Neck", 0, TORSO, bow, standard=True, variable=False,
              icon="shop_bowtie", tint="#E5484D"),
        Piece("neck.scarf", "Cosy Scarf", "Neck", 180, TORSO, scarf, variable=False, icon="shop_scarf",
              tint="#FF9A3C"),
        Piece("neck.chain", "Gold Chain", "Neck", 700, TORSO, chain, variable=False, icon="shop_necklace",
              tint="#F5C242"),
    ]


def shirts():
    # A shell a little larger than the torso all round; its top hides inside the head, and its front
    # reaches over the neck so a bow tie worn with it stays under the shirt.
    def shell(material):
        return [part("Shell", "Capsule", material, (0, 0.28, 0), [0.67, 0.355, 0.64]),
                part("Neckline", "Sphere", material, (0, 0.52, -0.145), [0.44, 0.26, 0.27])]
    tux = shell("cloth_navy")[:1] + [
           part("Front", "Sphere", "cloth_white", (0, 0.33, -0.268), [0.26, 0.5, 0.12]),
           part("Button 1", "Sphere", "rim_dark", (0, 0.38, -0.325), 0.03),
           part("Button 2", "Sphere", "rim_dark", (0, 0.26, -0.325), 0.03)]
    tee = Piece("shirt.tee", "Sky Tee", "Shirt", 100, TORSO, shell("cloth_sky"), icon="shop_shirt", tint="#5CB6F2")
    sweater = Piece("shirt.sweater", "Stripy Sweater", "Shirt", 350, TORSO, shell("cloth_stripes"), icon="shop_sweater",
                    tint="#9ED8C6")
    tuxedo = Piece("shirt.tux", "Tuxedo", "Shirt", 800, TORSO, tux, icon="shop_tuxedo")
    # Sleeves: a tee's stop short on the upper arm, the sweater's and the tuxedo's reach the wrist.
    tee.sleeves = ("cloth_sky", 0.16)
    sweater.sleeves = ("cloth_stripes", 0.36)
    tuxedo.sleeves = ("cloth_navy", 0.36)
    return [tee, sweater, tuxedo]


def legwear():
    # Trousers: a waist on the torso; `legs` gives each leg a tube of that material and length,
    # hung on the leg bones by dress() and switched with the waist.
    waist = lambda m: part("Waist", "Sphere", m, (0, 0.05, 0), [0.7, 0.24, 0.58])
    pieces = []
    for pid, name, price, mat, length, tint, icon in (
            ("legs.shorts", "Denim Shorts", 90, "cloth_denim", 0.16, "#4C6FB0", "shop_shorts"),
            ("legs.joggers", "Green Joggers", 300, "cloth_green", 0.3, "#47B86B", "shop_trousers")):
        pieces.append(Piece(pid, name, "Legs", price, TORSO, [waist(mat)], icon=icon, tint=tint))
        pieces[-1].legs = (mat, length)
    tutu = [waist("cloth_pink"),
            part("Skirt", "Cylinder", "cloth_pink", (0, 0.02, 0), [0.9, 0.03, 0.8]),
            part("Frill", "Torus", "cloth_white", (0, 0.02, 0), [0.92, 0.2, 0.82])]
    pieces.append(Piece("legs.tutu", "Ballet Tutu", "Legs", 450, TORSO, tutu, icon="shop_tutu", tint="#FF8FB8"))
    return pieces


def shoes():
    def shoe(upper, sole, toe=None):
        parts = [part("Upper", "Sphere", upper, (0, 0.06, 0), [1.1, 1.14, 1.08]),
                 part("Sole", "Cylinder", sole, (0, -0.45, 0), [1.12, 0.1, 1.1])]
        if toe:
            parts.append(part("Toe", "Sphere", toe, (0, -0.05, -0.38), [0.7, 0.6, 0.4]))
        return parts
    out = []
    for pid, name, price, upper, sole, toe, tint, icon in (
            ("foot.sneakers", "Red Sneakers", 70, "cloth_red", "rubber", "rubber", "#E5484D", "shop_shoe"),
            ("foot.boots", "Rain Boots", 220, "cloth_yellow", "rim_dark", None, "#FFCC33", "shop_boot"),
            ("foot.gold", "Golden Slippers", 600, "gold", "cloth_red", None, "#F5C242", "shop_shoe")):
        out.append(Piece(pid, name, "Foot", price, FOOT["L"], shoe(upper, sole, toe), icon=icon, tint=tint,
                         pair=(FOOT["R"], shoe(upper, sole, toe))))
    return out


def limb_nodes(name, material, length, top, radius):
    """A tube of that material and length on each of a pair of limbs, its top at `top`."""
    half = length / 2
    def tube():
        return [part("Tube", "Cylinder", material, (0, round(top - half, 4), 0), [radius, round(half, 4), radius])]
    return {side: {"name": name + " " + side, "children": tube()} for side in ("L", "R")}


def all_pieces():
    pieces = outfits() + hats() + glasses() + neckwear() + shirts() + legwear() + shoes()
    for p in pieces:
        legs = getattr(p, "legs", None)
        if legs:
            p.leg_nodes = limb_nodes(p.name, legs[0], legs[1], 0.02, 0.25)
        sleeves = getattr(p, "sleeves", None)
        if sleeves:
            # The arm capsule runs from its shoulder at y 0.02 down to the wrist at -0.36, 0.19 across.
            p.arm_nodes = limb_nodes(p.name, sleeves[0], sleeves[1], 0.05, 0.23)
    return pieces


def dress(prefab):
    """Hangs every piece on its bone in the character prefab (a dict as the rig generator builds)."""
    root = prefab["objects"][0]

    def find(path):
        node = root
        for name in path.split("/"):
            node = next(c for c in node.get("children", []) if c["name"] == name)
        return node

    for p in all_pieces():
        for bone, node in p.nodes():
            find(bone).setdefault("children", []).append(node)
        others = []
        for bones, nodes in ((LEG, getattr(p, "leg_nodes", None)), (ARM, getattr(p, "arm_nodes", None))):
            for side, node in (nodes or {}).items():
                node["active"] = False
                find(bones[side]).setdefault("children", []).append(node)
                others.append(ref(bones[side] + "/" + node["name"]))
        if others:
            find(p.path)["behaviours"].append({"type": "ClothPair", "others": others})
    return prefab
