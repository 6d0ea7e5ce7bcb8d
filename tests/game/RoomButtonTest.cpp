#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SoundManager.h"
#include "game/room/Button3D.h"
#include "game/room/GrabController.h"
#include "game/room/Hand.h"
#include "game/room/MainController.h"
#include "engine/ui/Text.h"

namespace roomie {
namespace {

constexpr float kRoomButtonFrame = 0.01f;  // seconds per test frame: fine enough to see the timings
const Vector3 kLeftRest{-0.3f, 0.9f, -3.3f};
const Vector3 kRightRest{0.3f, 0.9f, -3.3f};
const Vector3 kReach{-0.1f, -0.11f, -0.25f};  // from a button to where the hand goes

std::shared_ptr<Material> Named(const std::string& name) {
    auto m = std::make_shared<Material>();
    m->name = name;
    return m;
}

// A room with the main controller (its three materials, a coins label, and the main mode's button
// "M", pushed at start-up), the grab controller with two hands, and buttons built like the scene's:
// a collider on the button, the cap as its first child.
class RoomButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world);
        auto* main = SceneObject::Create("MainController")->AddComponent<MainController>();
        main->disableMaterial = Named("released");
        main->enabledMaterial = Named("pushed");
        main->blockMaterial = Named("blocked");
        main->coinsText = SceneObject::Create("Coins")->AddComponent<Text>();
        main->mainModeButton = mainButton = MakeButton("M", {-0.3f, 0.5f, -2.4f}, true);
        SceneObject* hands = SceneObject::Create("Hands");
        grab = hands->AddComponent<GrabController>();
        grab->leftHand = HandAt("Left", kLeftRest);
        grab->rightHand = HandAt("Right", kRightRest);
        sound = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        Step();  // the hands take their rest positions, the main button shows pushed
        actions.clear();
    }
    Hand* HandAt(const std::string& name, Vector3 at) {
        SceneObject* o = SceneObject::Create(name);
        o->transform().position(at);
        return o->AddComponent<Hand>();
    }
    Button3D* MakeButton(const std::string& name, Vector3 at, bool mode, bool single = false) {
        SceneObject* o = SceneObject::Create(name);
        o->SetActive(false);
        o->transform().position(at);
        SceneObject* cap = SceneObject::Create("Cap", o);
        cap->transform().localPosition(Vector3(0, 0.05f, 0));   // rest depth 0.05, read from the height
        cap->AddComponent<MeshRenderer>()->materials.push_back(Named("own " + name));
        o->AddComponent<BoxCollider>();
        auto* b = o->AddComponent<Button3D>();
        b->modeButton = mode;
        b->isSingleState = single;
        b->myEvent.AddListener([this, name] { actions.push_back(name); });
        o->SetActive(true);
        return b;
    }
    void Tap(Button3D* b) {
        BehaviourHooks::PointerDown(*b);
        BehaviourHooks::PointerUp(*b);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Frame(kRoomButtonFrame);
    }
    static std::string MaterialOf(Button3D* b) {
        return b->object().child(0)->GetComponent<MeshRenderer>()->materials[0]->name;
    }
    static Vector3 CapAt(Button3D* b) { return b->object().child(0)->transform().localPosition(); }
    Vector3 LeftHandAt() const { return grab->leftHand->transform().position(); }
    // One-shot sounds live as children of the sound service, named after their clips.
    int SoundsNamed(const std::string& clip) const {
        int n = 0;
        for (int i = 0; i < sound->object().childCount(); ++i) n += sound->object().child(i)->name() == clip;
        return n;
    }

    std::unique_ptr<World> world;
    GrabController* grab = nullptr;
    Button3D* mainButton = nullptr;
    SoundManager* sound = nullptr;
    std::vector<std::string> actions;
};

TEST_F(RoomButtonTest, ModeButtonActsWhenTheHandStartsBackAndReleasesTheOthers) {
    Button3D* a = mainButton;
    Button3D* b = MakeButton("B", {0.3f, 0.5f, -2.4f}, true);
    EXPECT_TRUE(a->isPushed);
    EXPECT_EQ(MaterialOf(a), "pushed");
    EXPECT_EQ(MaterialOf(b), "own B");   // a button added later keeps its look until pressed

    Tap(b);
    EXPECT_TRUE(grab->IsBusy());
    Step(10);  // 0.1 s: the hand has reached, nothing has acted yet
    EXPECT_LT(glm::distance(LeftHandAt(), b->transform().position() + kReach), 1e-4f);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(grab->IsBusy());
    Step(10);  // 0.2 s
    EXPECT_EQ(actions, std::vector<std::string>{"B"});
    EXPECT_FALSE(grab->IsBusy());
    EXPECT_TRUE(b->isPushed);
    EXPECT_EQ(MaterialOf(b), "pushed");
    EXPECT_FLOAT_EQ(CapAt(b).z, Button3D::kPushedDepth);
    EXPECT_FALSE(a->isPushed);
    EXPECT_EQ(MaterialOf(a), "released");
    EXPECT_EQ(CapAt(a), Vector3(0, 0, 0.05f));   // rest depth from the cap's height, along z
    Step(16);  // back at rest 0.15 s after the action
    EXPECT_LT(glm::distance(LeftHandAt(), kLeftRest), 1e-4f);
    EXPECT_EQ(grab->rightHand->transform().position(), kRightRest);   // presses use the left hand
}

