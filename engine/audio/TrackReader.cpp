/*
 * Turns a decoder's file frames into stereo at the device rate, either copied straight through or
 * interpolated, as fixed at construction. Both paths have Fill append decoded frames to a window,
 * take their output from it and erase what later reads no longer need. The window stays one
 * unbroken run that ends at fileAt_, so Seek empties it and moves its start and fileAt_ together.
 */
#include "audio/TrackReader.h"

#include <algorithm>
#include <cmath>

#include "audio/Resampler.h"

namespace engine {

namespace {
constexpr std::int64_t kPieceFrames = 4096;
}  // namespace

// The decoder must not be null: later fields are read from it, which works because decoder_ is
// declared first. A device rate of 0 or less turns conversion off.
TrackReader::TrackReader(std::unique_ptr<TrackDecoder> decoder, int deviceRate)
    : decoder_(std::move(decoder)),
      channels_(decoder_->Channels()),
      fileFrames_(decoder_->Frames()),
      frames_(fileFrames_),
      resample_(decoder_->SampleRate() != deviceRate && deviceRate > 0),
      step_(deviceRate > 0 ? static_cast<double>(decoder_->SampleRate()) / deviceRate : 1.0) {
  if (resample_) {
    // For example, 441000 frames at 44100 Hz become 480000 at 48000 Hz, with a step_ of 0.91875.
    frames_ = static_cast<std::int64_t>(
        std::llround(static_cast<double>(fileFrames_) * deviceRate / decoder_->SampleRate()));
  }
}

bool TrackReader::Seek(std::int64_t frame) {
  position_ = std::clamp<std::int64_t>(frame, 0, frames_);
  // A converted read interpolates from one file frame before its base, so decoding starts one
  // earlier: with a step_ of 0.5, device frame 10 starts at file frame 4.
  const std::int64_t fileFrame =
      resample_ ? std::max<std::int64_t>(
                      0, static_cast<std::int64_t>(static_cast<double>(position_) * step_) - 1)
                : position_;
  window_.clear();
  windowStart_ = fileFrame;
  fileEnded_ = false;
  if (fileAt_ == fileFrame) return true;
  fileAt_ = fileFrame;
  if (decoder_->Seek(std::min(fileFrame, fileFrames_))) return true;
  fileEnded_ = true;
  return false;
}

void TrackReader::Fill(std::int64_t last) {
  const auto channels = static_cast<std::size_t>(std::max(channels_, 1));
  while (!fileEnded_ && windowStart_ + static_cast<std::int64_t>(window_.size() / 2) <= last) {
    const std::int64_t want = std::min(kPieceFrames, fileFrames_ - fileAt_);
    if (want <= 0) {
      fileEnded_ = true;
      break;
    }
    raw_.resize(static_cast<std::size_t>(want) * channels);
    const std::int64_t got = decoder_->Read(raw_.data(), want);
    if (got < want) {
      fileEnded_ = true;
      endedEarly_ = true;
    }
    for (std::int64_t f = 0; f < got; ++f) {
      const float left = raw_[static_cast<std::size_t>(f) * channels];
      const float right = channels > 1 ? raw_[static_cast<std::size_t>(f) * channels + 1] : left;
      window_.push_back(left);
      window_.push_back(right);
    }
    fileAt_ += got;
  }
}

float TrackReader::At(std::int64_t frame, int c) const {
  const auto have = static_cast<std::int64_t>(window_.size() / 2);
  frame = std::clamp<std::int64_t>(frame, 0, fileFrames_ - 1);
  // The window must not be empty here, or the upper bound would fall below the lower;
  // ReadResampled returns before calling this in that case.
  frame = std::clamp<std::int64_t>(frame, windowStart_, windowStart_ + have - 1);
  return window_[static_cast<std::size_t>((frame - windowStart_) * 2 + c)];
}

int TrackReader::ReadSameRate(float* out, int frames) {
  const std::int64_t want = std::min<std::int64_t>(frames, frames_ - position_);
  if (want <= 0) return 0;
  Fill(position_ + want - 1);
  const auto have = static_cast<std::int64_t>(window_.size() / 2);
  const std::int64_t n = std::min(want, windowStart_ + have - position_);
  if (n <= 0) return 0;
  const auto from = window_.begin() + (position_ - windowStart_) * 2;
  std::copy(from, from + n * 2, out);
  // Frames handed out are not needed again.
  window_.erase(window_.begin(), from + n * 2);
  windowStart_ = position_ + n;
  position_ += n;
  return static_cast<int>(n);
}

int TrackReader::ReadResampled(float* out, int frames) {
  std::int64_t want = std::min<std::int64_t>(frames, frames_ - position_);
  if (want <= 0 || fileFrames_ <= 0) return 0;
  const auto base = [this](std::int64_t i) {
    return static_cast<std::int64_t>(static_cast<double>(i) * step_);
  };
  // Two more because Hermite reads file frames b - 1 to b + 2.
  Fill(base(position_ + want - 1) + 2);
  if (window_.empty()) return 0;
  if (endedEarly_) {
    // What lies past the last decoded frame is not made up from it.
    const std::int64_t last = windowStart_ + static_cast<std::int64_t>(window_.size() / 2) - 1;
    // Counts only outputs whose base was decoded: with last at 99 and a step_ of 0.5, device frame
    // 199 has base 99 and is kept, 200 has base 100 and is not.
    std::int64_t n = 0;
    while (n < want && base(position_ + n) <= last) ++n;
    want = n;
    if (want == 0) return 0;
  }
  for (std::int64_t k = 0; k < want; ++k) {
    const std::int64_t i = position_ + k;
    const double pos = static_cast<double>(i) * step_;
    const std::int64_t b = base(i);
    const auto t = static_cast<float>(pos - static_cast<double>(b));
    for (int c = 0; c < 2; ++c) {
      out[k * 2 + c] = Hermite(At(b - 1, c), At(b, c), At(b + 1, c), At(b + 2, c), t);
    }
  }
  position_ += want;
  // Keep the frame before the next output's base: the interpolation looks one back.
  const std::int64_t keepFrom = std::max(windowStart_, base(position_) - 1);
  const auto have = static_cast<std::int64_t>(window_.size() / 2);
  // With a large step_ the next base can lie past the window; then all of it goes and windowStart_
  // stops at its end, where Fill goes on.
  const std::int64_t drop = std::min(keepFrom - windowStart_, have);
  window_.erase(window_.begin(), window_.begin() + drop * 2);
  windowStart_ += drop;
  return static_cast<int>(want);
}

int TrackReader::Read(float* out, int frames) {
  return resample_ ? ReadResampled(out, frames) : ReadSameRate(out, frames);
}

}  // namespace engine
