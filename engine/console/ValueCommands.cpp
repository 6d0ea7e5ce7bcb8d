/*
 * Reads, writes, calls and lists the live scene on console request. get, set and call first
 * resolve the target text, then work through the reflected node or method found for it; find and
 * tree walk the current world and hand its objects to SceneListing. Errors caught while reading,
 * writing or calling are rethrown as ConsoleErrors whose kind tells a bad argument from a state of
 * the game.
 */
#include "engine/console/ValueCommands.h"

#include "engine/console/ConsoleError.h"
#include "engine/core/BehaviourFault.h"
#include "engine/console/FieldPath.h"
#include "engine/console/SceneListing.h"
#include "engine/console/TargetResolver.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorldRefResolver.h"

namespace roomie {
namespace {

// Reads a value; a getter that fails (a destroyed target) is a state of the game, not a bad path.
Json read(const ValueNode& node) {
    if (!node.get) throw ConsoleError(ConsoleError::kField, "the field cannot be read");
    try {
        return node.get();
    } catch (const ReflectError& e) {
        throw ConsoleError(ConsoleError::kState, e.what());
    }
}

// Names the subject of an error message: a behaviour by its real class, which may derive from the
// type asked for, anything else by the text typed.
std::string typeLabel(const ConsoleTarget& t) {
    if (t.behaviour) return DisplayTypeName(typeid(*t.behaviour));
    return t.label;
}

}  // namespace

void ValueCommands::Register(CommandTable& t) {
    t["get"] = [this](const ConsoleArgs& a) { return get(a); };
    t["set"] = [this](const ConsoleArgs& a) { return set(a); };
    t["call"] = [this](const ConsoleArgs& a) { return call(a); };
    t["find"] = [this](const ConsoleArgs& a) { return find(a); };
    t["tree"] = [this](const ConsoleArgs& a) { return tree(a); };
}

Json ValueCommands::get(const ConsoleArgs& a) {
    const ConsoleTarget target = TargetResolver::Resolve(a.String("target"));
    if (!a.Has("field")) return {{"value", read(target.node)}};
    return {{"value", read(FieldPath::Walk(target.node, a.String("field")))}};
}

Json ValueCommands::set(const ConsoleArgs& a) {
    const ConsoleTarget target = TargetResolver::Resolve(a.String("target"));
    const std::string field = a.String("field");
    const Json& value = a.Raw("value");
    const ValueNode node = FieldPath::Walk(target.node, field);
    if (!node.set) throw ConsoleError(ConsoleError::kField, "'" + field + "' is read-only");
    try {
        node.set(value, WorldRefResolver());
    } catch (const ReflectError& e) {
        throw ConsoleError(ConsoleError::kArgument, "'" + field + "': " + e.what());
    }
    // The reply is read back through the getter, so it shows what the field holds now rather than
    // echoing the input.
    return {{"value", read(node)}};
}

std::pair<Behaviour*, const MethodInfo*> ValueCommands::methodOf(const ConsoleTarget& t, const std::string& name,
                                                                 int argc) {
    // A named behaviour is the sole candidate, and an object offers its undestroyed ones in order.
    // A service target has neither, so the list stays empty and the call ends in the kMethod
    // error.
    std::vector<Behaviour*> candidates;
    if (t.behaviour) candidates.push_back(t.behaviour);
    else if (t.object)
        for (int i = 0; i < t.object->behaviourCount(); ++i)
            if (!t.object->behaviour(i)->destroyed()) candidates.push_back(t.object->behaviour(i));
    const MethodInfo* otherArity = nullptr;
    for (Behaviour* b : candidates) {
        const TypeInfo* type = TypeRegistry::FindFor(*b);
        if (!type) continue;
        // The argument count must match here. If the first behaviour has Open with 1 argument and
        // the second has Open with 0, a call with none lands on the second; the first is
        // remembered just for the error text.
        if (const MethodInfo* m = type->FindMethod(name, argc)) return {b, m};
        if (!otherArity) otherArity = type->FindMethod(name);
    }
    if (otherArity)
        throw ConsoleError(ConsoleError::kArgument, name + " takes " + std::to_string(otherArity->arity) +
                                                        " argument(s), got " + std::to_string(argc));
    throw ConsoleError(ConsoleError::kMethod, typeLabel(t) + " has no method '" + name + "'");
}

Json ValueCommands::call(const ConsoleArgs& a) {
    const ConsoleTarget target = TargetResolver::Resolve(a.String("target"));
    const std::string method = a.String("method");
    // Missing args count as none, so methodOf looks for a method that takes 0 arguments.
    const Json args = a.Has("args") ? a.Raw("args") : Json::array();
    if (!args.is_array()) throw ConsoleError(ConsoleError::kArgument, "'args' must be an array");
    const auto [self, m] = methodOf(target, method, static_cast<int>(args.size()));
    const std::vector<Json> list(args.begin(), args.end());
    Json result;
    // A ReflectError is blamed on the arguments; another std::exception is taken as a fault in the
    // called method and reported as a state.
    try {
        result = m->invoke(self, list, WorldRefResolver());
    } catch (const ReflectError& e) {
        throw ConsoleError(ConsoleError::kArgument, method + ": " + e.what());
    } catch (const std::exception&) {
        // Worded as the frame's fault reports are, naming the field of an empty reference.
        throw ConsoleError(ConsoleError::kState,
                           BehaviourFault::Describe(target.behaviour, method, std::current_exception()));
    }
    // A null result gives an empty object, with no "value" key.
    if (result.is_null()) return Json::object();
    return {{"value", result}};
}

Json ValueCommands::find(const ConsoleArgs& a) {
    if (!a.Has("type") && !a.Has("name")) throw ConsoleError(ConsoleError::kArgument, "give 'type' or 'name'");
    const std::string type = a.Has("type") ? a.String("type") : std::string();
    const std::string name = a.Has("name") ? a.String("name") : std::string();
    Json objects = Json::array();
    for (SceneObject* o : World::Current().AllObjects(true)) {
        if (a.Has("name") && o->name() != name) continue;
        // Every object counts as a Transform and a SceneObject, and starting as true also skips
        // the loop below.
        bool typed = !a.Has("type") || type == "Transform" || type == "SceneObject";
        for (int i = 0; i < o->behaviourCount() && !typed; ++i) typed = TargetResolver::IsA(*o->behaviour(i), type);
        if (typed) objects.push_back(SceneListing::FindEntry(*o));
    }
    // An empty list is a valid answer for a registered type, so the error is kept for names the
    // registry does not know.
    if (a.Has("type") && objects.empty() && !TypeRegistry::Find(type) && type != "Transform" && type != "SceneObject")
        throw ConsoleError(ConsoleError::kArgument, "no type named '" + type + "'");
    return {{"objects", std::move(objects)}};
}

Json ValueCommands::tree(const ConsoleArgs&) {
    World& w = World::Current();
    Json roots = Json::array();
    for (int i = 0; i < w.rootCount(); ++i) roots.push_back(SceneListing::TreeNode(*w.root(i)));
    return {{"objects", std::move(roots)}};
}

}  // namespace roomie
