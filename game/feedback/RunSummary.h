#pragma once
// The stick game's ending, celebrated: when the game-over window opens it also shows the run's
// score and the best, and when the run beat the best the game had at its start, "New best!"
// scales in over a burst of stars. Decoration beside the window: it changes nothing it shows.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class GameManager;
class Image;
class RectTransform;
class SceneObject;
class Text;

class RunSummary : public Behaviour {
    ROOMIE_REFLECT(RunSummary)

    static constexpr const char* kNewBest = "New best!";
    static constexpr float kPopSeconds = 0.35f;
    static constexpr float kBurstSeconds = 0.8f;
    static constexpr float kBurstReach = 300;   // canvas units the stars fly out

    Ref<GameManager> manager;
    Ref<SceneObject> window;       // the game-over window; its opening shows the summary
    Ref<Text> scoreLine;           // "Score N   Best M"
    Ref<RectTransform> newBest;    // shown only when the best was beaten
    std::vector<Ref<Image>> stars; // the burst, from the middle of "New best!"
    bool beaten = false;           // read-only outside

    static bool Beats(int score, int bestBefore) { return score > bestBefore && score > 0; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
    void Celebrate();

    int bestAtStart_ = 0;
    bool shown_ = false;
};

}  // namespace roomie
