#pragma once
// Where every active graphic of every canvas sits on the screen, in drawing order. The graphics and
// the rectangles above them are gathered again only when the UI's shape changed (a graphic,
// rectangle or canvas enabled, disabled or destroyed, an object moved in the tree, a canvas's
// sortingOrder); each rectangle is placed again only when its own values, its transform or a
// rectangle above it changed. An unchanged UI costs a comparison per rectangle.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiFrame.h"

namespace roomie {

class Canvas;
class Graphic;
class RectTransform;
class SceneObject;

class UiLayout {
public:
    // The UI's shape changed: the next Refresh gathers everything again.
    static void Invalidate() { ++shapeVersion_; }

    // Brings every frame up to date with the scene.
    void Refresh();
    int count() const { return static_cast<int>(placed_.size()); }
    Graphic& graphic(int i) const { return *placed_[i].graphic; }
    const UiFrame& frame(int i) const { return nodes_[placed_[i].node].frame; }
    bool Contains(int i, Vector2 screen) const;

private:
    struct Node {
        const Canvas* canvas = nullptr;      // a canvas's whole screen, or
        const RectTransform* rect = nullptr; // a rectangle in its parent node
        int parent = -1;
        UiFrame frame;
        glm::mat3 toLocal{1.0f};             // inverse of frame.toScreen
        bool changed = false;                // placed again in this refresh
        bool placed = false;
        // What the frame was placed from.
        Vector2 anchorMin{0, 0}, anchorMax{0, 0}, pivot{0, 0}, offsetMin{0, 0}, offsetMax{0, 0};
        unsigned transformVersion = 0;
    };
    struct Placed {
        Graphic* graphic;
        int node;
    };
    struct CanvasOrder {
        Canvas* canvas;
        int sortingOrder;
    };

    bool shapeChanged() const;
    void gather();
    void walk(SceneObject& object, int parentNode);
    void place(Node& node);

    std::vector<Node> nodes_;    // parents before children
    std::vector<Placed> placed_;
    std::vector<CanvasOrder> canvases_;
    std::uint64_t gatheredShape_ = ~0ull;
    std::uint64_t gatheredTree_ = ~0ull;
    static inline std::uint64_t shapeVersion_ = 0;
};

}  // namespace roomie
