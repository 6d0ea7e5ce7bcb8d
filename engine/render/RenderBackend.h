#pragma once
// What draws a built frame: the OpenGL ES 3 backend in the window; none when headless.
#include <string>

namespace roomie {

struct FrameData;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const FrameData& frame) = 0;
    // Writes the last rendered frame as PNG.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
};

}  // namespace roomie
