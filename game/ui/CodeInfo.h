#pragma once
// A promo code: its digits and the calls the scene data binds to it (CODE_ operations).
#include <string>

#include "engine/reflect/BoundEvent.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

struct CodeInfo {
    ROOMIE_REFLECT(CodeInfo)

    std::string code;
    BoundEvent event;
};

}  // namespace roomie
