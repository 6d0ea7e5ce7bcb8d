// A store file from outside (a damaged or foreign prefs.db): opening it never crashes; the store
// either loads it or sets it aside and starts fresh, and after a write and a reopen it reads back
// what was written.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "tests/fuzz/FuzzScratch.h"

using namespace roomie;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::ScratchDir() / "store";
    std::filesystem::remove_all(folder);
    fuzz::WriteScratch("store/" + std::string(PrefsStore::kFileName), data, size);
    {
        PrefsStore store;
        store.setWarningHandler([](const std::string&) {});
        if (!store.open(folder.string())) std::abort();   // a writable folder always gets a file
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
    again.setWarningHandler([](const std::string&) {});
    if (!again.open(folder.string())) std::abort();
    if (again.getInt("coins", -1) != 250 || again.getString("name") != "fuzz") std::abort();
    return 0;
}
