// The product catalogues, the clothes helpers and the shop windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/room/MainController.h"
#include "game/shop/CategoryButton.h"
#include "game/shop/ClothCheck.h"
#include "game/shop/ClothElement.h"
#include "game/shop/ClothPair.h"
#include "game/shop/ClothesController.h"
#include "game/shop/DecorController.h"
#include "game/shop/Outfit.h"
#include "game/shop/OutfitChanger.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/WindowShopClothes.h"
#include "game/shop/WindowShopDecor.h"
#include "game/ui/WindowGameplay.h"
#include "game/windows/WindowInfo.h"
#include "tests/game/ServiceWorldTest.h"

namespace roomie {
namespace {

using C = ProductCategory;

// Lets a test name just the flags it sets, as in {.variable = true}; the rest stay false.
struct Flags {
    bool standard = false;
    bool exclusive = false;
    bool variable = false;
};

// Builds small catalogues and reads back which items are visible, what is saved and which sounds
// were played.
class ShopTest : public testing::ServiceWorldTest {
protected:
    // A record with its own item in the scene, named after its id.
    template <class P = ClothProduct>
    P Make(const std::string& id, C category, Flags f = {}, int price = 10) {
        // P is ClothProduct by default; the decor test asks for the plain Product.
        P p;
        p.name = id;
        p.id = id;
        p.category = category;
        p.price = price;
        p.isStandard = f.standard;
        p.isExclusive = f.exclusive;
        p.isVariable = f.variable;
        // The item carries the product's id as its object name, which is what lets Shown look it
        // up by id.
        p.sceneObject = SceneObject::Create(id);
        return p;
    }
    ClothesController* Clothes(std::vector<ClothProduct> products) {
        auto* c = SceneObject::Create("Clothes")->AddComponent<ClothesController>();
        // The products arrive after the component is added, so tests that depend on the
        // controller's start-up call Frame() afterwards.
        c->products = std::move(products);
        return c;
    }
    // A missing object and a hidden one both count as not shown.
    bool Shown(const std::string& name) const {
        SceneObject* o = World::Find(name);
        return o && o->activeSelf();
    }
    static std::vector<std::string> Ids(const std::vector<Product*>& list) {
        std::vector<std::string> ids;
        for (const Product* p : list) ids.push_back(p->id);
        return ids;
    }
    // Marks a product as bought in either case; with applied false it is one the player owns but
    // has taken off.
    static void Own(const std::string& id, bool applied) {
        SaveManager::BuyProduct(id);
        SaveManager::SetProductApplied(id, applied);
    }
    // One-shot sounds are children of the sound service named after their clips, so the last name
    // is the latest sound.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> names;
        for (int i = 0; i < sound->object().childCount(); ++i) names.push_back(sound->object().child(i)->name());
        return names;
    }
    void Frame() { world->Frame(0.01f); }

};

TEST_F(ShopTest, AFreshStoreOwnsAndShowsExactlyTheStandardProducts) {
    auto* c = Clothes({Make("outfit.plush", C::Outfit, {.standard = true, .variable = true}),
                       Make("outfit.mint", C::Outfit, {.variable = true}), Make("neck.bow", C::Neck, {.standard = true}),
                       Make("head.cap", C::Head)});
    // Start-up grants the standard products to the empty store; before this frame nothing has been
    // saved.
    Frame();
    for (const Product* p : c->Products()) {
        EXPECT_EQ(p->IsBought(), p->isStandard) << p->id;
        EXPECT_EQ(p->IsApplied(), p->isStandard) << p->id;
        EXPECT_EQ(Shown(p->id), p->isStandard) << p->id;
    }
}

TEST_F(ShopTest, AUsedStoreKeepsADefaultThePlayerTookOffAndGrantsANewOne) {
    // The bow is bought but taken off, while the scarf has no saved flags. Both are standard, so
    // start-up has to go by what is saved to leave the first alone and grant the second.
    Own("neck.bow", false);
    Clothes({Make("neck.bow", C::Neck, {.standard = true}), Make("neck.scarf", C::Neck, {.standard = true})});
    Frame();
    EXPECT_FALSE(SaveManager::IsProductApplied("neck.bow"));
    EXPECT_FALSE(Shown("neck.bow"));
    EXPECT_TRUE(SaveManager::IsProductApplied("neck.scarf")) << "a default added since is granted";
    EXPECT_TRUE(Shown("neck.scarf"));
}

TEST_F(ShopTest, AnExclusiveIsListedOnlyOnceOwnedAndVariablesAreListedOwnedOrNot) {
    auto* c = Clothes({Make("outfit.plush", C::Outfit, {.variable = true}),
                       Make("outfit.scary", C::Outfit, {.exclusive = true, .variable = true}),
                       Make("outfit.mint", C::Outfit), Make("head.cap", C::Head, {.variable = true})});
    // Plush and mint are listed although nobody owns them, because they can be bought. Scary is
    // exclusive and stays out until it is owned.
    EXPECT_EQ(Ids(c->ProductsInCategory(C::Outfit)), (std::vector<std::string>{"outfit.plush", "outfit.mint"}));
    // This list goes by the variable flag alone, so the unowned exclusive is in it and mint is
    // not.
    EXPECT_EQ(Ids(c->VariableProductsInCategory(C::Outfit)),
              (std::vector<std::string>{"outfit.plush", "outfit.scary"}));
    SaveManager::BuyProduct("outfit.scary");
    // Once owned, the exclusive takes its place in catalogue order, between plush and mint, rather
    // than at the end.
    EXPECT_EQ(Ids(c->ProductsInCategory(C::Outfit)),
              (std::vector<std::string>{"outfit.plush", "outfit.scary", "outfit.mint"}));
    EXPECT_TRUE(c->ProductsInCategory(C::Glasses).empty());
}

// A resolver of scene data paths over the current world.
class WorldPaths : public RefResolver {
public:
    // A value that is not a string and a name that is not in the world both end as null with the
    // error set.
    SceneObject* ResolveObject(const Json& value, std::string& error) const override {
        SceneObject* o = value.is_string() ? World::Find(value.get<std::string>()) : nullptr;
        if (!o) error = "nothing there";
        return o;
    }
};

TEST_F(ShopTest, TheSeparatorKeepsTheDecorNumbersInStoredLists) {
    // The separator is a real category with a name of its own, so a stored list may contain it.
    EXPECT_EQ(CategoryName(C::__________), "__________");
    EXPECT_EQ(CategoryName(C::Foot), "Foot");
    EXPECT_EQ(FieldCodec<ProductCategory>::ToJson(C::Wall), Json("Wall"));
    // The rug has to exist before the list is read, since its reference is looked up by name at
    // that moment.
    SceneObject::Create("Rug");
    const Json list = Json::parse(R"([
        {"name": "Rug", "category": "Floor", "id": "floor.rug", "price": 5, "sceneObject": "Rug"},
        {"name": "Clock", "category": "OtherDecor", "id": "other.clock", "price": 9, "isVariable": true},
        {"name": "Line", "category": "__________", "id": "none"}])");
    std::vector<Product> products;
    // The clock has no item and the last entry has neither item nor price; absent fields must not
    // stop a record from being read.
    FieldCodec<std::vector<Product>>::FromJson(list, products, WorldPaths());
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(static_cast<int>(products[0].category), 9);
    EXPECT_EQ(products[0].sceneObject.get(), World::Find("Rug"));
    EXPECT_EQ(static_cast<int>(products[1].category), 11);
    EXPECT_TRUE(products[1].isVariable);
    // The separator holds the number 7, with Floor at 9 and OtherDecor at 11. Stored data that
    // uses these numbers depends on them staying put.
    EXPECT_EQ(static_cast<int>(products[2].category), 7);
    const Product copy = products[0].Clone();
    EXPECT_EQ(copy.sceneObject.get(), products[0].sceneObject.get()) << "the item is shared, not copied";
    EXPECT_EQ(copy.price, 5);
}

