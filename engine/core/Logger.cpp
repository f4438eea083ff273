/*
 * Write is where every level ends up: after the info switch, a line goes to stderr, the forward
 * function and the capture list, in that order. The counters scan the captured lines afresh on
 * each call.
 */
#include "core/Logger.h"

#include <cstdio>

namespace engine {

void Logger::Write(LogLevel level, std::string_view text) {
  if (level == LogLevel::Info && !infoEnabled_) return;
  if (echo_) {
    const char* prefix = level == LogLevel::Error     ? "[error] "
                         : level == LogLevel::Warning ? "[warning] "
                                                      : "";
    // The length is passed because a string_view need not end in a NUL.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
  }
  if (capturing_ || forward_) {
    LogLine line{level, std::string(text)};
    // Forwarding comes first, since the push below moves the text out of `line`.
    if (forward_) forward_(line);
    if (capturing_) captured_.push_back(std::move(line));
  }
}

int Logger::CountCaptured(std::string_view text) const {
  int n = 0;
  for (const LogLine& line : captured_) n += line.text == text ? 1 : 0;
  return n;
}

int Logger::CountCapturedContaining(LogLevel level, std::string_view part) const {
  int n = 0;
  for (const LogLine& line : captured_) {
    n += (line.level == level && line.text.find(part) != std::string::npos) ? 1 : 0;
  }
  return n;
}

}  // namespace engine
