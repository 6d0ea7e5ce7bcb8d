// Vibration: which game events ask the device for a pulse, under the switch and the device.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/haptics/HapticSystem.h"
#include "engine/haptics/HeadlessHaptics.h"
#include "game/core/SaveManager.h"
#include "game/core/Vibration.h"
#include "game/core/Wallet.h"
#include "tests/game/ServiceWorldTest.h"

namespace roomie {
namespace {

class FeedbackVibrationTest : public testing::ServiceWorldTest {};

// Punches and blasts call Vibration::Play directly, while the purchase rows go through
// Wallet::TrySpend, so they also check that the wallet itself asks for the pulse. A pulse is
// expected when the switch is on, a device is present and, for a purchase, coins really left the
// balance.
TEST_F(FeedbackVibrationTest, PunchesBlastsAndSpendsPulseOnlyWithTheSwitchOnAndADevice) {
    enum class Event { Punch, Blast, Spend, RefusedSpend, FreeSpend };
    const struct Case {
        const char* what;
        Event event;
        bool switchOn;
        bool device;
        std::vector<std::string> asked;
    } cases[] = {
        {"a punch", Event::Punch, true, true, {"punch"}},
        {"a blast", Event::Blast, true, true, {"blast"}},
        {"a purchase", Event::Spend, true, true, {"purchase"}},
        {"a purchase the balance cannot pay", Event::RefusedSpend, true, true, {}},
        {"something free", Event::FreeSpend, true, true, {}},
        {"a punch with the switch off", Event::Punch, false, true, {}},
        {"a purchase with the switch off", Event::Spend, false, true, {}},
        {"a blast without a device", Event::Blast, true, false, {}},
        {"a purchase without a device", Event::Spend, true, false, {}},
    };
    // The system is added once with no backend; each row then installs its own.
    auto* haptics = world->AddSystem(std::make_unique<HapticSystem>(nullptr));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new backend for each row sets whether a device is present.
        haptics->SetBackend(std::make_unique<HeadlessHaptics>(c.device));
        Vibration::on(c.switchOn);
        // The balance is put back to 100 for each row. Without this the second purchase of 60
        // would find 40 left and be refused, and the refused row relies on 101 being one coin too
        // many.
        SaveManager::coinsCount(100);
        switch (c.event) {
            case Event::Punch: Vibration::Play(Buzz::Punch); break;
            case Event::Blast: Vibration::Play(Buzz::Blast); break;
            case Event::Spend: EXPECT_TRUE(Wallet::TrySpend(60, "a test")); break;
            case Event::RefusedSpend: EXPECT_FALSE(Wallet::TrySpend(101, "a test")); break;
            case Event::FreeSpend: EXPECT_TRUE(Wallet::TrySpend(0, "a test")); break;
        }
        std::vector<std::string> asked;
        // Rows that expect nothing follow rows that pulsed, so a request left over from an earlier
        // row would fail them.
        for (const HapticRequest& r : haptics->Drain()) {
            EXPECT_GT(r.strength, 0);
            EXPECT_GT(r.milliseconds, 0);
            asked.push_back(r.what);
        }
        EXPECT_EQ(asked, c.asked);
        // Availability follows the device alone: the rows with the switch off still expect it to
        // be true.
        EXPECT_EQ(Vibration::available(), c.device);
    }
}

// No HapticSystem is added here, so Play must return false even though the switch starts on. The
// switch is a setting of its own and can be read and changed without any device.
TEST_F(FeedbackVibrationTest, TheSwitchIsOnUntilTurnedOffAndAWorldWithoutVibrationAsksNothing) {
    EXPECT_TRUE(Vibration::on());
    EXPECT_FALSE(Vibration::available());
    EXPECT_FALSE(Vibration::Play(Buzz::Punch));
    Vibration::on(false);
    EXPECT_FALSE(Vibration::on());
}

}  // namespace
}  // namespace roomie
