/*
 * Supplies a scene as JSON text and a fixture that feeds it to CharacterScene by overriding
 * sceneText(), so a test of either mode runs against the same room. The modes find their objects
 * through the paths written in that text, and the accessors look up the modes and the character by
 * those object names, so a rename has to be made in both places. State() reads the character's
 * animation, and ScreenPointOf() turns an object's place into pixels for aiming input.
 */
#pragma once
// The character room with the boxing and dance modes of the main scene, each with what it acts
// on: two gloves, the dance room and the ordinary room, two lights, the dance music source and the
// room's music.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "game/modes/ModeBoxing.h"
#include "game/modes/ModeDance.h"
#include "tests/game/CharacterTestScene.h"

namespace roomie::testing {

// A reference of the form "path:Type" names a component on the object at that path, while a bare
// path names the object. Random animations are switched off on the character, so a change of state
// comes from the mode under test. The dance room starts inactive and the dance source doesn't play
// on awake, which leaves both for the dance mode to turn on.
inline const char* kModesRoom = R"({
  "objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1.75, -4.3], "rotation": [9, 0, 0],
     "behaviours": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.05, "farClipPlane": 40}]},
    {"name": "SoundManager", "behaviours": [{"type": "SoundManager", "music": "SoundManager/Music:AudioSource",
                                             "maxMusicVolume": 0.5}],
     "children": [{"name": "Music", "behaviours": [{"type": "AudioSource", "clip": "Sounds/music/Simple1", "loop": true}]}]},
    {"prefab": "prefabs/character/Character",
     "overrides": {":CharacterAnimation": {"randomAnimationsEnabled": false}}},
    {"name": "Gloves", "children": [{"name": "Left", "position": [-0.2, 1.3, -3]}, {"name": "Right", "position": [0.2, 1.3, -3]},
                                    {"prefab": "prefabs/effects/PunchImpact", "name": "Stars"}]},
    {"name": "Room"},
    {"name": "Dance Room", "active": false, "children": [
      {"name": "Left Light", "behaviours": [{"type": "Light", "fields": {"type": "Point"}, "color": "#FF0000"}]},
      {"name": "Right Light", "behaviours": [{"type": "Light", "fields": {"type": "Point"}, "color": "#00FF00"}]}]},
    {"name": "Dance Switch", "active": false},
    {"name": "Dance Music", "behaviours": [{"type": "AudioSource", "playOnAwake": false, "loop": true}]},
    {"name": "Boxing Mode", "behaviours": [{"type": "ModeBoxing",
      "modeObjects": ["Gloves", "Character/Body/Torso/Head/Punch Target", "Character/Body/Torso/Punch Target"],
      "gloves": "Gloves", "gloveLeft": "Gloves/Left", "gloveRight": "Gloves/Right",
      "punchClips": ["Sounds/punch1", "Sounds/punch2"], "fallEmotion": "Sounds/fall",
      "hitEffect": "Gloves/Stars:ParticleEmitter"}]},
    {"name": "Dance Mode", "behaviours": [{"type": "ModeDance",
      "moves": [{"animationName": "Hip Hop Dancing", "musicClip": "Sounds/dance/Dance1", "volume": 0.8},
                {"animationName": "Robot Dance", "musicClip": "Sounds/dance/Dance2", "volume": 0.6},
                {"animationName": "Disco Dance", "musicClip": "Sounds/dance/Dance3", "volume": 1}],
      "moveMusic": "Dance Music:AudioSource", "buttonsSwitch": "Dance Switch", "rooms": "Room",
      "roomDance": "Dance Room", "lightLeft": "Dance Room/Left Light:Light",
      "lightRight": "Dance Room/Right Light:Light", "colors": ["#FF0000", "#00FF00", "#0000FF"]}]}
  ]
})";

class ModesScene : public CharacterScene {
protected:
    // CharacterScene takes its scene from here.
    std::string sceneText() const override { return kModesRoom; }

    ModeBoxing* Boxing() const { return Get<ModeBoxing>("Boxing Mode"); }
    ModeDance* Dance() const { return Get<ModeDance>("Dance Mode"); }
    Animator* CharacterAnimator() const { return Get<Animator>("Character"); }
    std::string State() const { return CharacterAnimator()->currentStateName(); }
    // Where the main camera sees an object, in pixels.
    Vector2 ScreenPointOf(const std::string& path) const {
        // Goes through the main camera, so the result depends on the camera's place in the scene
        // text. The z of the projected point is dropped, as screen input needs only x and y.
        const Vector3 p = Camera::main()->WorldToScreenPoint(Find(path)->transform().position());
        return Vector2(p.x, p.y);
    }
};

}  // namespace roomie::testing
