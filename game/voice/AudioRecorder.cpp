/*
 * Records the player's voice and plays it back. BUTTON_Record starts or ends a recording, Update
 * counts its length and ends it past kMaxSeconds, and OnDisable ends one that is cut off. All
 * endings go through EndRecord, which passes the length on and resets the state; the banner is
 * hidden from start to end.
 */
#include "game/voice/AudioRecorder.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/TextMesh.h"
#include "game/ads/AdsManager.h"
#include "game/character/CharacterAnimation.h"
#include "game/voice/SpectrumController.h"

namespace roomie {
namespace {

const std::string kFirstMicrophone;  // an empty name is the first device

}  // namespace

void AudioRecorder::Reflect(Reflector<AudioRecorder>& r) {
    ROOMIE_FIELDS(r, mic, timer, source, length, isRecording, spectrum);
    r.method("BUTTON_Record", &AudioRecorder::BUTTON_Record);
}

std::string AudioRecorder::TimerText(float seconds) {
    // The cast drops the fraction, so 7.9 seconds still shows as 7.
    return kTimerPrefix + std::to_string(static_cast<int>(seconds));
}

bool AudioRecorder::HasMicrophone() { return !Microphone::devices().empty(); }

void AudioRecorder::SetBannerShown(bool shown) {
    AdsManager* ads = AdsManager::Instance();
    if (shown) ads->ShowBanner();
    else ads->HideBanner();
}

void AudioRecorder::Start() { source = object().GetComponent<AudioSource>(); }

void AudioRecorder::BUTTON_Record() {
    if (!HasMicrophone()) return;
    // The device itself, not isRecording, decides whether a press starts or ends a recording.
    if (Microphone::IsRecording(kFirstMicrophone)) {
        EndRecord(true);
        return;
    }
    // The microphone model moves up only after a successful start, since only EndRecord moves it
    // down again.
    if (!StartRecord()) return;
    if (Transform* m = mic.get()) Tween::MoveY(*m, kMicUpY, kMicSeconds).SetEase(Ease::OutBack);
}

bool AudioRecorder::StartRecord() {
    // A device that is listed but will not open must not leave a recording that records nothing.
    auto clip = Microphone::Start(kFirstMicrophone, true, kClipSeconds, kSampleRate);
    if (!clip) {
        Log::Warning("the microphone could not start recording");
        return false;
    }
    // State changes begin only once a clip exists, so a failed start leaves the length, the clip
    // and the banner untouched.
    length = 0;
    isRecording = true;
    if (AudioSource* s = source.get()) s->clip = clip;
    SetBannerShown(false);
    return true;
}

void AudioRecorder::EndRecord(bool play) {
    // The spectrum and the listening animation both take the length, so it must not be reset until
    // the end: after 4.2 seconds both get 4.2, and an earlier reset would give them 0.
    if (SpectrumController* display = spectrum.get()) display->Open(length);
    if (Transform* m = mic.get()) Tween::MoveY(*m, kMicDownY, kMicSeconds).SetEase(Ease::InBack);
    CharacterAnimation::Instance()->PlayListenAnimation(kListenState, length);
    isRecording = false;
    // The device list may have become empty during the recording; the rest of the ending still
    // runs then.
    if (HasMicrophone()) Microphone::End(kFirstMicrophone);
    if (AudioSource* s = source.get(); s && play) s->Play();
    length = 0;
    SetBannerShown(true);
}

void AudioRecorder::Update() {
    if (isRecording) {
        length += Time::deltaTime();
        if (TextMesh* t = timer.get()) t->text = TimerText(length);
    }
    // EndRecord sets length back to 0, so the limit fires once per recording.
    if (length > kMaxSeconds) EndRecord(true);
}

void AudioRecorder::OnDisable() {
    // Once a recording has ended, length is 0 and disabling does nothing more. One cut off here is
    // closed without playback.
    if (length != -1 && length != 0) EndRecord(false);
}

}  // namespace roomie
