#include "game/extras/SaveTexture.h"

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"

namespace roomie {

void SaveTexture::Reflect(Reflector<SaveTexture>& r) {
    ROOMIE_FIELDS(r, texture);
    r.method("SaveTexturee", &SaveTexture::SaveTexturee);
}

namespace {
// The data folder is where the engine opened the stored preferences; empty when they live in
// memory only.
std::string DataFolder() {
    const std::string& store = Prefs::Store().filePath();
    return store.empty() ? std::string() : std::filesystem::path(store).parent_path().string();
}
}  // namespace

void SaveTexture::SaveTexturee() {
    const std::string dataPath = DataFolder();
    // Without a data folder (a run that keeps everything in memory) there is nowhere we may write.
    if (dataPath.empty()) {
        Log::Error("no data folder: the texture was not saved");
        return;
    }
    const std::string folder = dataPath + kFolderName;
    std::filesystem::create_directories(folder);
    const std::string file = folder + kFilePrefix + std::to_string(Random::Range(0, kNameNumbers)) + ".png";
    std::string error;
    if (!texture->SavePng(file, error)) {
        Log::Error("could not write " + file + ": " + error);
        return;
    }
    const auto kilobytes = std::filesystem::file_size(file) / 1024;
    Log::Info(std::to_string(kilobytes) + "Kb was saved as: " + folder);
}

}  // namespace roomie
