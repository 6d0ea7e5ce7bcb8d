#pragma once
// A C++ exception out of game code stops at the call into it: every hook, bound call, delayed call
// and sequence step runs through Guard, which logs the fault once (object path, behaviour type,
// hook) and lets the frame go on. An empty Ref that is dereferenced throws NullReferenceError, so
// the action that needed it ends there instead of crashing the game.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace roomie {

class Behaviour;

class BehaviourFault {
public:
    // Runs `fn` for `behaviour`'s `hook`; false when it threw (already logged then).
    template <class F>
    static bool Guard(const Behaviour* behaviour, std::string_view hook, F&& fn) noexcept {
        try {
            std::forward<F>(fn)();
            return true;
        } catch (...) {
            Report(behaviour, hook, std::current_exception());
            return false;
        }
    }

    // The one log line for a fault; `behaviour` may be null for calls that belong to no behaviour.
    static void Report(const Behaviour* behaviour, std::string_view hook, std::exception_ptr fault) noexcept;
    // The line Report writes, for tests and the console.
    static std::string Describe(const Behaviour* behaviour, std::string_view hook, std::exception_ptr fault);

    // The field of `holder` that is the reference at `address` ("leftHand", "modes.0"), or "" when it
    // holds none there. Reflection installs it; the core knows no fields.
    using FieldLocator = std::string (*)(const Behaviour& holder, const void* address);
    static void SetFieldLocator(FieldLocator locator);

    // "'Room/Lamp' (LampSwitch)": how a log line names a behaviour.
    static std::string Name(const Behaviour& behaviour);

private:
    // "'Player Hands' (GrabController).leftHand": the field holding the reference, looked for on the
    // faulting behaviour first, then on every awake behaviour; "" when none holds it.
    static std::string holderOf(const Behaviour* where, const void* reference);
    static std::string whatFailed(const Behaviour* where, std::exception_ptr fault);
};

}  // namespace roomie
