/*
 * Maps typed settings, the coin balance and per-product flags onto keys in Prefs. The named
 * accessors choose a key and a default, then mostly pass through the generic Get and Set helpers.
 * Defaults are supplied on reading and never written back, so an untouched setting stays absent
 * from the store. The coin balance has its own reading path because it may be held as a float or
 * an integer.
 */
#include "game/core/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/prefs/Prefs.h"

namespace roomie {

namespace {

// These strings are the keys of existing saves; changing one makes its stored value unreachable
// and the setting falls back to its default.
const std::string kCoinsCountKey = "coinsCount";
const std::string kSoundsOnKey = "SoundsOn";
const std::string kGameRatedKey = "GameRated";
const std::string kTikTikOpenedKey = "TTopened";
const std::string kIsNewGameKey = "isNewGame";
const std::string kSoundsVolumeKey = "soundsVolume";
const std::string kMusicVolumeKey = "musicVolume";

constexpr float kDefaultVolume = 0.5f;   // 0..1
constexpr int kStoredTrue = 1;
constexpr int kStoredFalse = 0;

// Joins prefix and id with nothing between: "isProductBought_" and "hat" give
// "isProductBought_hat".
std::string productKey(std::string_view prefix, const std::string& productId) {
    return std::string(prefix) + productId;
}

}  // namespace

// No coin flow goes below zero, so a negative balance is damage and reads as none; a balance
// stored as a float (by hand or an older build) keeps its whole coins instead of reading as 0, up
// to the top of the integer balance. The float is compared as a double: INT_MAX has no float.
int SaveManager::coinsCount() {
    // NaN serves as the default because no real balance equals it, so a stored 0 is still told
    // apart from no float at all.
    const float stored = Prefs::GetFloat(kCoinsCountKey, std::numeric_limits<float>::quiet_NaN());
    if (!std::isnan(stored)) {
        const double whole = std::floor(static_cast<double>(stored));
        if (!std::isfinite(whole) || whole <= 0) return 0;
        // Capping before the cast matters, since converting a double beyond the int range is
        // undefined. A stored 12.7 gives 12, and 3e9 gives INT_MAX.
        return whole >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(whole);
    }
    return std::max(GetInt(kCoinsCountKey), 0);
}
// Writes the value as given, without a change event; Wallet::Store is the path that also tells the
// labels.
void SaveManager::coinsCount(int value) { SetInt(kCoinsCountKey, value); }

bool SaveManager::soundsOn() { return GetBool(kSoundsOnKey, true); }
void SaveManager::soundsOn(bool value) { SetBool(kSoundsOnKey, value); }

bool SaveManager::gameRated() { return GetBool(kGameRatedKey, false); }
void SaveManager::gameRated(bool value) { SetBool(kGameRatedKey, value); }

bool SaveManager::tikTikOpened() { return GetBool(kTikTikOpenedKey, false); }
void SaveManager::tikTikOpened(bool value) { SetBool(kTikTikOpenedKey, value); }

// True by default, so a store without this key counts as a new game until false is written.
bool SaveManager::isNewGame() { return GetBool(kIsNewGameKey, true); }
void SaveManager::isNewGame(bool value) { SetBool(kIsNewGameKey, value); }

float SaveManager::soundsVolume() { return GetFloat(kSoundsVolumeKey, kDefaultVolume); }
void SaveManager::soundsVolume(float value) { SetFloat(kSoundsVolumeKey, value); }

float SaveManager::musicVolume() { return GetFloat(kMusicVolumeKey, kDefaultVolume); }
void SaveManager::musicVolume(float value) { SetFloat(kMusicVolumeKey, value); }

void SaveManager::BuyProduct(const std::string& productId) { SetBool(productKey(isProductBought, productId), true); }

bool SaveManager::IsProductBought(const std::string& productId) {
    return GetBool(productKey(isProductBought, productId), false);
}

// Only this product's flag changes; the one-per-group rule is kept by Inventory::Apply.
void SaveManager::SetProductApplied(const std::string& productId, bool applied) {
    SetBool(productKey(isProductApplied, productId), applied);
}

bool SaveManager::IsProductApplied(const std::string& productId) {
    return GetBool(productKey(isProductApplied, productId), false);
}

int SaveManager::GetInt(const std::string& key) { return Prefs::GetInt(key, 0); }

void SaveManager::SetInt(const std::string& key, int val) { Prefs::SetInt(key, val); }

float SaveManager::GetFloat(const std::string& key, float standardValue) {
    return Prefs::HasKey(key) ? Prefs::GetFloat(key, standardValue) : standardValue;
}

void SaveManager::SetFloat(const std::string& key, float val) { Prefs::SetFloat(key, val); }

// `firstTrue` is the answer only while the key is absent. Once a value exists the default no
// longer counts: a stored 0 reads false even for soundsOn, whose default is true.
bool SaveManager::GetBool(const std::string& key, bool firstTrue) {
    if (!Prefs::HasKey(key)) return firstTrue;
    return Prefs::GetInt(key, kStoredFalse) == kStoredTrue;
}

void SaveManager::SetBool(const std::string& key, bool val) { Prefs::SetInt(key, val ? kStoredTrue : kStoredFalse); }

}  // namespace roomie
