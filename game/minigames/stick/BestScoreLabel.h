#pragma once
// Shows the best score under the running score: the stored best at the start, the new one once a
// finished run has beaten it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Text;

class BestScoreLabel : public Behaviour {
    ROOMIE_REFLECT(BestScoreLabel)

    static constexpr const char* kPrefix = "BEST ";

    Ref<Text> label;

protected:
    void Update() override;

private:
    int shown = -1;  // the best score on the label; none yet
};

}  // namespace roomie
