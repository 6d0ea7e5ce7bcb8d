#pragma once
// The player's multisampling setting: off, 2x or 4x, stored with the preferences under
// "msaaSamples". Until it is stored, the window picks it from the renderer before the first frame
// (so only one target is ever made) and stores the pick; console-driven runs pick nothing and keep
// 4x, so their screenshots do not depend on the machine. A value stored later (a settings screen,
// the console's `prefs`) applies from the next frame.
namespace roomie {

class GlesBackend;

class MsaaSetting {
public:
    static constexpr const char* kKey = "msaaSamples";
    static constexpr int kDefault = 4;

    MsaaSetting(GlesBackend& backend, bool pick);
    // After each presented frame.
    void AfterFrame();

    static bool Valid(int samples) { return samples == 0 || samples == 2 || samples == 4; }
    // What a renderer gets when nothing is stored: a renderer that rasterizes on the CPU pays for
    // every sample in shading, a GPU resolves them in hardware.
    static int PickFor(bool rastersOnCpu) { return rastersOnCpu ? 0 : kDefault; }

private:
    GlesBackend& backend_;
};

}  // namespace roomie