TEST_F(ShopTest, PuttingOnAOneOfAKindPieceTakesOffOnlyTheOthersOfItsKind) {
    auto* c = Clothes({Make("shirt.tee", C::Shirt, {.variable = true}), Make("shirt.tux", C::Shirt, {.variable = true}),
                       Make("shirt.badge", C::Shirt), Make("head.cap", C::Head, {.variable = true})});
    // Three pieces are worn at once, two of them shirts, so that the next step can show which ones
    // give way.
    for (const char* id : {"shirt.tee", "shirt.badge", "head.cap"}) Own(id, true);
    Own("shirt.tux", false);
    // The tux is variable, so it displaces the variable tee in its category. The badge is a shirt
    // too, but not variable, and stays on.
    c->products[1].Apply();
    EXPECT_TRUE(SaveManager::IsProductApplied("shirt.tux"));
    EXPECT_FALSE(SaveManager::IsProductApplied("shirt.tee"));
    EXPECT_TRUE(SaveManager::IsProductApplied("shirt.badge")) << "not one of a kind";
    EXPECT_TRUE(SaveManager::IsProductApplied("head.cap")) << "another category";
    c->products[2].Apply();  // a plain piece changes nothing else
    EXPECT_TRUE(SaveManager::IsProductApplied("shirt.tux"));
}

