#pragma once
// The on-screen music buttons: previous, pause/play and next, with an icon that shows pause while
// music plays and play while it does not, also when something else pauses the music.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Image;
class Sprite;

class MusicPlayerControl : public Behaviour {
    ROOMIE_REFLECT(MusicPlayerControl)

    Ref<Image> pauseIcon;
    std::shared_ptr<Sprite> spritePause;  // while music plays
    std::shared_ptr<Sprite> spritePlay;   // while it does not

    // These two are crossed on purpose: the arrow that reads "next" walks the list backwards.
    void _NextSong_();
    void _PrevSong_();
    void _PausePlay_();

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void setIcon(bool playing);
};

}  // namespace roomie
