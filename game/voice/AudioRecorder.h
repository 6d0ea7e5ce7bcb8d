#pragma once
// Talk to the character: the record control starts the microphone, a microphone rises and a timer
// counts; pressing again, or a little past five seconds, stops it. The recording then plays back from
// this object's own source while the character listens and the spectrum shows, and the character
// reacts when the recorded time has passed.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class AudioSource;
class SpectrumController;
class TextMesh;
class Transform;

class AudioRecorder : public Behaviour {
    ROOMIE_REFLECT(AudioRecorder)

    static constexpr float kMaxSeconds = 5.0f;       // a recording ends on the first frame past this
    static constexpr int kClipSeconds = 10;          // the looping clip the microphone fills
    static constexpr int kSampleRate = 44100;        // samples per second
    static constexpr float kMicUpY = 0.05f;          // world y of the microphone while recording
    static constexpr float kMicDownY = -0.6f;        // world y when put away
    static constexpr float kMicSeconds = 0.5f;       // rise and sink
    static constexpr const char* kListenState = "Listening";
    static constexpr const char* kTimerPrefix = "00:0";

    Ref<Transform> mic;
    Ref<TextMesh> timer;
    Ref<AudioSource> source;
    float length = -1;  // seconds recorded: -1 never recorded, 0 from a start until counted and after an end
    bool isRecording = false;
    Ref<SpectrumController> spectrum;

    void BUTTON_Record();
    // The timer's text for a recorded time: "00:0" and the whole seconds.
    static std::string TimerText(float seconds);

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // False when no microphone could start; nothing has changed then.
    bool StartRecord();
    void EndRecord(bool play);
    static bool HasMicrophone();
    static void SetBannerShown(bool shown);
};

}  // namespace roomie
