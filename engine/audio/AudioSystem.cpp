#include "audio/AudioSystem.h"

#include <utility>

#include "audio/AudioClip.h"
#include "audio/AudioSource.h"
#include "audio/ClipLoad.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace engine {

namespace {
constexpr int kFallbackRate = 48000;
}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<AudioDevice> device)
    : engine_(engine),
      mixer_(device ? device->SampleRate() : kFallbackRate),
      device_(std::move(device)) {
  if (!device_ || !device_->Start(mixer_, engine_.Log())) {
    engine_.Log().Error("The sound device could not start: the game goes on without sound");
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
  ++clipsDecoded_;
  return AudioClip::Load(path, mixer_.SampleRate(), engine_.Log());
}

std::shared_ptr<ClipLoad> AudioSystem::LoadClipAsync(const std::filesystem::path& path) const {
  ++clipsDecoded_;
  if (device_->FollowsGameClock()) return ClipLoad::Now(path, mixer_.SampleRate());
  return ClipLoad::Start(path, mixer_.SampleRate());
}

std::shared_ptr<const AudioClip> AudioSystem::MakeClip(std::string name,
                                                       std::span<const float> samples, int channels,
                                                       int sampleRate) const {
  return AudioClip::FromSamples(std::move(name), samples, channels, sampleRate,
                                mixer_.SampleRate());
}

NullAudioDevice* AudioSystem::HeadlessDevice() const {
  return dynamic_cast<NullAudioDevice*>(device_.get());
}

void AudioSystem::Sync() {
  device_->AdvanceTo(engine_.GetTime().timeExact);
  ended_.clear();
  mixer_.CollectEnded(ended_);
  for (AudioMixer::VoiceId id : ended_) {
    auto it = sources_.find(id);
    if (it == sources_.end()) continue;
    const AudioSource& source = *it->second;
    Record(AudioEventKind::End, source, source.Clip() ? source.Clip()->Name() : std::string(),
           source.Clip() ? source.Clip()->Length() : 0.0f);
  }
}

AudioMixer::VoiceId AudioSystem::AddSource(const AudioSource& source) {
  const AudioMixer::VoiceId id = mixer_.AddVoice();
  sources_[id] = &source;
  return id;
}

void AudioSystem::RemoveSource(AudioMixer::VoiceId voice) {
  sources_.erase(voice);
  mixer_.RemoveVoice(voice);
}

void AudioSystem::Record(AudioEventKind kind, const AudioSource& source, std::string clip,
                         float position) {
  device_->Record(AudioEvent{engine_.GetTime().timeExact, kind, source.GetGameObject().Name(),
                             std::move(clip), position});
}

}  // namespace engine
