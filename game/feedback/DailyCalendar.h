#pragma once
// The daily gift's rules, apart from any scene so they can be checked day by day: what the player
// is offered on a start, given the day of the last claim and the streak it made. Days are local
// calendar dates counted from 1970-01-01.
namespace roomie {

class DailyCalendar {
public:
    DailyCalendar() = delete;

    static constexpr int kNoDay = 0;        // never played: a real clock never reads 1970-01-01
    static constexpr int kStreakCap = 7;    // days: the streak (and the gift) grows no more after a week
    static constexpr int kBaseCoins = 50;   // coins on the first day of a streak
    static constexpr int kStepCoins = 25;   // coins more for each further day in a row

    struct Outcome {
        bool offered = false;   // a gift box waits for a tap
        int streak = 0;         // the streak a claim today would store
        int coins = 0;          // what that claim pays
        bool firstDay = false;  // nothing on record: today becomes the day play began, with no gift
    };

    // `lastDay` and `lastStreak` as stored (kNoDay when missing); `today` from the clock. A clock
    // that went back, or a start on the day of the last claim, offers nothing.
    static Outcome Decide(int lastDay, int lastStreak, int today);
    static int CoinsFor(int streak);
    // Today's local date from the system clock.
    static int LocalToday();
};

}  // namespace roomie
