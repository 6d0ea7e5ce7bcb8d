#pragma once
// The game's one gateway to saved progress and settings. Every accessor goes straight to the
// stored preferences; nothing is cached. Booleans are stored as 1 or 0, and a stored boolean
// reads true only when it holds exactly 1.
#include <string>
#include <string_view>

namespace roomie {

class SaveManager {
public:
    SaveManager() = delete;

    static int coinsCount();
    static void coinsCount(int value);
    static bool soundsOn();
    static void soundsOn(bool value);
    static bool gameRated();
    static void gameRated(bool value);
    static bool tikTikOpened();
    static void tikTikOpened(bool value);
    static bool isNewGame();
    static void isNewGame(bool value);
    static float soundsVolume();
    static void soundsVolume(float value);
    static float musicVolume();
    static void musicVolume(float value);

    // There is no way to un-buy.
    static void BuyProduct(const std::string& productId);
    static bool IsProductBought(const std::string& productId);
    static void SetProductApplied(const std::string& productId, bool applied);
    static bool IsProductApplied(const std::string& productId);

    static int GetInt(const std::string& key);
    static void SetInt(const std::string& key, int val);
    static float GetFloat(const std::string& key, float standardValue);
    static void SetFloat(const std::string& key, float val);
    static bool GetBool(const std::string& key, bool firstTrue);
    static void SetBool(const std::string& key, bool val);

private:
    // Per-product key prefixes; the product id follows directly.
    static constexpr std::string_view isProductBought = "isProductBought_";
    static constexpr std::string_view isProductApplied = "isProductApplied_";
};

}  // namespace roomie
