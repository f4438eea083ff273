#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <simdjson.h>

#include "charts/ChartSchedule.h"
#include "charts/NoteOrder.h"

namespace engine {
class Logger;
}

namespace game {

// Turns chart text into a note schedule. Works without a scene: the chart component, the chart
// tool and the tests all read through it.
//
// A reader is reused from read to read: it keeps its parser, its padded text buffer and working
// lists, and a schedule read into again keeps its queues' memory, so reading charts of similar
// size allocates almost nothing. The JSON nodes left in a schedule (the song object, the section
// arrays) live in this reader's parser and are valid until its next read.
class ChartReader {
 public:
  // Reads the chart `text` (named `name` in log lines) into `out`, replacing everything `out`
  // held. Logs `name` + "name Dif" first and a self-check line for every equal-time pair found
  // afterwards (none for a correct read).
  //
  // Fails, logs an error naming the chart and returns false when the text is not JSON, or the
  // song object's "notes" or a section's "sectionNotes" is missing or not an array. Then
  // `out.section` keeps the sections read before the failing one and every other queue and list
  // is empty. Missing or mistyped values elsewhere read as 0, false or empty text. Numbers of
  // any size are JSON: beyond float range they read as infinite, beyond 32 bits as integers
  // they saturate. A byte-order mark before the text is skipped. Of keys written twice in one
  // object the first counts.
  bool Read(std::string_view name, std::string_view text, ChartSchedule& out, engine::Logger& log);
  // As above; a std::string whose capacity leaves the parser's padding after the text is parsed
  // in place, other text is first copied into the reader's own padded buffer.
  bool Read(std::string_view name, const std::string& text, ChartSchedule& out,
            engine::Logger& log);
  bool Read(std::string_view name, const char* text, ChartSchedule& out, engine::Logger& log) {
    return Read(name, std::string_view(text), out, log);
  }

  // Why the last read failed (empty after a successful read).
  const std::string& LastError() const { return lastError_; }

 private:
  // Reads text followed by at least the parser's padding in readable bytes.
  bool ReadPadded(std::string_view name, std::string_view text, ChartSchedule& out,
                  engine::Logger& log);
  std::string_view Padded(std::string_view text);
  bool Fail(std::string_view name, std::string problem, ChartSchedule& out, engine::Logger& log);
  bool ReadSections(std::string_view name, ChartSchedule& out, engine::Logger& log);
  void BuildSide(NoteOrder& side, std::vector<Notes>& after, std::vector<float>& times,
                 std::deque<Notes>& noteQueue, std::deque<float>& timeQueue);

  simdjson::dom::parser parser_;
  std::string padded_;     // text without room for the padding, copied; capacity kept
  std::string rewritten_;  // a text whose numbers had to be brought into the parser's range
  std::string lastError_;
  std::vector<float> seconds_;  // one side's spawn times before they are queued

  // Every note of one read, player side first: they hold what the original lists of all notes
  // and all note times per side held, in the form the ordering needs.
  NoteOrder sides_[2];
};

}  // namespace game
