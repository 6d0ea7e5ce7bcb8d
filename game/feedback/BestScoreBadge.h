#pragma once
// A game's best beside its button in the games list, read from the store each time the list opens;
// empty until there is one.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Text;

class BestScoreBadge : public Behaviour {
    ROOMIE_REFLECT(BestScoreBadge)

    Ref<Text> label;
    std::string key;                 // the stored integer that holds the best
    std::string prefix = "Best ";

protected:
    void OnEnable() override;
};

}  // namespace roomie