TEST_F(ShopTest, ThePanelShowsTheOneButtonTheProductsStateCallsFor) {
    auto* panel = SceneObject::Create("Panel")->AddComponent<ShopPanel>();
    const char* names[] = {"Buy", "Apply", "Applied", "Unapply", "Exclusive"};
    // The slots run in the same order as the names, so one index serves both in the checks below.
    Ref<SceneObject>* slots[] = {&panel->buyButton, &panel->applyButton, &panel->appliedButton, &panel->unapplyButton,
                                 &panel->exclusiveButton};
    for (int i = 0; i < 5; ++i) *slots[i] = SceneObject::Create(names[i], &panel->object());
    struct Row {
        bool owned, applied, exclusive, variable;
        const char* shown;
    };
    // Ownership is decided first: an unowned product shows Exclusive or Buy, whatever its applied
    // flag says. An owned one that is not worn shows Apply. A worn one shows Applied if it is
    // variable, since it is replaced rather than taken off, and Unapply if it is not.
    const Row rows[] = {
        {false, false, true, false, "Exclusive"}, {false, true, true, true, "Exclusive"},
        {false, false, false, true, "Buy"},       {false, true, false, false, "Buy"},
        {true, false, true, true, "Apply"},       {true, false, false, false, "Apply"},
        {true, true, false, true, "Applied"},     {true, true, true, true, "Applied"},
        {true, true, false, false, "Unapply"},    {true, true, true, false, "Unapply"},
    };
    int n = 0;
    for (const Row& row : rows) {
        Product p;
        // Each row gets a fresh id, because the flags are saved per id and would otherwise carry
        // over to the next row.
        p.id = "row." + std::to_string(n++);
        p.isExclusive = row.exclusive;
        p.isVariable = row.variable;
        if (row.owned) SaveManager::BuyProduct(p.id);
        SaveManager::SetProductApplied(p.id, row.applied);
        panel->UpdateButton(&p);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(slots[i]->get()->activeSelf(), std::string(names[i]) == row.shown)
                << "row " << n - 1 << " (" << row.shown << "), button " << names[i];
    }
    // With no product to describe, the panel hides all five buttons.
    panel->UpdateButton(nullptr);
    for (auto* slot : slots) EXPECT_FALSE(slot->get()->activeSelf());
}

