#!/usr/bin/env python3
"""Writes the particle effects (one prefab each) from the shared atlas Textures/particles: 4 x 2
cells, top row glow, smoke, spark, sparkle; bottom row dust, ring, star, coin. Short, soft-edged,
in the palette's accents. Run again after changing an effect here."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
GLOW, SMOKE, SPARK, SPARKLE, DUST, RING, STAR, COIN = range(8)

GOLD = "#FFC83D"
WHITE = "#FFFFFF"


def emitter(frame, blend="Alpha", frames=1, **fields):
    e = {"type": "ParticleEmitter", "texture": "Textures/particles", "atlasColumns": 4, "atlasRows": 2,
         "firstFrame": frame, "frameCount": frames, "blend": blend}
    e.update(fields)
    return e


def burst(count, time=0):
    return {"time": time, "count": count}


def one_shot(frame, count, blend="Alpha", **fields):
    """Idle until played: one burst, no rate."""
    return emitter(frame, blend, playOnAwake=False, loop=False, duration=0.1, rate=0, bursts=[burst(count)],
                   **fields)


def bomb_blast():
    # The room is bright: blended warm colours read over it where added light would wash out.
    # Out of the bomb's middle: drawn in front of its shell.
    flash = one_shot(GLOW, 3, maxParticles=3, lifetime=[0.2, 0.28], speed=[0, 0.1], coneAngle=180,
                     startSize=[1.0, 1.2], sizeOverLife=[0.6, 1.3], cameraOffset=0.35,
                     colorOverLife=["#FFF3B0FF", "#FFC83DF0", "#FF7A2A90", "#E5484D00"])
    smoke = one_shot(SMOKE, 16, maxParticles=16, shapeRadius=0.15, coneAngle=180, lifetime=[0.6, 0.9],
                     speed=[1.0, 2.2], drag=3.5, gravity=-0.05, startSize=[0.4, 0.6], sizeOverLife=[0.6, 1.8],
                     startRotation=[0, 360], rotationSpeed=[-60, 60],
                     colorOverLife=["#FFB347FF", "#A3969CF0", "#7E7680C0", "#6A646C00"], cameraOffset=0.25)
    sparks = one_shot(SPARK, 30, maxParticles=40, coneAngle=180, lifetime=[0.3, 0.6],
                      speed=[3.0, 5.5], drag=2.0, gravity=0.9, startSize=[0.12, 0.18], sizeOverLife=[1, 0.4],
                      colorOverLife=["#FFE066FF", "#FFB020FF", "#FF6A1AD0", "#E5484D00"], cameraOffset=0.25)
    stars = one_shot(STAR, 6, maxParticles=6, coneAngle=70, lifetime=[0.4, 0.6], speed=[2.0, 3.0],
                     drag=2.5, gravity=0.6, startSize=[0.16, 0.22], sizeOverLife=[1, 0.4],
                     startRotation=[0, 360], rotationSpeed=[-240, 240],
                     colorOverLife=["#FFD84AFF", "#FFC83DFF", "#FF9F4500"])
    return {"name": "BombBlast", "behaviours": [flash], "children": [
        {"name": "Smoke", "behaviours": [smoke]},
        {"name": "Sparks", "behaviours": [sparks]},
        {"name": "Stars", "behaviours": [stars]}]}


def impact_dust():
    return {"name": "ImpactDust", "behaviours": [emitter(
        DUST, playOnAwake=False, loop=False, rate=0, maxParticles=24, shapeRadius=0.03, coneAngle=75,
        lifetime=[0.3, 0.5], speed=[0.4, 0.9], drag=4, gravity=-0.03, startSize=[0.07, 0.12],
        sizeOverLife=[0.6, 1.8], startRotation=[0, 360], colorOverLife=["#D9C2A0C0", "#CBB29480", "#C0A88A00"])]}


def disco_sparkles():
    """Twinkles round the mirror ball, in the dance room's vivid lights."""
    return {"name": "DiscoSparkles", "behaviours": [emitter(
        SPARKLE, "Additive", playOnAwake=True, loop=True, duration=1, rate=22, maxParticles=48,
        shapeRadius=0.3, coneAngle=180, lifetime=[0.6, 1.1], speed=[0.1, 0.5], gravity=0.05,
        startSize=[0.14, 0.26], sizeOverLife=[0.3, 1.0], startRotation=[0, 45], rotationSpeed=[-90, 90],
        colorOverLife=["#FFFFFF00", "#FFFFFFFF", "#FFFFFF00"],
        tints=["#FFFFFF", "#FF5FC8", "#3FE0FF", GOLD, "#9A7BFF"])]}


def coin_burst():
    """Coins spring up and tumble down: the mini-games' payout."""
    return {"name": "CoinBurst", "behaviours": [one_shot(
        COIN, 12, maxParticles=24, coneAngle=40, lifetime=[0.55, 0.8], speed=[2.2, 3.4], gravity=0.9,
        startSize=[0.14, 0.18], sizeOverLife=[1, 0.8], startRotation=[-20, 20], rotationSpeed=[-200, 200],
        colorOverLife=["#FFFFFFFF", "#FFFFFFFF", "#FFFFFF00"])], "children": [
        {"name": "Glints", "behaviours": [one_shot(
            SPARKLE, 8, maxParticles=16, coneAngle=60, lifetime=[0.3, 0.5], speed=[1.0, 2.2],
            drag=2, startSize=[0.12, 0.2], sizeOverLife=[1, 0.2], colorOverLife=["#FFE066FF", "#FFC83D00"])]}]}


def punch_impact():
    """A hit bursts stars: a quick ring and a handful of stars flying off."""
    return {"name": "PunchImpact", "behaviours": [one_shot(
        RING, 1, maxParticles=2, lifetime=[0.2, 0.2], speed=[0, 0], startSize=[0.35, 0.35],
        sizeOverLife=[0.4, 1.5], colorOverLife=["#FFF3B0FF", "#FFC83DA0", "#FF9F4500"])], "children": [
        {"name": "Stars", "behaviours": [one_shot(
            STAR, 8, maxParticles=16, coneAngle=180, lifetime=[0.3, 0.45], speed=[2.0, 3.5],
            drag=4, gravity=0.3, startSize=[0.09, 0.14], sizeOverLife=[1, 0.3], startRotation=[0, 360],
            rotationSpeed=[-300, 300], colorOverLife=["#FFFFFFFF", GOLD + "FF", "#FF9F4500"],
            tints=[GOLD, "#FFE066", "#FF9F45"])]}]}


EFFECTS = {"BombBlast": bomb_blast, "ImpactDust": impact_dust, "DiscoSparkles": disco_sparkles,
           "CoinBurst": coin_burst, "PunchImpact": punch_impact}


def main():
    for name, make in EFFECTS.items():
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            json.dump({"objects": [make()]}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
