#include "audio/TrackStream.h"

#include <algorithm>
#include <chrono>

namespace engine {

namespace {
constexpr auto kNap = std::chrono::milliseconds(3);
}  // namespace

TrackStream::TrackStream(std::unique_ptr<TrackDecoder> decoder, int deviceRate)
    : reader_(std::move(decoder), deviceRate),
      frames_(reader_.Frames()),
      blocks_(kSlots),
      samples_(static_cast<std::size_t>(kSlots) * kBlockFrames * 2),
      thread_([this] { Run(); }) {}

TrackStream::~TrackStream() {
  stop_.store(true);
  {
    std::lock_guard lock(napMutex_);
    nap_.notify_one();
  }
  thread_.join();
}

bool TrackStream::Ready() const {
  return ready_.load(std::memory_order_acquire) == Seq(request_.load()) + 1;
}

std::uint64_t TrackStream::Request(std::int64_t frame) {
  const auto target = static_cast<std::uint64_t>(std::max<std::int64_t>(frame, 0));
  std::uint64_t old = request_.load();
  while (!request_.compare_exchange_weak(old, ((Seq(old) + 1) << kFrameBits) | target)) {
  }
  return Seq(old) + 1;
}

void TrackStream::Announce(std::int64_t frame) {
  Request(frame);
  Wake();
}

bool TrackStream::Cue(std::int64_t frame) {
  const std::uint64_t latest = request_.load();
  bool asked = false;
  if (Seq(latest) > wantSeq_ && FrameOf(latest) == frame) {
    wantSeq_ = Seq(latest);  // announced for this move: its blocks may be decoded already
  } else if (frame != next_ || Seq(latest) > wantSeq_) {
    wantSeq_ = Request(frame);
    asked = true;
  } else {
    return false;  // there already
  }
  if (frame != next_) {
    next_ = frame;
    dry_ = false;
    fadeIn_ = 0;
  }
  DropStale();
  return asked;
}

void TrackStream::DropStale() {
  std::uint64_t r = read_.load(std::memory_order_relaxed);
  const std::uint64_t w = written_.load(std::memory_order_acquire);
  while (r != w && blocks_[r % kSlots].seq < wantSeq_) ++r;
  read_.store(r, std::memory_order_release);
}

void TrackStream::MixInto(std::int64_t frame, float* out, int frames, float gain) {
  const bool wrapped = frame == 0 && next_ == frames_ && looping_.load(std::memory_order_relaxed);
  if (frame != next_ && !wrapped) {
    wantSeq_ = Request(frame);
    DropStale();
  }
  next_ = frame + frames;
  int done = 0;
  while (done < frames) {
    const std::int64_t need = frame + done;
    const std::uint64_t r = read_.load(std::memory_order_relaxed);
    if (r == written_.load(std::memory_order_acquire)) break;  // nothing decoded yet
    const Block& block = blocks_[r % kSlots];
    // Decoded for an announced move whose command has not reached the voice yet: kept for it.
    if (block.seq > wantSeq_) break;
    const std::int64_t end = block.start + block.frames;
    if (block.seq < wantSeq_ || need >= end || need < block.start) {
      // Decoded before the last seek, or behind the voice (the decoder catching up): dropped.
      // A fresh block ahead of the voice means its frames were lost: decode them again.
      read_.store(r + 1, std::memory_order_release);
      if (block.seq == wantSeq_ && need < block.start) wantSeq_ = Request(need);
      continue;
    }
    const auto n = static_cast<int>(std::min<std::int64_t>(frames - done, end - need));
    if (out != nullptr && gain != 0.0f) {
      const float* src = samples_.data() + (static_cast<std::size_t>(r % kSlots) * kBlockFrames +
                                            static_cast<std::size_t>(need - block.start)) *
                                               2;
      float* dst = out + static_cast<std::ptrdiff_t>(done) * 2;
      for (int i = 0; i < n; ++i) {
        float g = gain;
        if (fadeIn_ > 0) {
          g *= 1.0f - static_cast<float>(fadeIn_) / static_cast<float>(kFadeInFrames + 1);
          --fadeIn_;
        }
        dst[i * 2] += src[i * 2] * g;
        dst[i * 2 + 1] += src[i * 2 + 1] * g;
      }
    } else {
      fadeIn_ = std::max(0, fadeIn_ - n);
    }
    done += n;
    if (need + n == end) read_.store(r + 1, std::memory_order_release);
    dry_ = false;
  }
  const std::int64_t missing = std::min<std::int64_t>(frames, frames_ - frame) - done;
  if (missing <= 0) return;
  underrunFrames_.fetch_add(missing, std::memory_order_relaxed);
  if (!dry_) underruns_.fetch_add(1, std::memory_order_relaxed);
  dry_ = true;
  fadeIn_ = kFadeInFrames;
}

void TrackStream::Nap() {
  std::unique_lock lock(napMutex_);
  nap_.wait_for(lock, kNap);
}

void TrackStream::Run() {
  std::uint64_t served = 0;
  int sinceServed = 0;
  bool readyMarked = false;
  while (!stop_.load()) {
    const std::uint64_t request = request_.load();
    if (Seq(request) != served) {
      served = Seq(request);
      if (!reader_.Seek(FrameOf(request))) readFailed_.store(true);
      sinceServed = 0;
      readyMarked = false;
    }
    bool atEnd = reader_.Position() >= frames_;
    if (!readyMarked && (atEnd || sinceServed >= kReadyBlocks)) {
      ready_.store(served + 1, std::memory_order_release);
      readyMarked = true;
    }
    if (atEnd && frames_ > 0 && looping_.load(std::memory_order_relaxed)) {
      // A looping voice plays the first frame next: decode it right behind the last.
      if (reader_.Seek(0)) {
        atEnd = false;
      } else {
        readFailed_.store(true);
      }
    }
    const std::uint64_t w = written_.load(std::memory_order_relaxed);
    const std::uint64_t held = w - read_.load(std::memory_order_acquire);
    // The slots past kBlocks are for a new request's first blocks, while the stale ones wait for
    // the consumer to drop them.
    const bool room = held < kBlocks || (sinceServed < kReadyBlocks && held < kSlots);
    if (atEnd || !room) {
      Nap();
      continue;
    }
    Block& block = blocks_[w % kSlots];
    block.start = reader_.Position();
    block.seq = served;
    block.frames = reader_.Read(
        samples_.data() + static_cast<std::size_t>(w % kSlots) * kBlockFrames * 2, kBlockFrames);
    if (block.frames == 0) {
      // The file gives no more before its length: the rest plays as silence.
      readFailed_.store(true);
      if (!readyMarked) {
        ready_.store(served + 1, std::memory_order_release);
        readyMarked = true;
      }
      Nap();
      continue;
    }
    written_.store(w + 1, std::memory_order_release);
    ++sinceServed;
  }
}

}  // namespace engine
