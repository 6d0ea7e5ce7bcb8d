/*
 * Turns the text of a console target into a ConsoleTarget: the object, the behaviour if one is
 * named, and the node that gives access to its fields. A leading '@' starts a search by type over
 * the loaded objects, while other text is looked up as a path with an optional type after a colon.
 * Both ways match behaviours through IsA, and both end in a filled target or a thrown
 * ConsoleError.
 */
#include "engine/console/TargetResolver.h"

#include <cctype>

#include "engine/console/ConsoleError.h"
#include "engine/core/ObjectPath.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {
namespace {

// Nine digits reach 999999999 at most, under the 32-bit limit of 2147483647; ten could pass it and
// make std::stoi throw.
constexpr std::size_t kMaxIndexDigits = 9;  // keeps "#k" within an int
constexpr const char* kTransform = "Transform";

[[noreturn]] void noTarget(const std::string& sentence) { throw ConsoleError(ConsoleError::kTarget, sentence); }

ConsoleTarget targetOf(SceneObject& o, Behaviour* b, Handled* handle, const std::string& label) {
    ConsoleTarget t;
    t.object = &o;
    t.behaviour = b;
    t.node = NodeForTarget(handle);
    t.label = label;
    return t;
}

int parseIndex(const std::string& digits, const std::string& label) {
    if (digits.empty() || digits.size() > kMaxIndexDigits) noTarget("'" + label + "': '#' needs an index from 0");
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) noTarget("'" + label + "': '#" + digits + "' is not an index");
    return std::stoi(digits);
}

}  // namespace

bool TargetResolver::IsA(const Behaviour& b, const std::string& typeName) {
    if (b.destroyed()) return false;
    // A registered type's isInstance test decides when there is one; otherwise only the exact
    // shown name matches.
    if (const TypeInfo* t = TypeRegistry::Find(typeName); t && t->isInstance) return t->isInstance(&b);
    return DisplayTypeName(typeid(b)) == typeName;
}

ConsoleTarget TargetResolver::Resolve(const std::string& target) {
    if (target.empty()) noTarget("the target is empty");
    if (target[0] == '@') return byType(target.substr(1), target);
    return byPath(target);
}

ConsoleTarget TargetResolver::byType(const std::string& spec, const std::string& label) {
    const auto hash = spec.find('#');
    const std::string name = spec.substr(0, hash);
    const int wanted = hash == std::string::npos ? 0 : parseIndex(spec.substr(hash + 1), label);
    // Services are tried only without an index, so "@Physics#0" is searched for among the
    // behaviours.
    if (hash == std::string::npos) {
        // Engine services that are not objects, each through its own public interface.
        std::optional<ValueNode> service;
        if (name == "Physics" && World::Current().GetSystem<PhysicsWorld>()) service = Physics::ConsoleNode();
        if (name == "Application") service = Application::ConsoleNode();
        if (service) {
            // object and behaviour stay null, which leaves a method call on a service nothing to
            // run on.
            ConsoleTarget t;
            t.node = *service;
            t.label = label;
            return t;
        }
    }
    // Counts matches, and each test compares the count before its own match: for "@Door#2" wanted
    // is 2, so the matches seen as 0 and 1 are passed over and the third is returned.
    int seen = 0;
    for (SceneObject* o : World::Current().AllObjects(true)) {
        if (name == kTransform && seen++ == wanted) return targetOf(*o, nullptr, &o->transform(), label);
        for (int i = 0; i < o->behaviourCount(); ++i) {
            Behaviour* b = o->behaviour(i);
            if (IsA(*b, name) && seen++ == wanted) return targetOf(*o, b, b, label);
        }
    }
    // Three failures are told apart: an unknown name, a known type with nothing loaded, and an
    // index past the end, as when "@Door#5" finds 2.
    if (name != kTransform && !TypeRegistry::Find(name) && seen == 0) noTarget("no type or target named '" + name + "'");
    if (seen == 0) noTarget("no " + name + " among the loaded objects");
    noTarget("'" + label + "': only " + std::to_string(seen) + " " + name + " among the loaded objects");
}

namespace {
// A sibling index too long for an int names nothing; say so before the path lookup reads it.
void checkIndices(const std::string& path) {
    for (std::size_t open = path.find('['); open != std::string::npos; open = path.find('[', open + 1)) {
        const auto close = path.find(']', open);
        // Short indices are fine and a bracket without an end is left to the lookup;
        // "a[1234567890]" has ten digits and is refused below.
        if (close == std::string::npos || close - open - 1 <= kMaxIndexDigits) continue;
        const std::string inside = path.substr(open + 1, close - open - 1);
        if (inside.find_first_not_of("0123456789") == std::string::npos) noTarget("no object at '" + path + "'");
    }
}
}  // namespace

ConsoleTarget TargetResolver::byPath(const std::string& target) {
    // The last colon splits path from type; without one, colon is npos and substr keeps the whole
    // text.
    const auto colon = target.rfind(':');
    const std::string path = target.substr(0, colon);
    checkIndices(path);
    SceneObject* o = ObjectPath::FindInWorld(path);
    if (!o) noTarget("no object at '" + path + "'");
    if (colon == std::string::npos) return targetOf(*o, nullptr, o, target);
    const std::string type = target.substr(colon + 1);
    if (type == kTransform) return targetOf(*o, nullptr, &o->transform(), target);
    for (int i = 0; i < o->behaviourCount(); ++i)
        if (Behaviour* b = o->behaviour(i); IsA(*b, type)) return targetOf(*o, b, b, target);
    noTarget("'" + path + "' has no " + type + (TypeRegistry::Find(type) ? "" : " (no such type)"));
}

}  // namespace roomie
