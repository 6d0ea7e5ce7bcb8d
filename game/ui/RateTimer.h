#pragma once
// The rating prompt: after a stretch of play it asks whether the player likes the game, then
// whether they want to rate it; a yes to the second opens the store page and is remembered for good.
#include "engine/core/Behaviour.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class RateTimer : public Behaviour {
    ROOMIE_REFLECT(RateTimer)

    static constexpr const char* kLikeQuestion = "Ну что, тебе понравилась игра?))";
    static constexpr const char* kRateQuestion = "А хочешь поставить оценку в Google Play? :)";

    float secondsToLikeQuestion = 300;   // seconds of play before the question
    float timer = 0;                     // seconds of play since the last question

    void OpenRateQuestion();
    void Rate();

protected:
    void Update() override;
};

}  // namespace roomie
