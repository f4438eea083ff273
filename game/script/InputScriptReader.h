#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "script/ScriptEvent.h"

namespace game {

// Reads input scripts: UTF-8 JSON Lines, one event per line, each an object with one time
// ("at" or "song", in seconds) and one action ("key" with "down", "pointer" with "down" and an
// optional "finger", "click", "type", "screenshot", "quit"). Empty lines and lines starting with
// '#' are skipped. The whole file is checked before the game starts: the first fault ends the
// reading with a message naming the file, the line and the reason.
class InputScriptReader {
 public:
  struct Script {
    std::vector<ScriptEvent> events;
    std::string error;  // "FILE:LINE: reason" or "FILE: reason"; empty when the script is sound
  };
  // One line: its event, nothing for a skipped line, or the reason in `error`.
  struct Line {
    std::optional<ScriptEvent> event;
    std::string error;
  };

  static Script ReadFile(const std::filesystem::path& file);
  // `name` stands for the file in messages.
  static Script ReadText(std::string_view text, const std::string& name);
  static Line ParseLine(std::string_view text, int lineNumber);
};

}  // namespace game
