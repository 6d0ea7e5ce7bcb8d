#pragma once
// Everything a reflected class needs: include this in a behaviour's .cpp.
#include "engine/reflect/BoundEvent.h"
#include "engine/reflect/TypeRegistry.h"
