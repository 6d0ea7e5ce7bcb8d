/*
 * Forwards both the frame-end and the quit hook to the store's commit.
 */
#include "engine/platform/PrefsCommitSystem.h"

#include "engine/prefs/PrefsStore.h"

namespace roomie {

void PrefsCommitSystem::OnFrameEnd() { store_.commit(); }

void PrefsCommitSystem::OnQuit() { store_.commit(); }

}  // namespace roomie
