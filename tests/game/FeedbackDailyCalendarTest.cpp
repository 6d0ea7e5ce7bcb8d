/*
 * Feeds hand-picked stored values (the last day and streak) and a day number for today into
 * DailyCalendar::Decide, then compares the whole outcome. The table checks one start at a time.
 * The chained test passes each returned streak back in as a caller would on the next day, and the
 * last test checks the real clock's day number. All state goes in as arguments, so no prefs store
 * is installed.
 */
#include "game/feedback/DailyCalendar.h"

#include <gtest/gtest.h>

#include <climits>

namespace roomie {
namespace {

// Every row with a valid stored day uses this as the last day, so the gap to `today` decides the
// case.
constexpr int kDay = 20000;  // some day in 2024

struct Case {
    const char* what;
    int lastDay;
    int lastStreak;
    int today;
    bool offered;
    int streak;
    int coins;
    bool firstDay;
};

// In the offered rows the gift is 25 * (streak + 1) coins: streak 4 gives 125 and the cap of 7
// gives 200. The INT_MAX row needs the stored streak limited before one is added, since INT_MAX +
// 1 overflows.
const Case kCases[] = {
    {"a fresh store marks the first day and gives nothing", DailyCalendar::kNoDay, 0, kDay, false, 0, 0, true},
    {"a start on the day of the last claim", kDay, 3, kDay, false, 0, 0, false},
    {"the day after the first day starts a streak", kDay, 0, kDay + 1, true, 1, 50, false},
    {"the next day grows the streak", kDay, 3, kDay + 1, true, 4, 125, false},
    {"a missed day starts over", kDay, 5, kDay + 2, true, 1, 50, false},
    {"a long gap starts over", kDay, 7, kDay + 400, true, 1, 50, false},
    {"a clock gone back a day gives nothing", kDay, 2, kDay - 1, false, 0, 0, false},
    {"a clock gone back years gives nothing", kDay, 2, 100, false, 0, 0, false},
    {"a week in a row is the cap", kDay, 6, kDay + 1, true, 7, 200, false},
    {"past the cap it stays there", kDay, 7, kDay + 1, true, 7, 200, false},
    {"a stored streak out of range reads as the cap", kDay, INT_MAX, kDay + 1, true, 7, 200, false},
    {"a negative stored streak reads as none", kDay, -5, kDay + 1, true, 1, 50, false},
    {"a negative stored day reads as never played", -3, 4, kDay, false, 0, 0, true},
};

TEST(DailyCalendarTest, DecidesEachStart) {
    for (const Case& c : kCases) {
        const DailyCalendar::Outcome out = DailyCalendar::Decide(c.lastDay, c.lastStreak, c.today);
        EXPECT_EQ(out.offered, c.offered) << c.what;
        EXPECT_EQ(out.streak, c.streak) << c.what;
        EXPECT_EQ(out.coins, c.coins) << c.what;
        EXPECT_EQ(out.firstDay, c.firstDay) << c.what;
    }
}

// Claiming every day for ten days: the gift grows for a week, then holds.
TEST(DailyCalendarTest, StreakGrowsForAWeekThenHolds) {
    const int expected[] = {50, 75, 100, 125, 150, 175, 200, 200, 200, 200};
    int day = kDay, streak = 0;
    for (int coins : expected) {
        // `day + 1` makes each call a claim on the very next day, so the streak never breaks.
        const DailyCalendar::Outcome out = DailyCalendar::Decide(day, streak, day + 1);
        ASSERT_TRUE(out.offered);
        EXPECT_EQ(out.coins, coins) << "day " << out.streak;
        day += 1;
        // The capped streak is carried over, so from the seventh claim on Decide is given 7 or
        // less and the gift stays at 200.
        streak = out.streak;
    }
}

TEST(DailyCalendarTest, TheClockGivesADayAfterTheEpoch) {
    EXPECT_GT(DailyCalendar::LocalToday(), 19000);  // after 2022
}

}  // namespace
}  // namespace roomie
