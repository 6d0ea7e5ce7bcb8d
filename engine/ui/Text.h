#pragma once
// A text label in its rectangle: DejaVu Sans (bold for titles and buttons), UTF-8 so Cyrillic
// shows, aligned by one of nine anchors, wrapped at the rectangle's width or not, with an optional
// outline and drop shadow (sizes in canvas units).
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace roomie {

class Text : public Graphic {
    ROOMIE_REFLECT(Text)

    std::string text;
    float fontSize = 48;                 // canvas units from descent to ascent
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    float lineSpacing = 1;
    bool outline = false;
    float outlineWidth = 3;              // canvas units
    Color outlineColor{0.118f, 0.165f, 0.267f, 1};   // navy
    bool shadow = false;
    Vector2 shadowOffset{3, -4};         // canvas units
    Color shadowColor{0.118f, 0.165f, 0.267f, 0.6f};

    Text();
    // For bound events (a button that changes a label).
    void SetText(std::string value) { text = std::move(value); }
    void Populate(QuadBatcher& out, const UiFrame& frame) override;
    // Size the text needs with no rectangle (wrapping at the rectangle's width when wrap is on).
    float preferredWidth() const;
    float preferredHeight() const;
    // The font size on the screen now, pixels (through every scale above it and the canvas's).
    float screenFontSize() const;

private:
    TextStyle style() const;
    // The last layout, kept while nothing that shapes it changes.
    TextBlock cached_;
    std::string cachedText_;
    TextStyle cachedStyle_;
    Vector2 cachedBox_{-1, -1};
};

}  // namespace roomie
