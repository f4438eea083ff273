#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// One line of the log as the game wrote it.
struct LogLine {
  LogLevel level;
  std::string text;
};

// The game's log. Owned by the Engine (or by a tool's main) and passed to whatever writes lines;
// there is no global logger. Lines go to stderr unless muted, and to a capture list when one is
// switched on (tests read it).
class Logger {
 public:
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  // The on/off switch of the game's own log lines; warnings and errors are always written.
  void SetInfoEnabled(bool on) { infoEnabled_ = on; }
  bool InfoEnabled() const { return infoEnabled_; }
  // Stops writing to stderr (captured and forwarded lines are kept).
  void SetEcho(bool on) { echo_ = on; }

  void StartCapture() { capturing_ = true; }
  const std::vector<LogLine>& Captured() const { return captured_; }
  void ClearCaptured() { captured_.clear(); }
  // Number of captured lines whose text equals `text` (any level).
  int CountCaptured(std::string_view text) const;
  bool HasCaptured(std::string_view text) const { return CountCaptured(text) > 0; }
  // Number of captured lines at `level` whose text contains `part`.
  int CountCapturedContaining(LogLevel level, std::string_view part) const;

  // Extra receiver of every written line (for example the analytics file or an on-screen log).
  void SetForward(std::function<void(const LogLine&)> forward) { forward_ = std::move(forward); }

 private:
  bool infoEnabled_ = true;
  bool echo_ = true;
  bool capturing_ = false;
  std::vector<LogLine> captured_;
  std::function<void(const LogLine&)> forward_;
};

}  // namespace engine
