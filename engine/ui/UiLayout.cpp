/*
 * Keeps the UI tree as flat lists of nodes and of graphics placed on them, so drawing and hit
 * tests need no tree walk. Refresh gathers the lists again if the shape changed, then places the
 * nodes in list order. That order matters, because a node reads its parent's frame and changed
 * flag from the same pass. Contains works with the inverse matrix that place stored, so its
 * answers are as of the last Refresh.
 */
#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/EnabledList.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace roomie {
namespace {

// Compared exactly, with no tolerance, so even the smallest change to a canvas frame places
// everything below it again.
bool sameFrame(const UiFrame& a, const UiFrame& b) {
    return a.toScreen == b.toScreen && a.size == b.size && a.scale == b.scale;
}

}  // namespace

bool UiLayout::shapeChanged() const {
    // The versions are tested before the raw canvas pointers are read, since destroying a canvas
    // raises the shape version. Both gathered versions start at their largest value, so the first
    // refresh gathers.
    if (gatheredShape_ != shapeVersion_ || gatheredTree_ != SceneObject::treeVersion()) return true;
    for (const CanvasOrder& c : canvases_)
        if (c.canvas->sortingOrder != c.sortingOrder) return true;
    return false;
}

void UiLayout::gather() {
    nodes_.clear();
    placed_.clear();
    canvases_.clear();
    // Nested canvases are left out here; walk reaches them from their root.
    for (Canvas* c : EnabledList<Canvas>::All())
        if (Canvas::RootOf(c->object()) == c) canvases_.push_back({c, c->sortingOrder});
    // By sortingOrder, then in hierarchy order; std::sort needs no scratch memory, unlike stable_sort.
    std::sort(canvases_.begin(), canvases_.end(), [](const CanvasOrder& a, const CanvasOrder& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return SceneObject::HierarchyBefore(a.canvas->object(), b.canvas->object());
    });
    for (const CanvasOrder& c : canvases_) {
        Node root;
        root.canvas = c.canvas;
        nodes_.push_back(root);
        // The node is passed as an index, because walk appends to nodes_ and may move its
        // elements.
        walk(c.canvas->object(), static_cast<int>(nodes_.size()) - 1);
    }
    gatheredShape_ = shapeVersion_;
    gatheredTree_ = SceneObject::treeVersion();
}

void UiLayout::walk(SceneObject& object, int parentNode) {
    if (!object.activeInHierarchy()) return;
    // Remembered so that a branch without graphics can be undone: with 5 nodes before and 3 added
    // for nothing, the list is cut back to 5.
    const std::size_t nodesBefore = nodes_.size(), placedBefore = placed_.size();
    int node = parentNode;
    // A canvas's own rectangle is its screen; a nested canvas lays out in its parent's.
    if (const RectTransform* rt = object.GetComponent<RectTransform>(); rt && !object.GetComponent<Canvas>()) {
        Node n;
        n.rect = rt;
        n.parent = parentNode;
        nodes_.push_back(n);
        node = static_cast<int>(nodes_.size()) - 1;
    }
    // An object's own graphics go in before its children's, so children are drawn on top. Without
    // a rectangle of its own, the object uses the nearest one above it.
    for (int i = 0; i < object.behaviourCount(); ++i)
        if (Behaviour* b = object.behaviour(i); b->isActiveAndEnabled() && b->Is<Graphic>())
            placed_.push_back({static_cast<Graphic*>(b), node});
    for (int i = 0; i < object.childCount(); ++i) walk(*object.child(i), node);
    // Rectangles with nothing shown below them are not kept: every kept one has a live graphic under
    // it, whose disabling or destruction makes the next refresh gather again.
    if (placed_.size() == placedBefore) nodes_.resize(nodesBefore);
}

void UiLayout::place(Node& n) {
    if (n.canvas) {
        const UiFrame f = n.canvas->rootFrame();
        n.changed = !n.placed || !sameFrame(f, n.frame);
        n.frame = f;
    } else {
        const Node& parent = nodes_[n.parent];
        const RectTransform& r = *n.rect;
        const unsigned version = r.transform().version();
        // The flag is worked out afresh in each pass. Moving a panel's offsetMin places the panel
        // and, through parent.changed, the rectangles below it, while its siblings cost only the
        // comparison.
        n.changed = !n.placed || parent.changed || r.anchorMin != n.anchorMin || r.anchorMax != n.anchorMax ||
                    r.pivot != n.pivot || r.offsetMin != n.offsetMin || r.offsetMax != n.offsetMax ||
                    version != n.transformVersion;
        if (n.changed) {
            n.frame = r.Place(parent.frame);
            n.anchorMin = r.anchorMin;
            n.anchorMax = r.anchorMax;
            n.pivot = r.pivot;
            n.offsetMin = r.offsetMin;
            n.offsetMax = r.offsetMax;
            n.transformVersion = version;
        }
    }
    if (n.changed) n.toLocal = glm::inverse(n.frame.toScreen);
    n.placed = true;
}

void UiLayout::Refresh() {
    if (shapeChanged()) gather();
    for (Node& n : nodes_) place(n);
}

bool UiLayout::Contains(int i, Vector2 screen) const {
    const Node& n = nodes_[placed_[i].node];
    const Vector2 l = Vector2(n.toLocal * Vector3(screen, 1));
    // Edges count as inside, so a point on a border shared by two rectangles is in both, and the
    // raycast takes the one drawn later.
    return l.x >= 0 && l.y >= 0 && l.x <= n.frame.size.x && l.y <= n.frame.size.y;
}

}  // namespace roomie
