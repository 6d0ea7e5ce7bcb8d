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

bool SaveTexture::ExportFolderReady(const std::string& dataPath, const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        Log::Error("cannot make the export folder " + folder + (ec ? ": " + ec.message() : ": it is not a folder"));
        return false;
    }
    // Exports stay inside the data folder, whatever a link in its place points at.
    const fs::path base = fs::canonical(dataPath, ec);
    const fs::path real = ec ? fs::path() : fs::canonical(folder, ec);
    const auto rel = real.lexically_relative(base);
    if (ec || rel.empty() || *rel.begin() == "..") {
        Log::Error("the export folder " + folder + " leads out of the data folder; nothing was saved");
        return false;
    }
    return true;
}

void SaveTexture::SaveTexturee() {
    const std::string dataPath = DataFolder();
    // Without a data folder (a run that keeps everything in memory) there is nowhere we may write.
    if (dataPath.empty()) {
        Log::Error("no data folder: the texture was not saved");
        return;
    }
    if (!texture) {
        Log::Error("SaveTexture has no texture to save");
        return;
    }
    const std::string folder = dataPath + kFolderName;
    if (!ExportFolderReady(dataPath, folder)) return;
    const std::string file = folder + kFilePrefix + std::to_string(Random::Range(0, kNameNumbers)) + ".png";
    std::string error;
    if (!texture->SavePng(file, error)) {
        Log::Error("could not write " + file + ": " + error);
        return;
    }
    std::error_code ec;
    const auto kilobytes = std::filesystem::file_size(file, ec) / 1024;
    Log::Info(std::to_string(ec ? 0 : kilobytes) + "Kb was saved as: " + folder);
}

}  // namespace roomie
