#pragma once
// A text label in the world (the recorder's timer), drawn in its object's XY plane like a sprite
// and sorted with the sprites.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/TextLayout.h"

namespace roomie {

class TextMesh : public Behaviour {
    ROOMIE_REFLECT(TextMesh)

    std::string text;
    float characterSize = 0.25f;   // world units from descent to ascent
    Color color{1, 1, 1, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;  // where the object's origin sits on the text
    bool bold = false;
    float outlineWidth = 0;        // world units; 0: none
    Color outlineColor{0.118f, 0.165f, 0.267f, 1};
    int sortingOrder = 0;

    // The text laid out with its object's origin at the anchor, unwrapped; laid out again only when
    // the text, size, weight or alignment changed.
    const TextBlock& block() const;
    TextStyle style() const;

protected:
    // Joins and leaves the list of enabled ones (EnabledList): the frame is built without a tree walk.
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable TextBlock block_;
    mutable std::string blockText_;
    mutable TextStyle blockStyle_;
    mutable bool blockMade_ = false;
};

}  // namespace roomie
