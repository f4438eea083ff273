/*
 * Turns game time into a frame target and moves the mixer there, by Advance alone when timed or by
 * rendering chunks when mixed. Start must come first, as AdvanceTo does nothing without a mixer.
 */
#include "audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioMixer.h"

namespace engine {

namespace {
constexpr int kChunkFrames = 512;
}  // namespace

bool NullAudioDevice::Start(AudioMixer& mixer, Logger& /*log*/) {
  mixer_ = &mixer;
  if (sound_ == Sound::Mixed) buffer_.resize(kChunkFrames * 2);
  return true;
}

double NullAudioDevice::HeardFrames() const {
  return mixer_ != nullptr ? static_cast<double>(mixer_->FramesRendered()) : 0.0;
}

void NullAudioDevice::AdvanceTo(double gameSeconds) {
  if (mixer_ == nullptr) return;
  if (!started_) {
    started_ = true;
    origin_ = gameSeconds;
    return;
  }
  // At 48000 Hz, steps of 0.00001 s give targets 0, 1, 1, 2. A target at or below rendered_ moves
  // nothing.
  const auto target =
      static_cast<std::int64_t>(std::llround((gameSeconds - origin_) * sampleRate_));
  if (sound_ == Sound::Timed) {
    // Voices end on the frame their clip runs out whatever the step, so one step will do.
    while (rendered_ < target) {
      const auto n = static_cast<int>(std::min<std::int64_t>(1 << 20, target - rendered_));
      mixer_->Advance(n);
      rendered_ += n;
    }
    return;
  }
  while (rendered_ < target) {
    const auto n = static_cast<int>(std::min<std::int64_t>(kChunkFrames, target - rendered_));
    mixer_->Render(buffer_.data(), n);
    // The last chunk can be short: 1200 frames go as 512, 512 and 176, and the buffer's tail is
    // then stale.
    if (capturing_) captured_.insert(captured_.end(), buffer_.begin(), buffer_.begin() + n * 2);
    rendered_ += n;
  }
}

}  // namespace engine
