/*
 * Runs 2D physics scenes and checks which trigger hooks fire, in what order, and where bodies come
 * to rest. The fixture's Sprite builds a tagged box with a TagProbe that writes its enter and exit
 * hooks to the fixture's log. A test places sprites, moves them by tween, by transform or by
 * gravity, steps the world, and compares the log or the final positions. The log is a member of
 * the fixture, so it starts empty for each test.
 */
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/flow/Tween.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace roomie {
namespace {

// Logs "<self> enter <other's tag>" / "... exit ..."; destroys coins it picks up, as the hero does.
class TagProbe : public Behaviour {
public:
    // Must point to a living list before the first trigger hook, since the hooks use it unchecked;
    // Sprite sets it as soon as the probe is added.
    std::vector<std::string>* log = nullptr;
    bool pickUpCoins = false;

protected:
    void OnTriggerEnter2D(Collider2D& other) override {
        log->push_back(object().name() + " enter " + other.tag());
        // Destroy waits for the end of the frame, so the coin stays valid for the rest of this
        // round of hooks.
        if (pickUpCoins && other.tag() == "Coin") World::Destroy(&other.object());
    }
    void OnTriggerExit2D(Collider2D& other) override { log->push_back(object().name() + " exit " + other.tag()); }
};

class Physics2DTest : public testing::WorldTest {
protected:
    // Adds physics to the systems of the test world.
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithPhysics(); }
    SceneObject* Sprite(const std::string& name, const std::string& tag, Vector2 pos, Vector2 size, bool trigger) {
        SceneObject* o = SceneObject::Create(name);
        o->tag(tag);
        o->transform().position({pos.x, pos.y, 0});
        auto* box = o->AddComponent<BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        auto* probe = o->AddComponent<TagProbe>();
        probe->log = &log;
        return o;
    }
    std::vector<std::string> log;
};

TEST_F(Physics2DTest, ATweenedHeroSensesCoinsByTag) {
    // The hero has no Rigidbody2D and is moved through its transform alone, yet must still set off
    // the triggers on its way.
    SceneObject* hero = Sprite("hero", "Player", {0, 0}, {0.5f, 1}, false);
    hero->GetComponent<TagProbe>()->pickUpCoins = true;
    Sprite("coin", "Coin", {2, 0.2f}, {0.3f, 0.3f}, true);
    Sprite("stand", "Stand", {4, 0}, {1, 1}, true);
    Sprite("cloud", "Coin", {2, 3}, {0.3f, 0.3f}, true);  // above the path: never touched
    // The path from x 0 to 6 ends clear of the stand: the hero's left edge reaches 5.75 and the
    // stand ends at 4.5, so its exit is logged too.
    Tween::MoveX(hero->transform(), 6, 1.0f);
    StepSeconds(1.2f);
    // The trigger's side hears first.
    EXPECT_EQ(log, (std::vector<std::string>{"coin enter Player", "hero enter Coin", "stand enter Player",
                                             "hero enter Stand", "stand exit Player", "hero exit Stand"}));
    EXPECT_FALSE(world->Find("coin"));  // picked up in the hook, without an exit
    EXPECT_TRUE(world->Find("cloud"));
}

TEST_F(Physics2DTest, TriggerEntersOncePerEntryForAKinematicBody) {
    Sprite("zone", "Zone", {0, 0}, {2, 2}, true);
    SceneObject* walker = Sprite("walker", "Player", {-3, 0}, {0.5f, 0.5f}, false);
    walker->AddComponent<Rigidbody2D>()->isKinematic(true);
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i <= 60; ++i) {
            // The walker goes from x -3 to 3 in steps of 0.1, touching the zone from about -1.25
            // to 1.25. Between the passes it jumps back from 3 to -3 across the zone, and the
            // expected log holds no events for that jump.
            walker->transform().position({-3 + 0.1f * i, 0, 0});
            Step(1, 0.02f);
        }
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter Player", "walker enter Zone", "zone exit Player",
                                             "walker exit Zone", "zone enter Player", "walker enter Zone",
                                             "zone exit Player", "walker exit Zone"}));
}

