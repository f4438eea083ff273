#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ui/PointerInput.h"

namespace engine {
class Logger;
}

namespace game {

class SongClock;

// Writes a session's input as an input script that replays it: every key press and release,
// pointer press and release, and typed text the game is given, timed by the match clock
// ("song") while a match runs and by the loop ("at") otherwise — the times at which the input
// reaches the game, the start of the next frame. Each line is flushed as it is written, so a
// crash keeps what was played.
//
// Pointer moves are not kept (the script format has none; presses and releases carry their
// points), nor the repeats of a held key. The mouse is "finger": -1.
class InputRecorder {
 public:
  // Nothing, with the reason in `error`, when the file cannot be written. `header` becomes the
  // first line, as a comment. `loopTime` tells the loop time between frames; the clock must be
  // updated after every frame. Input, clock and log must outlive the recorder; a write that
  // fails later is logged once.
  static std::unique_ptr<InputRecorder> Open(const std::filesystem::path& file,
                                             engine::PointerInput& input, const SongClock& clock,
                                             std::function<double()> loopTime,
                                             const std::string& header, engine::Logger& log,
                                             std::string& error);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  std::size_t Written() const { return written_; }

 private:
  struct Close {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  InputRecorder(std::unique_ptr<std::FILE, Close> out, std::filesystem::path file,
                engine::PointerInput& input, const SongClock& clock,
                std::function<double()> loopTime, engine::Logger& log);
  void Record(const engine::PointerInput::Queued& report);
  std::string Time() const;

  std::unique_ptr<std::FILE, Close> out_;
  std::filesystem::path file_;
  engine::PointerInput& input_;
  const SongClock& clock_;
  std::function<double()> loopTime_;
  engine::Logger& log_;
  bool writeFailed_ = false;
  std::size_t listener_ = 0;
  std::size_t written_ = 0;
};

}  // namespace game
