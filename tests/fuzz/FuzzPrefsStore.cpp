// A store file from outside (a damaged or foreign prefs.db): opening it never crashes; the store
// either loads it or sets it aside and starts fresh, and after a write and a reopen it reads back
// what was written.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

namespace {

std::string gWarning;

// A failure of the store's own promise: says what the store last warned, then stops.
void Fail(const char* what) {
    std::fprintf(stderr, "prefs fuzz: %s (last warning: %s)\n", what, gWarning.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::ScratchDir() / "store";
    std::filesystem::remove_all(folder);
    fuzz::WriteScratch("store/" + std::string(PrefsStore::kFileName), data, size);
    {
        PrefsStore store;
        store.setWarningHandler([](const std::string& w) { gWarning = w; });
        if (!store.open(folder.string())) Fail("a writable folder got no store file");
        for (const auto& key : store.keys()) {
            store.getInt(key);
            store.getFloat(key);
            store.getString(key);
        }
        store.setInt("coins", 250);
        store.setString("name", "fuzz");
        store.commit();
    }
    PrefsStore again;
    again.setWarningHandler([](const std::string& w) { gWarning = w; });
    if (!again.open(folder.string())) Fail("the store file written a moment ago cannot be opened");
    if (again.getInt("coins", -1) != 250 || again.getString("name") != "fuzz") Fail("the values written do not read back");
    return 0;
}
