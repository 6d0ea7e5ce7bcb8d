/*
 * Builds the text for a hook or method that threw, and logs it. Describe joins the hook, the
 * behaviour's path and class, and the cause; for a null reference the cause names the field that
 * holds it, found through gLocator. Without a locator, or when no field is found, the exception's
 * own text is used.
 */
#include "engine/core/BehaviourFault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace roomie {
namespace {

BehaviourFault::FieldLocator gLocator = nullptr;

std::string typeName(const Behaviour& b) {
    const char* raw = typeid(b).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : raw;
    // The class's own name, as scene files write it: no namespaces.
    const auto colons = name.rfind("::");
    // In "roomie::Door" the last colons start at 6, so the name is taken from 8 and is "Door".
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

}  // namespace

std::string BehaviourFault::whatFailed(const Behaviour* where, std::exception_ptr fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const NullReferenceError& e) {
        const std::string holder = holderOf(where, e.reference());
        return holder.empty() ? e.what() : holder + " is empty or its object is gone";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

std::string BehaviourFault::Name(const Behaviour& b) {
    const std::string path = b.owner_ ? b.object().path() : std::string("(no object)");
    return "'" + path + "' (" + typeName(b) + ")";
}

std::string BehaviourFault::Describe(const Behaviour* behaviour, std::string_view hook, std::exception_ptr fault) {
    const std::string where = behaviour ? " of " + Name(*behaviour) : std::string();
    // Gives, for example, "Update of 'Room/Door' (Door) stopped: " followed by the cause.
    return std::string(hook) + where + " stopped: " + whatFailed(behaviour, fault);
}

void BehaviourFault::Report(const Behaviour* behaviour, std::string_view hook, std::exception_ptr fault) noexcept {
    // The function is noexcept, so an exception escaping from here would end the program.
    try {
        Log::Error(Describe(behaviour, hook, fault));
    } catch (...) {
        // Out of memory while reporting: nothing better to do than go on.
    }
}

std::string BehaviourFault::holderOf(const Behaviour* where, const void* reference) {
    if (!gLocator) return {};
    // The failing behaviour is asked first, then the others in the world, since the reference may
    // be held elsewhere.
    if (where) {
        const std::string field = gLocator(*where, reference);
        if (!field.empty()) return Name(*where) + "." + field;
    }
    World* world = World::CurrentOrNull();
    if (!world) return {};
    for (const Behaviour* b : world->behaviours_) {
        // Null slots are passed over, and where was already asked above.
        if (!b || b == where) continue;
        const std::string field = gLocator(*b, reference);
        if (!field.empty()) return Name(*b) + "." + field;
    }
    return {};
}

void BehaviourFault::SetFieldLocator(FieldLocator locator) { gLocator = locator; }

}  // namespace roomie
