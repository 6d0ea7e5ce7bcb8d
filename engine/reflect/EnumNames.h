#pragma once
// Names of an enumeration's values, in order from 0, for scene data and the console.
// Declare them next to the enumeration: ROOMIE_ENUM_NAMES(AnimatorType, Main, Boxing, Dance, Ragdoll)
#include <sstream>
#include <string>
#include <vector>

namespace roomie {

template <class E>
struct EnumNames;

inline std::vector<std::string> SplitEnumNames(const char* list) {
    std::vector<std::string> out;
    std::stringstream ss(list);
    std::string item;
    while (std::getline(ss, item, ',')) {
        const auto b = item.find_first_not_of(" \t\n");
        const auto e = item.find_last_not_of(" \t\n");
        out.push_back(b == std::string::npos ? "" : item.substr(b, e - b + 1));
    }
    return out;
}

}  // namespace roomie

#define ROOMIE_ENUM_NAMES(Enum, ...)                                                  \
    template <>                                                                       \
    struct roomie::EnumNames<Enum> {                                                  \
        static const std::vector<std::string>& Get() {                                \
            static const std::vector<std::string> names = roomie::SplitEnumNames(#__VA_ARGS__); \
            return names;                                                             \
        }                                                                             \
    };
