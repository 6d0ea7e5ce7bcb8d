#pragma once
// The browser page around the game: its address, its canvas, whether it is on screen, the files
// kept in the browser's IndexedDB, the audio the browser starts suspended, and the hooks a test
// page drives the game through (see docs/web.md). Only the browser build has this file.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace roomie {

class WebPage {
public:
    // The value of `name` in the page address's query ("?console=1" gives "1"); empty when absent.
    static std::string QueryParameter(const std::string& name);

    // devicePixelRatio, at most `cap` when cap > 0.
    static double PixelRatio(double cap);
    // The canvas's size in CSS pixels and the pixels it should have (CSS size x the pixel ratio).
    static Vector2 CanvasCssSize();
    static Vector2 CanvasTargetPixels(double ratioCap);
    // Gives the canvas the pixels its CSS size asks for at that ratio; true if it changed.
    static bool FitCanvas(double ratioCap);
    // The part of a canvas of `pixels` clear of the page's safe-area insets (notch, rounded
    // corners, home bar), in canvas pixels with the origin bottom-left.
    static Rect SafeArea(Vector2 pixels);

    // Replaces the loading screen with the page saying what stopped the game and what the player
    // can do; `kind` picks the text (nowebgl, address, start, crash; see app/web/page.js).
    static void Fail(const std::string& kind, const std::string& detail);

    // Mounts `folder` over IndexedDB and reads what earlier visits stored there, then calls `ready`
    // (also when the browser refuses the database: the folder then lasts for this visit only).
    static void MountPersistent(const std::string& folder, std::function<void()> ready);
    // Writes the mounted folder back to IndexedDB. Asynchronous; asked again while a write runs,
    // it writes once more after it.
    static void SavePersistent();

    // Asks the browser whether it has a microphone at all (without asking the player's leave to
    // use it) and calls `answer` with that.
    static void FindMicrophone(std::function<void(bool present)> answer);

    // Page visibility. `handler` runs in the browser's event, before the page may be discarded.
    static bool Hidden();
    static void OnVisibilityChange(std::function<void(bool hidden)> handler);

    // Module.roomieConsole(line) -> answer line, for a page opened with ?console=1.
    static void InstallConsole(std::function<std::string(const std::string& line)> handler);
    // Module.roomieFirstFrame = true and a "roomie-first-frame" event on window.
    static void SignalFirstFrame();
};

}  // namespace roomie
