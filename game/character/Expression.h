#pragma once
// How the face looks while one animation state plays: a column of the eye atlas and one of the
// mouth atlas.
#include <string>

#include "engine/reflect/Reflector.h"

namespace roomie {

struct Expression {
    ROOMIE_REFLECT(Expression)

    std::string state;  // the animator state that shows it
    int eyes = 0;       // column of the eye atlas
    int mouth = 0;      // column of the mouth atlas
};

}  // namespace roomie