// Adds the windows the shops work with: the gameplay menu they return to and the message window
// that reports a lack of coins.
class ShopWindowTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        menu = MakeWindow<WindowGameplay>("Menu");
        info = MakeWindow<WindowInfo>("Info");
        info->infoText = SceneObject::Create("Message", &info->object())->AddComponent<Text>();
        info->okText = SceneObject::Create("Caption", &info->object())->AddComponent<Text>();
    }
    // A clothes shop with a panel and one tab per category.
    WindowShopClothes* ClothesShop(std::vector<C> tabs) {
        // The shop is built closed, so its panel, labels and tabs are all in place before a test
        // opens it.
        auto* shop = MakeWindow<WindowShopClothes>("Clothes Shop");
        auto* panel = SceneObject::Create("Product Panel", &shop->object())->AddComponent<ShopPanel>();
        panel->productNameText = SceneObject::Create("Name", &panel->object())->AddComponent<Text>();
        panel->productPriceText = SceneObject::Create("Price", &panel->object())->AddComponent<Text>();
        panel->buyButton = SceneObject::Create("Buy", &panel->object());
        panel->applyButton = SceneObject::Create("Apply", &panel->object());
        panel->appliedButton = SceneObject::Create("Applied", &panel->object());
        panel->unapplyButton = SceneObject::Create("Unapply", &panel->object());
        panel->exclusiveButton = SceneObject::Create("Exclusive", &panel->object());
        shop->shopPanel = panel;
        shop->coinsText = SceneObject::Create("Coins", &shop->object())->AddComponent<Text>();
        // Tabs are stored in the order given, so categoryButtons[i] belongs to tabs[i].
        for (C c : tabs) {
            auto* tab = SceneObject::Create(CategoryName(c), &shop->object())->AddComponent<CategoryButton>();
            tab->category = c;
            tab->shop = shop;
            tab->myText = SceneObject::Create("Caption", &tab->object())->AddComponent<Text>();
            tab->selectedLine = SceneObject::Create("Selected", &tab->object());
            shop->categoryButtons.push_back(tab);
        }
        return shop;
    }
    // Names the first button whose own active flag is set. It does not check that the others are
    // hidden; the panel test does that.
    std::string ShownButton(WindowShop* shop) const {
        ShopPanel* p = shop->shopPanel.get();
        for (auto* b : {&p->buyButton, &p->applyButton, &p->appliedButton, &p->unapplyButton, &p->exclusiveButton})
            if (b->get()->activeSelf()) return b->get()->name();
        return "none";
    }
    WindowGameplay* menu = nullptr;
    WindowInfo* info = nullptr;
};

