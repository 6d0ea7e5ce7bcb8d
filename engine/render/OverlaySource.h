#pragma once
// Something that draws on top of every camera in screen pixels (the UI's canvases).
namespace roomie {

class QuadBatcher;
struct ScreenState;

class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    virtual void EmitOverlay(QuadBatcher& out, const ScreenState& screen) = 0;
};

}  // namespace roomie
