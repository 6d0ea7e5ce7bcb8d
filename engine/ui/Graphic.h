#pragma once
// Base of what a UI rectangle shows (images, text): a colour, whether it catches the pointer, and
// a tint that controls (a pressed button) multiply in.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/UiFrame.h"

namespace roomie {

class QuadBatcher;
class Texture;

class Graphic : public Behaviour {
    ROOMIE_REFLECT(Graphic)

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    // Adds this graphic's quads for its rectangle on screen.
    virtual void Populate(QuadBatcher& out, const UiFrame& frame) = 0;
    // The picture it shows, if any (decoded ahead of a scene's first frame).
    virtual std::shared_ptr<Texture> picture() const { return nullptr; }
    Color tint() const { return tint_; }
    void tint(Color c) { tint_ = c; }
    Color drawColor() const { return color * tint_; }

protected:
    // What the UI shows changes: its layout gathers again.
    void OnEnable() override;
    void OnDisable() override;

private:
    Color tint_{1, 1, 1, 1};
};

}  // namespace roomie
