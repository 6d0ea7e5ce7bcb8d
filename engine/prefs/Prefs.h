#pragma once
// The game's door to the stored preferences. The engine installs the store it opened on the data
// folder; until then (and in unit tests) calls go to a built-in store that lives in memory only.
// Main thread only.
#include <string>

#include "engine/prefs/PrefsStore.h"

namespace roomie {

class Prefs {
public:
    Prefs() = delete;

    // A missing key, or one holding another type, reads as def.
    static int GetInt(const std::string& key, int def = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& def = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // The store stays owned by the caller and must outlive its installation; nullptr goes back to
    // the built-in memory store.
    static void Install(PrefsStore* store);
    static PrefsStore& Store();
};

}  // namespace roomie