TEST_F(RoomButtonTest, PushedModeButtonIgnoresTaps) {
    Button3D* a = mainButton;
    Tap(a);
    EXPECT_FALSE(grab->IsBusy());
    Step(40);
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(LeftHandAt(), kLeftRest);
    EXPECT_TRUE(a->isPushed);
}

TEST_F(RoomButtonTest, TapsWhileTheHandIsOutAreDropped) {
    Button3D* a = MakeButton("A", {-0.3f, 0.5f, -2.4f}, true);
    Button3D* b = MakeButton("B", {0.3f, 0.5f, -2.4f}, true);
    Tap(a);
    Step(10);
    Tap(b);  // 0.1 s later
    Step(50);
    EXPECT_EQ(actions, std::vector<std::string>{"A"});
    EXPECT_TRUE(a->isPushed);
    EXPECT_FALSE(b->isPushed);
    // Accepted again as soon as the action has run, before the hand is back.
    Tap(b);
    Step(21);
    EXPECT_EQ(actions, (std::vector<std::string>{"A", "B"}));
}

TEST_F(RoomButtonTest, PointerThatLeavesOrNeverWentDownPressesNothing) {
    Button3D* a = MakeButton("A", {0, 0.5f, -2.4f}, false);
    BehaviourHooks::PointerDown(*a);
    BehaviourHooks::PointerExit(*a);
    BehaviourHooks::PointerUp(*a);
    BehaviourHooks::PointerUp(*a);  // an up that never had its down
    Step(40);
    EXPECT_FALSE(grab->IsBusy());
    EXPECT_TRUE(actions.empty());
    EXPECT_EQ(LeftHandAt(), kLeftRest);
}

TEST_F(RoomButtonTest, ToggleFlipsOnEachPressWithATick) {
    Button3D* t = MakeButton("T", {0, 0.5f, -2.4f}, false);
    EXPECT_EQ(MaterialOf(t), "own T");
    Tap(t);
    Step(21);
    EXPECT_TRUE(t->isPushed);
    EXPECT_EQ(MaterialOf(t), "pushed");
    EXPECT_FLOAT_EQ(CapAt(t).z, Button3D::kPushedDepth);
    EXPECT_EQ(SoundsNamed("tick1"), 1);
    Tap(t);
    Step(21);
    EXPECT_FALSE(t->isPushed);
    EXPECT_EQ(MaterialOf(t), "released");
    EXPECT_EQ(CapAt(t), Vector3(0, 0, 0.05f));
    EXPECT_EQ(SoundsNamed("tick1"), 2);
    EXPECT_EQ(actions, (std::vector<std::string>{"T", "T"}));
}

TEST_F(RoomButtonTest, SingleStateButtonKeepsItsLook) {
    Button3D* s = MakeButton("S", {0, 0.5f, -2.4f}, false, true);
    for (int press = 1; press <= 2; ++press) {
        Tap(s);
        Step(21);
        EXPECT_FALSE(s->isPushed);
        EXPECT_EQ(MaterialOf(s), "own S");
        EXPECT_EQ(CapAt(s), Vector3(0, 0.05f, 0));
        EXPECT_EQ(SoundsNamed("tick1"), press);
    }
    EXPECT_EQ(actions.size(), 2u);
}

TEST_F(RoomButtonTest, UnblockGivesBackTheCreationMaterialWhateverTheState) {
    Button3D* a = mainButton;
    ASSERT_TRUE(a->isPushed);
    a->Block();
    EXPECT_EQ(MaterialOf(a), "blocked");
    EXPECT_FALSE(a->GetComponent<Collider>()->enabled());
    a->Unblock();
    EXPECT_EQ(MaterialOf(a), "own M");
    EXPECT_TRUE(a->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(a->isPushed);
}

TEST_F(RoomButtonTest, HideButtonsAndShowThemAgain) {
    Button3D* a = MakeButton("A", {0, 0.5f, -2.4f}, true);
    Button3D* b = MakeButton("B", {0, 0.5f, -2.4f}, false);
    b->object().SetActive(false);   // already hidden: shown again all the same
    Button3D::HideButtons();
    EXPECT_FALSE(a->object().activeSelf());
    Button3D::ShowButtons();
    EXPECT_TRUE(a->object().activeSelf());
    EXPECT_TRUE(b->object().activeSelf());
}

TEST_F(RoomButtonTest, PunchHoldsThePointThenReturns) {
    Hand* right = grab->rightHand.get();
    const Vector3 target{0, 1.2f, -1.5f};
    right->Punch(target);
    Step(10);
    EXPECT_LT(glm::distance(right->transform().position(), target), 1e-4f);   // 0.1 s
    Step(19);
    EXPECT_LT(glm::distance(right->transform().position(), target), 1e-4f);   // 0.29 s: still holding
    Step(2);
    EXPECT_GT(glm::distance(right->transform().position(), target), 1e-3f);   // on the way back
    Step(15);
    EXPECT_LT(glm::distance(right->transform().position(), kRightRest), 1e-4f);  // 0.46 s: at rest
}

}  // namespace
}  // namespace roomie
