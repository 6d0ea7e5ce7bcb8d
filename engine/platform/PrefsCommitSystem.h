#pragma once
// Commits the stored preferences at the end of every frame (a frame without writes touches no
// file) and once more when the run ends.
#include "engine/core/EngineSystem.h"

namespace roomie {

class PrefsStore;

class PrefsCommitSystem : public EngineSystem {
public:
    explicit PrefsCommitSystem(PrefsStore& store) : store_(store) {}
    void OnFrameEnd() override;
    void OnQuit() override;

private:
    PrefsStore& store_;
};

}  // namespace roomie
