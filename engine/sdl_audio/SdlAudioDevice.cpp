/*
 * Plays a mixer's output through SDL and estimates how much of it has been heard. Start opens the
 * device, after which SDL calls Callback on its own audio thread for each buffer. Callback renders
 * the mixer and reports the buffer to the clock that HeardFrames queries. The mixer is borrowed,
 * so it must outlive this object.
 */
#include "sdl_audio/SdlAudioDevice.h"

#include <SDL.h>

#include <chrono>
#include <string>

#include "audio/AudioMixer.h"
#include "core/Logger.h"

namespace engine {

namespace {
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SdlAudioDevice::SdlAudioDevice(int sampleRate, int bufferFrames)
    : sampleRate_(sampleRate), bufferFrames_(bufferFrames), clock_(sampleRate, bufferFrames) {}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for a callback in progress, so the mixer is never used after this.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  // Also needed when Start failed at opening the device, since the subsystem was already up by
  // then.
  if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Start(AudioMixer& mixer, Logger& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.Error(std::string("SDL audio could not start: ") + SDL_GetError());
    return false;
  }
  subsystemUp_ = true;
  mixer_ = &mixer;
  SDL_AudioSpec want{};
  want.freq = sampleRate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(bufferFrames_);
  want.callback = &SdlAudioDevice::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    log.Error(std::string("The sound device could not be opened: ") + SDL_GetError());
    return false;
  }
  grantedFrames_ = have.samples;
  clock_.SetLatencyFrames(grantedFrames_);
  // SDL opens devices paused, so the latency is set before the first callback can run.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudioDevice::Callback(void* user, std::uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioDevice*>(user);
  // A stereo float frame takes 8 bytes, so 4096 bytes give 512 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  self->mixer_->Render(reinterpret_cast<float*>(stream), frames);
  self->clock_.OnBufferRendered(SteadySeconds(), self->mixer_->FramesRendered(), frames);
}

double SdlAudioDevice::HeardFrames() const {
  // Must use the same time source as Callback, or the two times could not be compared.
  return clock_.HeardFrames(SteadySeconds());
}

}  // namespace engine
