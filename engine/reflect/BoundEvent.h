#pragma once
// An action bound in scene data: a list of calls (target, method, arguments) such as a button's
// click, plus listeners added in code. Scene data writes it as
//   [{"target": "Room/Controller:MainController", "method": "BUTTON_ChangeMode", "args": [1]}]
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/FieldCodec.h"

namespace roomie {

struct BoundCall {
    Ref<SceneObject> object;
    std::string type;    // the behaviour's registered type; empty: the first behaviour with the method
    std::string method;
    Json args = Json::array();
};

class BoundEvent {
public:
    std::vector<BoundCall> calls;

    // Runs every bound call, then every listener. `dynamicArgs` go to calls bound without arguments
    // (a slider's new value). An event raised again from one of its own calls (a key whose call
    // presses that key) is refused with a warning instead of recursing without end.
    void Invoke(const std::vector<Json>& dynamicArgs = {}) const;
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return calls.empty() && listeners_.empty(); }

    // Listeners belong to the code that added them and are not copied with a template.
    BoundEvent() = default;
    BoundEvent(const BoundEvent& o) : calls(o.calls) {}
    BoundEvent& operator=(const BoundEvent& o) {
        calls = o.calls;
        return *this;
    }

private:
    std::vector<std::function<void()>> listeners_;
    mutable bool running_ = false;   // not copied: a copy is another event
};

template <>
struct FieldCodec<BoundEvent> {
    static Json ToJson(const BoundEvent& v);
    static void FromJson(const Json& j, BoundEvent& v, const RefResolver& r);
    static void Remap(BoundEvent& v, const RemapFn& fn);
    static ValueNode Node(BoundEvent& v) { return detail::LeafNode(v); }
};

template <>
const FieldOps* FieldOpsOf<BoundEvent>::Get();  // in BoundEvent.cpp

}  // namespace roomie
