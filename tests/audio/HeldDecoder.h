#pragma once

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "audio/TrackDecoder.h"

// How far a HeldDecoder may read: the test moves the limit, the decoder thread waits at it, as
// on a disk that has stopped answering.
class DecoderGate {
 public:
  void HoldAt(std::int64_t frame) {
    std::lock_guard lock(mutex_);
    limit_ = frame;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    limit_ = INT64_MAX;
    moved_.notify_all();
  }
  // Decoder thread: waits until frame `frame` may be read.
  void WaitFor(std::int64_t frame) {
    std::unique_lock lock(mutex_);
    moved_.wait(lock, [&] { return frame < limit_; });
    reached_ = std::max(reached_, frame);
    moved_.notify_all();
  }
  // Decoder thread: the file was sought.
  void Sought() {
    std::lock_guard lock(mutex_);
    ++seeks_;
    moved_.notify_all();
  }
  // Test thread: waits until the file has been sought `count` times (false after five seconds).
  bool WaitUntilSought(int count) {
    std::unique_lock lock(mutex_);
    return moved_.wait_for(lock, std::chrono::seconds(5), [&] { return seeks_ >= count; });
  }
  // Test thread: waits until the decoder has read frame `frame` (false after five seconds).
  bool WaitUntilRead(std::int64_t frame) {
    std::unique_lock lock(mutex_);
    return moved_.wait_for(lock, std::chrono::seconds(5), [&] { return reached_ >= frame; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable moved_;
  std::int64_t limit_ = INT64_MAX;
  std::int64_t reached_ = -1;
  int seeks_ = 0;
};

// Lets the decoder go when a test ends early, before the stream waits for its thread.
struct ReleaseAtEnd {
  std::shared_ptr<DecoderGate> gate;
  ~ReleaseAtEnd() { gate->Release(); }
};

// A mono or stereo file whose every sample says where it is: left = Value(frame), right =
// -Value(frame), so a frame out of place or left from before a seek shows in the mix.
class HeldDecoder : public engine::TrackDecoder {
 public:
  HeldDecoder(std::shared_ptr<DecoderGate> gate, std::int64_t frames, int rate, int channels = 2)
      : gate_(std::move(gate)), frames_(frames), rate_(rate), channels_(channels) {}

  static float Value(std::int64_t frame) {
    return 0.1f + 0.5f * static_cast<float>(frame % 48013) / 48013.0f;
  }

  int SampleRate() const override { return rate_; }
  int Channels() const override { return channels_; }
  std::int64_t Frames() const override { return frames_; }
  bool Seek(std::int64_t frame) override {
    gate_->Sought();
    at_ = frame;
    return true;
  }
  std::int64_t Read(float* out, std::int64_t frames) override {
    const std::int64_t n = std::min(frames, frames_ - at_);
    for (std::int64_t i = 0; i < n; ++i) {
      gate_->WaitFor(at_);
      out[i * channels_] = Value(at_);
      if (channels_ > 1) out[i * channels_ + 1] = -Value(at_);
      ++at_;
    }
    return std::max<std::int64_t>(n, 0);
  }

 private:
  std::shared_ptr<DecoderGate> gate_;
  std::int64_t frames_;
  int rate_;
  int channels_;
  std::int64_t at_ = 0;
};
