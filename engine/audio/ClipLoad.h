#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "core/Logger.h"

namespace engine {

class AudioClip;

// A clip being decoded, so that a loading screen can decode a song while it fills its bar and
// starting the song later costs nothing. Made by AudioSystem::LoadClipAsync.
//
// Threading: the decoder runs on a worker thread of its own and touches nothing but the file
// and its own log lines, which reach the game's log on the game thread when the clip is taken.
// Dropping an unfinished load waits for its decoder.
class ClipLoad {
 public:
  // Starts decoding `path` at `deviceRate` on a worker thread.
  static std::shared_ptr<ClipLoad> Start(std::filesystem::path path, int deviceRate);
  // Decodes on the calling thread: done when made.
  static std::shared_ptr<ClipLoad> Now(const std::filesystem::path& path, int deviceRate);

  bool IsDone() const;
  // The clip (empty when the file did not decode), waiting for the decoder if it still runs.
  // The decoder's log lines go to `log` on the first call.
  std::shared_ptr<const AudioClip> Take(Logger& log);

 private:
  struct Result {
    std::shared_ptr<const AudioClip> clip;
    std::vector<LogLine> lines;
  };
  static Result Decode(const std::filesystem::path& path, int deviceRate);

  std::future<Result> pending_;
  Result result_;
  bool taken_ = false;
};

}  // namespace engine
