#include "game/feedback/DailyCalendar.h"

#include <algorithm>
#include <ctime>

namespace roomie {

namespace {
constexpr long kSecondsPerDay = 86400;
}  // namespace

DailyCalendar::Outcome DailyCalendar::Decide(int lastDay, int lastStreak, int today) {
    Outcome out;
    if (lastDay <= kNoDay) {
        out.firstDay = true;
        return out;
    }
    if (today <= lastDay) return out;
    out.offered = true;
    // A missed day starts the streak over; a stored streak out of range is read as the nearest.
    const int kept = std::clamp(lastStreak, 0, kStreakCap);
    out.streak = today == lastDay + 1 ? std::min(kept + 1, kStreakCap) : 1;
    out.coins = CoinsFor(out.streak);
    return out;
}

int DailyCalendar::CoinsFor(int streak) {
    const int days = std::clamp(streak, 1, kStreakCap);
    return kBaseCoins + kStepCoins * (days - 1);
}

int DailyCalendar::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The local wall clock read as if it were UTC gives whole local days since the epoch.
    std::tm copy = local;
    const std::time_t asUtc = timegm(&copy);
    return static_cast<int>((asUtc >= 0 ? asUtc : asUtc - kSecondsPerDay + 1) / kSecondsPerDay);
}

}  // namespace roomie
