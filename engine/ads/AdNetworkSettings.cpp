/*
 * Overlays the values found in an optional JSON file on the settings the caller passes in, so
 * absent keys leave their fields as they were.
 */
#include "engine/ads/AdNetworkSettings.h"

#include "engine/data/AssetFile.h"
#include "engine/data/Assets.h"

namespace roomie {
namespace {

// A key that is present with the wrong type, such as a string, throws, and Read's catch turns that
// into an error.
void readFloat(const Json& j, const char* key, float& out) {
    if (auto it = j.find(key); it != j.end()) out = it->get<float>();
}

}  // namespace

bool AdNetworkSettings::Read(AdNetworkSettings& out, std::string& error) {
    const std::filesystem::path file = Assets::Resolve(kFile, {".json"});
    if (file.empty()) return true;
    Json j;
    if (!AssetFile::ReadJson(file, j, error)) return false;
    try {
        // Fields are written one by one: if a later key is malformed, Read returns false but the
        // values read before it stay in `out`.
        readFloat(j, "initSeconds", out.initSeconds);
        readFloat(j, "loadSeconds", out.loadSeconds);
        readFloat(j, "interstitialSeconds", out.interstitialSeconds);
        readFloat(j, "rewardedSeconds", out.rewardedSeconds);
        readFloat(j, "bannerHeightDp", out.bannerHeightDp);
        readFloat(j, "bannerWidthDp", out.bannerWidthDp);
        readFloat(j, "screenWidthDp", out.screenWidthDp);
        if (auto it = j.find("failingUnits"); it != j.end())
            for (const Json& unit : *it) out.failingUnits.insert(unit.get<std::string>());
        if (auto it = j.find("failMessage"); it != j.end()) out.failMessage = it->get<std::string>();
    } catch (const Json::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace roomie
