/*
 * Joins the mixer, the device that pulls it and the sources that command it. Sync is the centre:
 * it brings the device up to the game clock, collects the voices whose clips ran out and journals
 * them through the map from voice to source. Sources sync before their commands and queries, and
 * EndFrame syncs once more before logging backlogs and underruns. A device that can't start is
 * swapped for the null device, so after construction there is one to call.
 */
#include "audio/AudioSystem.h"

#include <string>
#include <utility>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/NullAudioDevice.h"
#include "audio/TrackStream.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace engine {

namespace {
constexpr int kFallbackRate = 48000;
}  // namespace

// mixer_ is declared before device_ and so is built first: it must read the rate from the
// parameter before the pointer is moved away.
AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device, bool startDevice)
    : engine_(engine),
      mixer_(device ? device->SampleRate() : kFallbackRate),
      device_(std::move(device)) {
  // Without a device there is nothing to wait for: the null device takes its place at once.
  if (startDevice || !device_) StartDevice();
}

void AudioSystem::StartDevice() {
  if (deviceStarted_) return;
  // Set before the attempt, so a failed start is not tried again.
  deviceStarted_ = true;
  if (!device_ || !device_->Start(mixer_, engine_.Log())) {
    engine_.Log().Error("The sound device could not start: the game goes on without sound");
    // Takes the mixer's rate, since clips may already have been decoded at it.
    device_ = std::make_unique<NullAudioDevice>(mixer_.SampleRate());
    device_->Start(mixer_, engine_.Log());
  }
  device_->AdvanceTo(engine_.GetTime().timeExact);
}

AudioSystem::~AudioSystem() {
  // Stop the device before the sources' voices and the mixer go.
  device_.reset();
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::filesystem::path& path) {
  ++clipsLoaded_;
  if (!device_->Mixes()) return AudioClip::Timed(path, mixer_.SampleRate(), engine_.Log());
  return AudioClip::Load(path, mixer_.SampleRate(), engine_.Log());
}

std::shared_ptr<const AudioClip> AudioSystem::OpenTrack(const std::filesystem::path& path) {
  if (!device_->Mixes() || device_->FollowsGameClock()) return LoadClip(path);
  // Counted here only for streams; the branch above leaves it to LoadClip, so a file counts once.
  ++clipsLoaded_;
  return AudioClip::Stream(path, mixer_.SampleRate(), engine_.Log());
}

std::shared_ptr<const AudioClip> AudioSystem::MakeClip(std::string name,
                                                       std::span<const float> samples, int channels,
                                                       int sampleRate) const {
  return AudioClip::FromSamples(std::move(name), samples, channels, sampleRate,
                                mixer_.SampleRate());
}

// Also finds the null device that replaced one that failed to start.
NullAudioDevice* AudioSystem::HeadlessDevice() const {
  return dynamic_cast<NullAudioDevice*>(device_.get());
}

void AudioSystem::Sync() {
  // The device moves first, so clips that run out by now are in this collection.
  device_->AdvanceTo(engine_.GetTime().timeExact);
  ended_.clear();
  mixer_.CollectEnded(ended_);
  for (AudioMixer::VoiceId id : ended_) {
    auto it = sources_.find(id);
    if (it == sources_.end()) continue;
    const AudioSource& source = *it->second;
    // The voice has left the clip's end by now, so the clip's length is journaled as the position.
    // Don't call the source's Time() in this loop: it would sync again and clear ended_ during the
    // iteration.
    Record(AudioEventKind::End, source, source.Clip() ? source.Clip()->Name() : std::string(),
           source.Clip() ? source.Clip()->Length() : 0.0f);
  }
}

// The backlog count is taken before deviceStarted_ is tested, because taking it resets it:
// backlogs from before the start would otherwise be warned about afterwards.
void AudioSystem::EndFrame() {
  Sync();
  // Before the device opens nothing takes the commands, and nothing is meant to be heard.
  if (mixer_.TakeNewBacklogs() > 0 && deviceStarted_) {
    engine_.Log().Warning(
        "The sound device is not taking the mixer's commands in time: the sources' latest "
        "changes wait and go to it together once it does");
  }
  for (const auto& [voice, source] : sources_) {
    TrackStream* stream = source->Clip() ? source->Clip()->Streamed() : nullptr;
    if (stream == nullptr || stream->TakeNewUnderruns() == 0) continue;
    // Logged only after new underruns, but with the totals: 2400 silent frames at 48000 Hz show as
    // 50 ms.
    engine_.Log().Warning(
        "The song track \"" + source->Clip()->Name() +
        "\" was not decoded in time and played silence: " + std::to_string(stream->Underruns()) +
        " underruns, " + std::to_string(stream->UnderrunFrames() * 1000 / mixer_.SampleRate()) +
        " ms so far");
  }
}

AudioMixer::VoiceId AudioSystem::AddSource(const AudioSource& source) {
  const AudioMixer::VoiceId id = mixer_.AddVoice();
  if (id == 0) {
    // Asked again at the source's next command: said once until a voice is free again.
    if (!voicesFullLogged_) {
      engine_.Log().Error("The audio source on \"" + source.GetGameObject().Name() +
                          "\" stays silent: all " + std::to_string(AudioMixer::kMaxVoices) +
                          " mixer voices are taken");
    }
    voicesFullLogged_ = true;
    return 0;
  }
  // A voice was free, so the next shortage is logged again.
  voicesFullLogged_ = false;
  // The map doesn't own the source, which must call RemoveSource before it goes; its destructor
  // does.
  sources_[id] = &source;
  return id;
}

void AudioSystem::RemoveSource(AudioMixer::VoiceId voice) {
  sources_.erase(voice);
  mixer_.RemoveVoice(voice);
}

void AudioSystem::Record(AudioEventKind kind, const AudioSource& source, std::string clip,
                         float position) {
  // Stamped with the current game time, so an End event carries the time of the Sync that noticed
  // it.
  device_->Record(AudioEvent{engine_.GetTime().timeExact, kind, source.GetGameObject().Name(),
                             std::move(clip), position});
}

}  // namespace engine
