#pragma once
// Pops a counter label (a quick overshooting grow back to its size) whenever its text changes, so
// a new score or a coin taken is seen at once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Text;

class LabelPop : public Behaviour {
    ROOMIE_REFLECT(LabelPop)

    static constexpr float kPopScale = 1.3f;     // of the resting size, where the pop starts
    static constexpr float kPopSeconds = 0.35f;

    Ref<Text> label;

protected:
    void LateUpdate() override;

private:
    bool seen = false;  // a first frame has passed
    std::string shown;  // the text last seen
};

}  // namespace roomie