TEST_F(Physics2DTest, SizesFollowScaleAndOffset) {
    // A trigger scaled up and shifted by its offset catches what its bare size would miss.
    SceneObject* zone = Sprite("zone", "Zone", {0, 0}, {1, 1}, true);
    // Scale applies to offset and size alike: the centre moves to 2 * 2 = 4 and the width becomes
    // 2, hence 3 to 5.
    zone->GetComponent<BoxCollider2D>()->offset = {2, 0};
    zone->transform().localScale({2, 1, 1});  // spans x 3 .. 5
    // Its left edge at 4.7 is beyond 4.5, where the zone would end if only the offset were scaled.
    // The other sprite sits at the zone's own position, which the offset has left uncovered.
    Sprite("inside", "A", {4.8f, 0}, {0.2f, 0.2f}, false);
    Sprite("outside", "B", {0, 0}, {0.2f, 0.2f}, false);
    Step(2, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"zone enter A", "inside enter Zone"}));
}

TEST_F(Physics2DTest, DynamicBodiesFallAndLandOnStaticBoxes) {
    // The top of the ground is at y 0, so a crate of height 1 rests with its centre at 0.5.
    Sprite("ground", "Ground", {0, -0.5f}, {10, 1}, false);
    SceneObject* crate = Sprite("crate", "Crate", {0, 3}, {1, 1}, false);
    auto* rb = crate->AddComponent<Rigidbody2D>();
    // Hangs in the crate's way: it must be entered and left once without slowing the fall.
    SceneObject* coin = Sprite("coin", "Coin", {0, 1.5f}, {0.2f, 0.2f}, true);
    (void)coin;
    StepSeconds(2);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.03f);  // stopped by the ground, not by the trigger
    EXPECT_NEAR(rb->velocity().y, 0, 0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"coin enter Crate", "crate enter Coin", "coin exit Crate",
                                             "crate exit Coin"}));
    // Without gravity, a speed of 2 for 1 s lifts the crate from 0.5 to 2.5. Setting the velocity
    // has to get a body moving again that had come to rest.
    Physics2D::gravity({0, 0});
    rb->velocity({0, 2});
    StepSeconds(1);
    EXPECT_NEAR(crate->transform().position().y, 2.5f, 0.05f);
}

TEST_F(Physics2DTest, CollidersOnChildrenBelongToTheBody) {
    Sprite("ground", "Ground", {0, -0.5f}, {20, 1}, false);
    SceneObject* cart = SceneObject::Create("cart");
    cart->transform().position({0, 2, 0});
    // Added before the wheels exist, so the body has to take in colliders that arrive later on its
    // children.
    cart->AddComponent<Rigidbody2D>()->freezeRotation = true;
    for (const float x : {-1.0f, 1.0f}) {  // two wheels, one box each, on children
        SceneObject* wheel = SceneObject::Create("wheel", cart);
        // The wheels' undersides are 0.5 + 0.2 = 0.7 below the cart's centre, which is the height
        // it comes to rest at.
        wheel->transform().localPosition({x, -0.5f, 0});
        wheel->AddComponent<BoxCollider2D>()->size = {0.4f, 0.4f};
    }
    StepSeconds(2);
    EXPECT_EQ(cart->child(0)->GetComponent<BoxCollider2D>()->attachedRigidbody(), cart->GetComponent<Rigidbody2D>());
    EXPECT_NEAR(cart->transform().position().y, 0.7f, 0.03f);  // resting on its wheels
    // The wheel must move along with the body and not drift from its place beside it.
    EXPECT_NEAR(cart->child(1)->transform().position().x, 1, 1e-4f);
}

}  // namespace
}  // namespace roomie
