#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartSchedule.h"
#include "charts/NoteOrder.h"

namespace engine {
class Logger;
}

namespace game {

// Turns chart text into a note schedule. Works without a scene: the chart component, the chart
// tool and the tests all read through it.
//
// A reader is reused from read to read: it keeps its working lists, so reading charts of similar
// size allocates almost nothing. The JSON texts left in a schedule (the song object, the section
// lists) point into the text read (for text given as a std::string, that string itself) and are
// valid until the next read or until that string changes.
//
// The text is read in one pass, straight into the note lists, and checked to be JSON throughout,
// keys and values the chart does not use included.
class ChartReader {
 public:
  // Reads the chart `text` (named `name` in log lines) into `out`, replacing everything `out`
  // held. Logs `name` + "name Dif" first and a self-check line for every equal-time pair found
  // afterwards (none for a correct read).
  //
  // Fails, logs an error naming the chart and returns false when the text is not JSON, or the
  // song object's "notes" or a section's "sectionNotes" is missing or not an array. Then
  // `out.section` keeps the sections read before the failing one and every other queue and list
  // is empty. Missing or mistyped values elsewhere read as 0, false or empty text.
  bool Read(std::string_view name, std::string_view text, ChartSchedule& out, engine::Logger& log);
  // As above; a std::string is read in place (its terminating zero ends the scan), other text is
  // copied first.
  bool Read(std::string_view name, const std::string& text, ChartSchedule& out,
            engine::Logger& log);
  bool Read(std::string_view name, const char* text, ChartSchedule& out, engine::Logger& log) {
    return Read(name, std::string_view(text), out, log);
  }

  // Why the last read failed (empty after a successful read).
  const std::string& LastError() const { return lastError_; }

 private:
  bool Fail(std::string_view name, std::string problem, ChartSchedule& out, engine::Logger& log);
  void BuildSide(NoteOrder& side, std::vector<Notes>& after, std::vector<float>& times,
                 std::deque<Notes>& noteQueue, std::deque<float>& timeQueue);

  // Reads text followed by a zero character.
  bool ReadTerminated(std::string_view name, std::string_view text, ChartSchedule& out,
                      engine::Logger& log);

  std::string copy_;     // text given without a terminating zero
  std::string scratch_;  // keys written with escapes, unescaped
  std::string lastError_;
  // The entries of the section being read, until the section has said whose it is.
  std::vector<Notes> pending_;
  std::vector<float> seconds_;  // one side's spawn times before they are queued

  // Every note of one read, player side first: they hold what the original lists of all notes
  // and all note times per side held, in the form the ordering needs.
  NoteOrder sides_[2];
};

}  // namespace game
