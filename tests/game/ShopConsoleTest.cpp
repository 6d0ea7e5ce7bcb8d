// The shipped clothes shop under the console: its catalogue replaced while the shop is open, and
// the shop's own choice of products read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameTypes.h"
#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/platform/Engine.h"

namespace roomie {
namespace {

namespace fs = std::filesystem;

// Drives the running game through JSON command lines, as a console user would. SetUp leaves the
// clothes shop open.
class ShopConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's data.
        data = fs::temp_directory_path() / ("roomie-shop-console-" + std::to_string(getpid()));
        fs::create_directories(data);
        EngineConfig config;
        config.headless = true;
        config.seed = 1;
        config.dataDir = data.string();
        config.registerTypes = &RegisterAllTypes;
        engine = std::make_unique<Engine>(config);
        std::string error;
        ASSERT_TRUE(engine->LoadFirstScene(error)) << error;
        console = std::make_unique<Console>(*engine);
        Log::SetEcho(false);
        Send(R"({"cmd": "step", "frames": 2})");
        Send(R"({"cmd": "call", "target": "@WindowShopClothes", "method": "Open", "args": []})");
        Send(R"({"cmd": "step", "frames": 2})");
    }
    void TearDown() override {
        // The console was built on the engine, so it goes first; the data directory goes after the
        // engine that was given it.
        console.reset();
        engine.reset();
        Log::SetEcho(true);
        fs::remove_all(data);
    }
    // Runs one command and returns its parsed answer. Pass ok as false when a refusal is expected;
    // an answer without an "ok" field counts as refused.
    Json Send(const std::string& line, bool ok = true) {
        const Json answer = Json::parse(console->Execute(line));
        EXPECT_EQ(answer.value("ok", false), ok) << line << " -> " << answer.dump();
        return answer;
    }
    // The field may be a dotted path through references and list positions, such as
    // currentCategoryProducts.1.name.
    Json Get(const std::string& field) {
        return Send(R"({"cmd": "get", "target": "@WindowShopClothes", "field": ")" + field + R"("})")["value"];
    }

    fs::path data;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Console> console;
};

// The shop held pointers into the catalogue's list, which a `set` replaces: the next step read
// freed memory (seen under the sanitizer build).
TEST_F(ShopConsoleTest, ACatalogueReplacedWhileTheShopIsOpenIsReadAnewOnTheNextStep) {
    // The same products are written back, so the values stay equal while the list that held them
    // is replaced.
    const Json products = Send(R"({"cmd": "get", "target": "@ClothesController", "field": "products"})")["value"];
    Json set = {{"cmd", "set"}, {"target", "@ClothesController"}, {"field", "products"}, {"value", products}};
    Send(set.dump());
    Send(R"({"cmd": "call", "target": "@WindowShopClothes", "method": "btn_ChangeProduct", "args": [1]})");
    const Json listed = Get("currentCategoryProducts");
    const int shown = Get("currentProductIndex").get<int>();
    // The last step of the test moves one product further, so another has to follow the one shown.
    ASSERT_LT(shown + 1, static_cast<int>(listed.size()));
    EXPECT_EQ(Get("currentProduct"), listed[shown]) << "the next outfit, read from the new list";
    EXPECT_EQ(Get("shopPanel.productNameText.text"), listed[shown]["name"]);

    // A catalogue that no longer lists the shown product: the shop holds none rather than a stale one.
    Json fewer = Json::array();
    for (const Json& p : products)
        if (p["id"] != listed[shown]["id"]) fewer.push_back(p);
    set["value"] = fewer;
    Send(set.dump());
    // No step comes between the replacement and this read: the lost product must already be gone.
    EXPECT_TRUE(Get("currentProduct").is_null());
    EXPECT_TRUE(Get("currentCategoryProducts." + std::to_string(shown)).is_null());
    // Buying with no current product must still be answered as a successful call.
    Send(R"({"cmd": "call", "target": "@WindowShopClothes", "method": "btn_Buy", "args": []})");
    Send(R"({"cmd": "call", "target": "@WindowShopClothes", "method": "btn_ChangeProduct", "args": [1]})");
    // The lost product leaves an empty slot and the others keep their positions. If slot 1 was
    // shown, it is now null, and a step of 1 reaches slot 2, the same product as before.
    EXPECT_EQ(Get("currentProduct.id"), listed[shown + 1]["id"]);
}

TEST_F(ShopConsoleTest, TheShopsChoiceIsReadOnlyToTheConsole) {
    EXPECT_EQ(Get("currentCategory"), "Outfit");
    const std::string shown = std::to_string(Get("currentProductIndex").get<int>());
    EXPECT_EQ(Get("currentProduct.name"), Get("currentCategoryProducts." + shown + ".name"));
    const Json answer =
        Send(R"({"cmd": "set", "target": "@WindowShopClothes", "field": "currentProduct", "value": null})", false);
    // Besides the refusal itself, the answer must name the field as its kind of error.
    EXPECT_EQ(answer.value("kind", ""), "field");
}

}  // namespace
}  // namespace roomie