TEST_F(ShopWindowTest, SteppingPreviewsEachProductAndEveryWayOutRestoresTheAppliedOnes) {
    // One variable piece and one plain piece are worn, so both kinds of preview can be compared
    // with what was applied.
    Own("outfit.plush", true);
    Own("neck.bow", true);
    Clothes({Make("outfit.plush", C::Outfit, {.variable = true}), Make("outfit.mint", C::Outfit, {.variable = true}),
             Make("outfit.star", C::Outfit, {.variable = true}), Make("neck.bow", C::Neck),
             Make("neck.scarf", C::Neck)});
    auto* shop = ClothesShop({C::Outfit, C::Neck});
    Frame();
    menu->Open();
    // Opening a shop from the menu closes the menu, which is why going back has to open it again.
    menu->_OpenClothesShop_();
    EXPECT_FALSE(menu->object().activeSelf());
    ASSERT_TRUE(shop->object().activeSelf());
    EXPECT_EQ(shop->currentProduct->id, "outfit.plush") << "opens on the outfits, at the one worn";
    EXPECT_EQ(ShownButton(shop), "Applied");
    // The tab of the current category turns white and shows its line; the other keeps the blue
    // caption and no line.
    EXPECT_EQ(shop->categoryButtons[0]->myText->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(shop->categoryButtons[0]->selectedLine->activeSelf());
    EXPECT_FALSE(shop->categoryButtons[1]->selectedLine->activeSelf());
    EXPECT_EQ(shop->categoryButtons[1]->myText->color, Color(0.29f, 0.67f, 0.96f, 1));

    const std::vector<std::string> walk = {"outfit.mint", "outfit.star", "outfit.plush", "outfit.star"};
    // The steps wrap at both ends: from plush, three steps forward pass mint and star and come
    // back to plush, and one step back lands on star.
    const int steps[] = {1, 1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        shop->btn_ChangeProduct(steps[i]);
        EXPECT_EQ(shop->currentProduct->id, walk[i]);
        // Plush is still the applied outfit throughout; the preview merely hides it while another
        // outfit is current.
        for (const char* id : {"outfit.plush", "outfit.mint", "outfit.star"})
            EXPECT_EQ(Shown(id), walk[i] == id) << "one of a kind: only the current one shows, step " << i;
    }
    // Star was previewed but never bought, so the panel offers it for sale.
    EXPECT_EQ(ShownButton(shop), "Buy");
    EXPECT_EQ(shop->shopPanel->productNameText->text, "outfit.star");

    // Another category: the preview ends; a plain piece is shown beside the applied one.
    shop->categoryButtons[1]->btn_ChangeCategory();
    // Changing the category must undo the outfit preview before the neck pieces are shown.
    EXPECT_TRUE(Shown("outfit.plush"));
    EXPECT_FALSE(Shown("outfit.star"));
    EXPECT_EQ(shop->currentProduct->id, "neck.bow");
    EXPECT_EQ(ShownButton(shop), "Unapply");
    shop->btn_ChangeProduct(1);
    // Neck pieces here are not variable, so a previewed scarf does not hide the worn bow.
    EXPECT_TRUE(Shown("neck.bow") && Shown("neck.scarf"));

    shop->btn_BackToGameplay_();
    EXPECT_TRUE(menu->object().activeSelf());
    EXPECT_FALSE(shop->object().activeSelf());
    EXPECT_TRUE(Shown("neck.bow"));
    EXPECT_FALSE(Shown("neck.scarf")) << "leaving ends the preview";

    // The window going away by any other way ends a preview as well.
    shop->Open();
    // The shop opens on the worn plush again, so one step gives mint.
    shop->btn_ChangeProduct(1);
    EXPECT_TRUE(Shown("outfit.mint"));
    // This hides the window without going through its own close button, and the worn outfit must
    // still come back.
    shop->object().SetActive(false);
    EXPECT_FALSE(Shown("outfit.mint"));
    EXPECT_TRUE(Shown("outfit.plush"));
}

TEST_F(ShopWindowTest, BuyingWithExactlyEnoughLeavesNothingAndWearsItAtOnce) {
    Own("head.cap", true);
    // The outfit costs the default 10 and is unowned; the crown costs 900 and competes with the
    // worn cap.
    Clothes({Make("outfit.plush", C::Outfit), Make("head.cap", C::Head, {.variable = true}),
             Make("head.crown", C::Head, {.variable = true}, 900)});
    auto* shop = ClothesShop({C::Outfit, C::Head});
    Frame();
    shop->Open();
    EXPECT_EQ(shop->currentProduct->id, "outfit.plush") << "nothing worn: the first outfit";
    shop->ChangeCategory(C::Head);
    // The head category starts at the worn cap, so one step forward is the crown.
    shop->btn_ChangeProduct(1);
    ASSERT_EQ(shop->currentProduct->id, "head.crown");

    // One coin short of 900. The refusal must leave the balance, the ownership and the worn cap
    // untouched.
    SaveManager::coinsCount(899);
    shop->btn_Buy();
    EXPECT_TRUE(info->object().activeSelf());
    EXPECT_EQ(info->infoText->text, "Have no coins");
    EXPECT_EQ(info->okText->text, "Ok");
    EXPECT_EQ(Sounds().back(), "noCoins");
    EXPECT_EQ(SaveManager::coinsCount(), 899);
    EXPECT_FALSE(SaveManager::IsProductBought("head.crown"));
    EXPECT_TRUE(SaveManager::IsProductApplied("head.cap"));
    // Closes the message left by the refusal before the next attempt.
    info->btn_OK();

    // A balance equal to the price is enough: 900 less 900 leaves 0.
    SaveManager::coinsCount(900);
    shop->btn_Buy();
    EXPECT_EQ(Sounds().back(), "productBought");
    EXPECT_EQ(SaveManager::coinsCount(), 0);
    EXPECT_EQ(shop->coinsText->text, "0");
    // Buying also applies the product, so no separate press of Apply is needed.
    EXPECT_TRUE(SaveManager::IsProductApplied("head.crown"));
    EXPECT_FALSE(SaveManager::IsProductApplied("head.cap")) << "one of a kind: replaced";
    EXPECT_TRUE(Shown("head.crown"));
    EXPECT_FALSE(Shown("head.cap"));
    EXPECT_EQ(ShownButton(shop), "Applied");

    // A plain piece can be taken off and put back.
    shop->ChangeCategory(C::Outfit);
    shop->btn_Buy();  // the outfit costs 10; the balance is 0
    EXPECT_FALSE(SaveManager::IsProductBought("outfit.plush"));
    // The outfit was refused at a balance of 0; exactly its price of 10 lets the same press
    // succeed.
    SaveManager::coinsCount(10);
    shop->btn_Buy();
    // The outfit is not variable, so once worn it offers to be taken off instead of showing
    // Applied.
    EXPECT_EQ(ShownButton(shop), "Unapply");
    shop->btn_Unapply();
    // Taking a piece off hides it even though it is still the product selected in the shop.
    EXPECT_FALSE(Shown("outfit.plush"));
    EXPECT_EQ(ShownButton(shop), "Apply");
    shop->btn_Apply();
    EXPECT_TRUE(Shown("outfit.plush"));
    EXPECT_EQ(Sounds().back(), "apply");
}

TEST_F(ShopWindowTest, AnOwnedExclusiveIsListedWithTheApplyButton) {
    Clothes({Make("outfit.plush", C::Outfit, {.standard = true, .variable = true}),
             Make("outfit.scary", C::Outfit, {.exclusive = true, .variable = true})});
    auto* shop = ClothesShop({C::Outfit});
    Frame();
    shop->Open();
    // Only plush is listed, as the exclusive is not owned yet.
    EXPECT_EQ(shop->currentCategoryProducts.size(), 1u);
    shop->Close();
    // Ownership changes while the shop is closed; opening it again must build the list anew.
    SaveManager::BuyProduct("outfit.scary");
    shop->Open();
    ASSERT_EQ(shop->currentCategoryProducts.size(), 2u);
    shop->btn_ChangeProduct(1);
    EXPECT_EQ(shop->currentProduct->id, "outfit.scary");
    // Owning an exclusive is enough to wear it: the panel treats it like another owned product and
    // does not show the Exclusive button.
    EXPECT_EQ(ShownButton(shop), "Apply");
    shop->btn_Apply();
    EXPECT_TRUE(SaveManager::IsProductApplied("outfit.scary"));
    // Both outfits are variable, so applying one takes off the standard one granted at start-up.
    EXPECT_FALSE(SaveManager::IsProductApplied("outfit.plush"));
}

TEST_F(ShopWindowTest, TheDecorShopPutsTheRoomButtonsAwayAndBringsThemBackAsTheyWere) {
    SceneObject* roomObject = SceneObject::Create("MainController");
    auto* room = roomObject->AddComponent<MainController>();
    room->enabled(false);  // its start-up needs the whole room; the shop reads only the button groups
    SceneObject* mainButtons = SceneObject::Create("Main Buttons");
    SceneObject* modeButtons = SceneObject::Create("Mode Buttons");
    // The controller refers to the button groups by their transforms, while the shop's effect is
    // read from the objects' active flags.
    room->mainButtons = &mainButtons->transform();
    room->modeButtons = &modeButtons->transform();
    auto* decor = SceneObject::Create("Decor")->AddComponent<DecorController>();
    decor->products = {Make<Product>("wall.peach", C::Wall, {.standard = true, .variable = true}),
                       Make<Product>("wall.dots", C::Wall, {.variable = true})};
    // This shop has no product panel or coins label, and its tab has no caption, line or link to
    // the shop, so the run also covers those references being empty.
    auto* shop = MakeWindow<WindowShopDecor>("Decor Shop");
    auto* tab = SceneObject::Create("Wall", &shop->object())->AddComponent<CategoryButton>();
    tab->category = C::Wall;
    shop->categoryButtons.push_back(tab);
    Frame();

    menu->Open();
    menu->_OpenDecorShop_();
    // Both groups were active when the shop opened, which is the state it has to remember.
    EXPECT_FALSE(mainButtons->activeSelf());
    EXPECT_FALSE(modeButtons->activeSelf());
    EXPECT_EQ(shop->currentCategory, C::Wall) << "nothing is listed under the first category";
    shop->btn_ChangeProduct(1);
    EXPECT_TRUE(Shown("wall.dots"));
    shop->btn_BackToGameplay_();
    EXPECT_TRUE(mainButtons->activeSelf());
    EXPECT_TRUE(modeButtons->activeSelf());
    // Dots was a preview, while peach is the standard wall applied at start-up.
    EXPECT_FALSE(Shown("wall.dots"));
    EXPECT_TRUE(Shown("wall.peach"));

    mainButtons->SetActive(false);  // a mode that keeps them hidden
    shop->Open();
    shop->Close();
    // Each group returns to the state it had at opening: the main buttons were hidden and stay so,
    // the mode buttons were shown and come back.
    EXPECT_FALSE(mainButtons->activeSelf());
    EXPECT_TRUE(modeButtons->activeSelf());
}

TEST_F(ShopTest, AnOutfitModelTakesTheClothesOntoItsAttachmentPointsKeepingTheirOffsets) {
    auto* c = Clothes({Make("head.cap", C::Head), Make("shirt.tee", C::Shirt), Make("outfit.mint", C::Outfit)});
    SceneObject* cap = c->products[0].sceneObject.get();
    // This offset and the rotation below are the cap's local values, which must survive the change
    // of parent.
    cap->transform().localPosition(Vector3(0, 0.3, -0.1));
    cap->transform().localRotation(math::Euler({0, 0, 15}));
    cap->SetActive(false);  // hidden items move too
    SceneObject* model = SceneObject::Create("Model");
    // The model stays inactive while its bones are built, so Outfit meets a complete hierarchy
    // when it is switched on.
    model->SetActive(false);
    SceneObject* bone = SceneObject::Create("Bone", model);
    bone->transform().localPosition(Vector3(0, 2, 0));
    SceneObject* head = SceneObject::Create("Head", bone);
    SceneObject* shirt = SceneObject::Create("Shirt", model);
    SceneObject::Create("Head", shirt);  // depth first: the first "Head" wins
    model->AddComponent<Outfit>();
    model->SetActive(true);
    // The item goes to the object named after its category, found at any depth: here Head lies
    // under Bone.
    EXPECT_EQ(cap->parent(), head);
    // The local offset is kept, not the world position. With the bone at height 2 the cap ends up
    // at 2.3 in the world instead of staying at 0.3.
    EXPECT_EQ(cap->transform().localPosition(), Vector3(0, 0.3, -0.1));
    EXPECT_NEAR(cap->transform().localEulerAngles().z, 15.0f, 1e-3f);
    EXPECT_EQ(c->products[1].sceneObject->parent(), shirt);
    EXPECT_EQ(c->products[2].sceneObject->parent(), nullptr) << "no attachment point for outfits";
}

TEST_F(ShopTest, ClothesMirrorTheSavedStateInASceneWithoutTheCatalogue) {
    Own("head.cap", true);
    Own("head.crown", false);
    SceneObject* cap = SceneObject::Create("Cap");
    SceneObject* crown = SceneObject::Create("Crown");
    SceneObject* pairHalf = SceneObject::Create("Cap Pair");
    // The cap is hidden before its components are added, so hiding it here does not touch the
    // other half of the pair.
    cap->SetActive(false);
    cap->AddComponent<ClothElement>()->id = "head.cap";
    cap->AddComponent<ClothPair>()->others = {pairHalf};
    crown->AddComponent<ClothElement>()->id = "head.crown";
    SceneObject* check = SceneObject::Create("Check");
    // A check that is switched off is tried first, to show that an inactive element cannot bring
    // itself up.
    check->AddComponent<ClothCheck>()->isEnable = false;
    Frame();
    Frame();
    EXPECT_FALSE(cap->activeSelf()) << "a switched-off check does nothing";
    // The crown is owned but not applied, so its own element is enough to hide it.
    EXPECT_FALSE(crown->activeSelf()) << "an active element hides itself";
    EXPECT_TRUE(pairHalf->activeSelf());
    // A second check on the same object, switched on by default, now finds the inactive cap and
    // applies its saved state.
    check->AddComponent<ClothCheck>();
    Frame();
    EXPECT_TRUE(cap->activeSelf()) << "the check switches on elements that start inactive";
    EXPECT_TRUE(pairHalf->activeSelf());
    // Now the pair component is live, so hiding the cap by hand must hide its partner too.
    cap->SetActive(false);
    EXPECT_FALSE(pairHalf->activeSelf()) << "the other half follows";
}

TEST_F(ShopTest, AnElementLeavesAPreviewAloneWhereTheCatalogueLives) {
    auto* c = Clothes({Make("head.cap", C::Head)});
    // The saved state says this cap is neither owned nor worn, so an element acting on it would
    // hide the item.
    c->products[0].sceneObject->AddComponent<ClothElement>()->id = "head.cap";
    Frame();
    c->products[0].Show();  // a shop preview of a piece not owned
    // Two frames give the element the chance to undo the preview; with a catalogue in the scene it
    // must hold back.
    Frame();
    Frame();
    EXPECT_TRUE(Shown("head.cap"));
}

TEST_F(ShopTest, AnOutfitChangerPaintsTheFirstSlotOfItsRenderers) {
    auto fur = std::make_shared<Material>();
    auto skin = std::make_shared<Material>();
    auto eyes = std::make_shared<Material>();
    // The torso starts without a material slot and the head gets two, so both a missing slot and
    // an extra one are covered.
    auto* torso = SceneObject::Create("Torso")->AddComponent<MeshRenderer>();
    auto* head = SceneObject::Create("Head")->AddComponent<MeshRenderer>();
    head->materials = {std::make_shared<Material>(), eyes};
    SceneObject* look = SceneObject::Create("Look");
    // Kept inactive until the meshes and materials are set, because the painting happens when the
    // object is switched on.
    look->SetActive(false);
    auto* changer = look->AddComponent<OutfitChanger>();
    changer->bodyMeshes = {torso};
    changer->hairMeshes = {head};
    changer->bodyMaterial = fur;
    changer->hairMaterial = skin;
    look->SetActive(true);
    // Painting an empty list must create the first slot; checked with ASSERT as the next line
    // reads it.
    ASSERT_EQ(torso->materials.size(), 1u);
    EXPECT_EQ(torso->materials[0], fur);
    EXPECT_EQ(head->materials[0], skin);
    // The second slot holds the eyes and must not be painted over.
    EXPECT_EQ(head->materials[1], eyes);
    look->SetActive(false);
    EXPECT_EQ(torso->materials[0], fur) << "switching off restores nothing";
}

TEST_F(ShopTest, TheMainRoomsCataloguesCanBeShoppedFromAFreshStore) {
    // Lets the bare test world load the shipped scene; it starts without a loader of its own here.
    world->SetSceneLoader([](const std::string& n, SceneObject& staging, std::string& error) {
        return SceneLoader::Load(n, staging, error);
    });
    std::string error;
    ASSERT_TRUE(world->LoadSceneNow("MainScene", error)) << error;
    // Start-up code runs in these frames, so the catalogues are checked after the standard
    // products have been granted.
    Frame();
    Frame();
    ClothesController* clothes = ClothesController::Instance.get();
    DecorController* decor = DecorController::Instance.get();
    // Both controllers are reached through their Instance, which the loaded scene must have filled
    // before they are used below.
    ASSERT_TRUE(clothes && decor);
    std::set<std::string> ids;
    for (ProductController* catalogue : {static_cast<ProductController*>(clothes), static_cast<ProductController*>(decor)})
        for (const Product* p : catalogue->Products()) {
            // Bought and applied flags are saved by id alone, across both catalogues. Two products
            // with one id would be bought and worn together.
            EXPECT_TRUE(ids.insert(p->id).second) << "two products share " << p->id;
            EXPECT_TRUE(p->icon) << p->id;
            // A price of 0 is accepted for a product the player starts with or one that is not for
            // sale; another product must cost something.
            EXPECT_TRUE(p->isStandard || p->isExclusive || p->price > 0) << p->id << " is given away";
        }
    for (const char* id : {"outfit.scary", "outfit.ua"}) {
        // The list is held in a local, so the iterators used for the search and the comparison
        // belong to the same one.
        const auto all = clothes->Products();
        const auto it = std::find_if(all.begin(), all.end(), [&](const Product* p) { return p->id == id; });
        // Stops the test here if the id is absent, since the next line reads through the iterator.
        ASSERT_NE(it, all.end()) << id;
        EXPECT_TRUE((*it)->isExclusive && !(*it)->IsBought()) << id;
    }
    // Every tab of both shops lists something, and at least two for the player to choose from.
    for (WindowShop* shop : World::FindObjectsOfType<WindowShop>(true))
        for (const auto& tab : shop->categoryButtons) {
            // Each shop names its own catalogue, so the same loop serves clothes and decor.
            ProductController* catalogue = shop->productController();
            ASSERT_TRUE(catalogue);
            // Exclusives are not owned in a fresh store and so are not counted; the two products
            // must come from those the player can get at once.
            EXPECT_GE(catalogue->ProductsInCategory(tab->category).size(), 2u) << CategoryName(tab->category);
        }
}

}  // namespace
}  // namespace roomie
