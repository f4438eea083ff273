#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "audio/TrackDecoder.h"

namespace engine {

// A file's frames as the mixer plays them: stereo at the device rate, read in order from any
// starting frame. Mono goes to both sides, channels past the second are dropped, and another
// rate is converted with the same cubic Hermite interpolation as ResampleStereo, frame for
// frame, so a track sounds the same streamed as decoded whole. Used by the decoder thread only.
class TrackReader {
 public:
  TrackReader(std::unique_ptr<TrackDecoder> decoder, int deviceRate);

  // The length at the device rate, from the file's header.
  std::int64_t Frames() const { return frames_; }
  std::int64_t Position() const { return position_; }
  // The next Read starts at device frame `frame`; false when the file can't seek.
  bool Seek(std::int64_t frame);
  // Up to `frames` stereo frames into `out`, fewer at the end; 0 once the file gives no more.
  int Read(float* out, int frames);
  // The file gave out before its header's length.
  bool EndedEarly() const { return endedEarly_; }

 private:
  // Decodes until the window holds file frame `last`, or the file ends.
  void Fill(std::int64_t last);
  // File frame `frame`, clamped to what the file has, channel `c`.
  float At(std::int64_t frame, int c) const;
  int ReadSameRate(float* out, int frames);
  int ReadResampled(float* out, int frames);

  std::unique_ptr<TrackDecoder> decoder_;
  int channels_;
  std::int64_t fileFrames_;
  std::int64_t frames_;
  bool resample_;
  double step_;                // file frames per device frame
  std::int64_t position_ = 0;  // the next device frame
  std::int64_t fileAt_ = 0;    // the next file frame the decoder gives
  std::vector<float> window_;  // decoded stereo file frames from windowStart_
  std::int64_t windowStart_ = 0;
  std::vector<float> raw_;  // a piece as the file has it
  bool fileEnded_ = false;
  bool endedEarly_ = false;
};

}  // namespace engine
