/*
 * Forwards each static call to whichever store is current, looked up anew through Store() per
 * call, so a change made by Install() takes effect with the next call.
 */
#include "engine/prefs/Prefs.h"

namespace roomie {

static_assert(sizeof(int) == sizeof(std::int32_t), "stored integers are 32-bit");

namespace {

PrefsStore* installed = nullptr;

// Built on first use and kept until the program ends, so values set here are still there when
// Install(nullptr) returns to it.
PrefsStore& memoryStore() {
    static PrefsStore store;   // never opened: no file
    return store;
}

}  // namespace

int Prefs::GetInt(const std::string& key, int def) { return Store().getInt(key, def); }

void Prefs::SetInt(const std::string& key, int value) { Store().setInt(key, value); }

float Prefs::GetFloat(const std::string& key, float def) { return Store().getFloat(key, def); }

void Prefs::SetFloat(const std::string& key, float value) { Store().setFloat(key, value); }

std::string Prefs::GetString(const std::string& key, const std::string& def) {
    return Store().getString(key, def);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Store().setString(key, value); }

bool Prefs::HasKey(const std::string& key) { return Store().hasKey(key); }

void Prefs::DeleteKey(const std::string& key) { Store().deleteKey(key); }

void Prefs::DeleteAll() { Store().deleteAll(); }

// Only the pointer changes: values already set in the memory store are not carried over.
void Prefs::Install(PrefsStore* store) { installed = store; }

PrefsStore& Prefs::Store() { return installed ? *installed : memoryStore(); }

}  // namespace roomie
