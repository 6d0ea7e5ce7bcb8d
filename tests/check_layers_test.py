#!/usr/bin/env python3
"""Runs check_layers.py over small made-up trees: each include of the table either breaches a
layer rule or does not.

Usage: check_layers_test.py (exit status 1 when a case fails)
"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# (file, the line it holds, whether that is a breach)
CASES = [
    ("game/room/Button3D.cpp", '#include "game/core/Services.h"', False),
    ("game/shop/WindowShop.cpp", '#include "game/windows/MenuWindow.h"', False),
    ("game/core/Wallet.cpp", '#include "game/room/MainController.h"', True),
    ("game/windows/GUIWindow.cpp", '#include "game/ui/WindowGameplay.h"', True),
    ("game/ads/AdsManager.cpp", '#include "game/room/MainController.h"', True),
    ("game/modes/WindowMoves.cpp", '#include "game/ui/WindowGameplay.h"', True),
    ("game/voice/AudioRecorder.cpp", '#include "game/extras/FPSCounter.h"', True),   # beside it on its floor
    ("game/minigames/punch/Fight.h", '#include "game/minigames/stick/WindowGameOver.h"', False),
    ("game/minigames/stick/GameManager.cpp", '#include "game/minigames/punch/Fight.h"', True),
    ("game/room/Mode.h", '#include "game/room/MainController.h"', False),            # its own folder
    ("game/room/Mode.h", "#include <glm/glm.hpp>", True),
    ("game/room/Mode.h", '#include "engine/physics/internal/BulletWorld.h"', True),
    ("game/lobby/Lobby.cpp", '#include "game/core/Services.h"', True),               # an unknown folder
    ("engine/ads/AdOverlay.cpp", '#include "engine/platform/Engine.h"', True),
    ("engine/platform/Engine.cpp", '#include "engine/ads/AdNetwork.h"', False),
    ("engine/platform/Engine.cpp", '#include "engine/console/Console.h"', True),
    ("engine/core/World.cpp", '#include "engine/flow/Task.h"', True),
    ("engine/core/World.cpp", '#include "game/core/Services.h"', True),
]


def main():
    failed = 0
    for path, line, breach in CASES:
        with tempfile.TemporaryDirectory() as root:
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full))
            with open(full, "w") as f:
                f.write(line + "\n")
            found = check_layers.check(root)
        if bool(found) != breach:
            failed += 1
            print(f"FAIL {path}: {line}: expected {'a breach' if breach else 'none'}, got {found}")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
