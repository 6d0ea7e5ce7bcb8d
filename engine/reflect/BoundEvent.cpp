/*
 * Turns bound calls into method calls on live behaviours, and converts them to and from scene
 * JSON. FromJson resolves each target and checks the method and any given arguments through
 * TypeRegistry, so a bad binding stops the load. Invoke repeats the lookup by name at run time,
 * because only the object and the names are kept. Both walk the target's behaviours in order and
 * filter them with answersTo, then take the first with a fitting method.
 */
#include "engine/reflect/BoundEvent.h"

#include "engine/core/BehaviourFault.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorldRefResolver.h"

namespace roomie {
namespace {

// Whether behaviour `b` (of registered type `type`) answers to the call's type name.
bool answersTo(const TypeInfo& type, const std::string& wanted, const Behaviour* b) {
    // An empty name matches any behaviour and an equal name matches at once. Otherwise the wanted
    // type's isInstance decides, so a call may name a type other than the behaviour's own
    // registered one.
    if (wanted.empty() || type.name == wanted) return true;
    const TypeInfo* w = TypeRegistry::Find(wanted);
    return w && w->isInstance && w->isInstance(b);
}

}  // namespace

void BoundEvent::Invoke(const std::vector<Json>& dynamicArgs) const {
    if (running_) {
        const BoundCall* first = calls.empty() ? nullptr : &calls.front();
        Log::Warning("bound event " + (first ? first->method : std::string("(listeners)")) +
                     " raised itself again; the inner run is skipped");
        return;
    }
    // Cleared by the destructor of Done, so the flag also drops when something below throws. It
    // stays set while the listeners run, so a listener that raises this event is refused too.
    running_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } const done{running_};
    const WorldRefResolver resolver;
    const auto snapshot = calls;  // a call may change the event it belongs to
    for (const BoundCall& call : snapshot) {
        SceneObject* o = call.object.get();
        if (!o) continue;
        std::vector<Json> args(call.args.begin(), call.args.end());
        // Arguments from the scene win; the caller's are used only when the scene gave none.
        if (args.empty()) args = dynamicArgs;
        bool called = false;
        // Stops at the first behaviour that takes the call, so one bound call runs at most one
        // method.
        for (int i = 0; i < o->behaviourCount() && !called; ++i) {
            Behaviour* b = o->behaviour(i);
            const TypeInfo* type = TypeRegistry::FindFor(*b);
            if (!type || b->destroyed()) continue;
            if (!answersTo(*type, call.type, b)) continue;
            const MethodInfo* m = type->FindMethod(call.method, static_cast<int>(args.size()));
            // A method without parameters may still be bound to an event that passes a value. With
            // dynamicArgs of one number, a one-argument overload is tried first, then the one
            // taking none, with args emptied to match.
            if (!m && args.size() == dynamicArgs.size() && !dynamicArgs.empty()) {
                m = type->FindMethod(call.method, 0);
                if (m) args.clear();
            }
            if (!m) continue;
            try {
                m->invoke(b, args, resolver);
            } catch (...) {
                BehaviourFault::Report(b, "bound call " + call.method, std::current_exception());
            }
            // Also reached after an exception: a method that threw counts as called, so no later
            // behaviour is tried and no "found no method" warning follows.
            called = true;
        }
        if (!called) Log::Warning("bound call " + call.method + " found no method on '" + o->path() + "'");
    }
    // Copied after the bound calls have run, so a listener added by one of them runs in this pass,
    // while one added by a listener waits for the next.
    const auto listeners = listeners_;
    for (const auto& l : listeners) BehaviourFault::Guard(nullptr, "an event listener", l);
}

Json FieldCodec<BoundEvent>::ToJson(const BoundEvent& v) {
    Json a = Json::array();
    for (const BoundCall& c : v.calls) {
        const SceneObject* o = c.object.get();
        std::string target = o ? o->path() : "";
        if (!c.type.empty()) target += ":" + c.type;
        a.push_back({{"target", o ? Json(target) : Json(nullptr)}, {"method", c.method}, {"args", c.args}});
    }
    return a;
}

void FieldCodec<BoundEvent>::FromJson(const Json& j, BoundEvent& v, const RefResolver& r) {
    if (!j.is_array()) throw ReflectError("expected a list of calls {target, method, args}, got " + JsonValue::Quoted(j));
    // Filled aside and moved into v at the end, so an error in any call leaves the event as it
    // was.
    std::vector<BoundCall> calls;
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& c = j[i];
        const std::string where = "call " + std::to_string(i) + ": ";
        if (!c.is_object() || !c.contains("target") || !c.contains("method") || !c["method"].is_string())
            throw ReflectError(where + "expected {target, method, args}, got " + JsonValue::Quoted(c));
        BoundCall call;
        std::string error;
        SceneObject* o = r.ResolveObject(c["target"], error);
        if (!o) throw ReflectError(where + error);
        call.object = o;
        call.type = detail::refTypeName(c["target"]);
        // A separate "type" member overrides the type name taken from the target.
        if (c.contains("type") && c["type"].is_string()) call.type = c["type"].get<std::string>();
        call.method = c["method"].get<std::string>();
        call.args = c.value("args", Json::array());
        if (!call.args.is_array()) throw ReflectError(where + "args must be a list");
        // The method must exist on the target now, not only when the button is pressed.
        // With arguments, the overload of that many; without, any (they may come when it runs).
        const int argc = call.args.empty() ? -1 : static_cast<int>(call.args.size());
        const MethodInfo* method = nullptr;
        // Keeps the first method of that name whatever its argument count, only to word the error:
        // a one-argument method bound with [1, 2] reports "takes 1 argument(s), got 2" rather than
        // "has no method".
        const MethodInfo* named = nullptr;
        for (int b = 0; b < o->behaviourCount() && !method; ++b) {
            const TypeInfo* type = TypeRegistry::FindFor(*o->behaviour(b));
            if (!type) continue;
            if (!answersTo(*type, call.type, o->behaviour(b))) continue;
            method = type->FindMethod(call.method, argc);
            if (!named) named = type->FindMethod(call.method);
        }
        if (!method && named)
            throw ReflectError(where + call.method + " takes " + std::to_string(named->arity) + " argument(s), got " +
                               std::to_string(call.args.size()));
        if (!method)
            throw ReflectError(where + "'" + o->path() + "' has no method " + call.method +
                               (call.type.empty() ? "" : " on " + call.type));
        // Arguments too: a wrong one fails the load, not the tap. No arguments at all may be filled
        // in when the event runs (a slider passes its value).
        if (!call.args.empty()) {
            try {
                method->check(std::vector<Json>(call.args.begin(), call.args.end()), r);
            } catch (const ReflectError& e) {
                throw ReflectError(where + call.method + ": " + e.what());
            }
        }
        calls.push_back(std::move(call));
    }
    v.calls = std::move(calls);
}

void FieldCodec<BoundEvent>::Remap(BoundEvent& v, const RemapFn& fn) {
    // Only the target changes. The result of fn is cast unchecked, so fn must map a SceneObject to
    // a SceneObject.
    for (BoundCall& c : v.calls)
        if (SceneObject* o = c.object.get()) c.object = static_cast<SceneObject*>(fn(o));
}

template <>
const FieldOps* FieldOpsOf<BoundEvent>::Get() {
    return &detail::OpsOf<BoundEvent>::table;
}

}  // namespace roomie
