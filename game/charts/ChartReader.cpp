#include "charts/ChartReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "charts/JsonNumberRange.h"
#include "charts/Round5.h"
#include "core/Logger.h"

namespace game {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::object;

constexpr const char* kNoNotes = "has no \"notes\" array in its \"song\" object";

// Doubles at or beyond this magnitude round to infinity as floats. Narrowed by hand because a
// cast of an out-of-range double is undefined, and chart numbers are whatever the file says.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Read as a double first and then narrowed, as the chart's number is a decimal double. One
// conversion call: it takes whole numbers too and refuses everything that is not a number.
inline float ReadFloat(element value) {
  double d = 0.0;
  if (value.get_double().get(d) != simdjson::SUCCESS) return 0.0f;
  if (std::fabs(d) < kFloatOverflow) return static_cast<float>(d);
  return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

constexpr int64_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kIntMax = std::numeric_limits<int32_t>::max();

// The numbers a lane code is rarely written as: beyond 64 bits, or with a fraction.
int32_t ReadOtherInt(element value) {
  if (value.is_uint64()) return static_cast<int32_t>(kIntMax);  // beyond int64: only positive
  double d = 0.0;
  if (value.get_double().get(d) != simdjson::SUCCESS) return 0;
  if (!(d > static_cast<double>(kIntMin) - 1.0)) return static_cast<int32_t>(kIntMin);
  if (!(d < static_cast<double>(kIntMax) + 1.0)) return static_cast<int32_t>(kIntMax);
  return static_cast<int32_t>(d);
}

// Whole numbers out of the 32-bit range saturate; fractions are cut towards zero. The common
// case stays inline in the entry loop.
inline int32_t ReadInt(element value) {
  int64_t i = 0;
  if (value.get_int64().get(i) != simdjson::SUCCESS) return ReadOtherInt(value);
  return static_cast<int32_t>(i < kIntMin ? kIntMin : (i > kIntMax ? kIntMax : i));
}

inline bool ReadBool(element value) {
  bool b = false;
  return value.get_bool().get(b) == simdjson::SUCCESS && b;
}

// Walks an object's fields once and hands `read(k, value)` the first field named `keys[k]`: of
// keys written twice the first counts, as with a keyed look-up, without a look-up per key.
template <std::size_t N, class Read>
void ReadFirstKeys(object fields, const std::array<std::string_view, N>& keys, Read&& read) {
  std::array<bool, N> seen{};
  for (const auto field : fields) {
    for (std::size_t k = 0; k < N; ++k) {
      if (!seen[k] && field.key == keys[k]) {
        seen[k] = true;
        read(k, field.value);
        break;
      }
    }
  }
}

// A note entry: [time, lane code, hold length]; missing elements (or an entry that is not an
// array at all) read as 0 and elements past the third are ignored.
inline Notes ReadEntry(element entry) {
  Notes note;
  array values;
  if (entry.get_array().get(values) != simdjson::SUCCESS) return note;
  auto it = values.begin();
  const auto end = values.end();
  if (it == end) return note;
  note.time = ReadFloat(*it);
  if (++it == end) return note;
  note.type = ReadInt(*it);
  if (++it == end) return note;
  note.length = ReadFloat(*it);
  return note;
}

void SelfCheck(const std::vector<float>& times, const char* line, engine::Logger& log) {
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (times[i] == times[i - 1]) log.Error(line);
  }
}

void SelfCheck(const std::vector<Notes>& notes, const char* line, engine::Logger& log) {
  for (std::size_t i = 1; i < notes.size(); ++i) {
    if (notes[i].time == notes[i - 1].time) log.Error(line);
  }
}

}  // namespace

std::string_view ChartReader::Padded(std::string_view text) {
  // A std::string rather than the parser library's padded string: that one takes a new
  // allocation for every text, this one keeps its capacity and only grows for a longer chart.
  padded_.reserve(text.size() + simdjson::SIMDJSON_PADDING);
  padded_.assign(text);
  return padded_;
}

bool ChartReader::Read(std::string_view name, std::string_view text, ChartSchedule& out,
                       engine::Logger& log) {
  return ReadPadded(name, Padded(text), out, log);
}

bool ChartReader::Read(std::string_view name, const std::string& text, ChartSchedule& out,
                       engine::Logger& log) {
  // The bytes past the text up to the capacity belong to the string: the parser may read them.
  // Checked here rather than left to the parser's own overload for strings, which makes a fresh
  // padded copy per read when the room is short.
  if (text.capacity() - text.size() >= simdjson::SIMDJSON_PADDING)
    return ReadPadded(name, text, out, log);
  return ReadPadded(name, Padded(text), out, log);
}

bool ChartReader::ReadPadded(std::string_view name, std::string_view text, ChartSchedule& out,
                             engine::Logger& log) {
  log.Info(std::string(name) + "name Dif");
  lastError_.clear();
  // The four queues are replaced whole at the end of a good read; left filled until then so
  // that they keep their blocks for a schedule of similar size (a failed read clears them).
  out.mySong = SongData2{};
  out.song = SongObject{};
  out.section.clear();
  out.myArray.clear();
  out.myArrayOpponent.clear();
  out.dataSongListAfter.clear();
  out.dataSongListOpponentAfter.clear();
  sides_[0].Clear();
  sides_[1].Clear();

  // A byte-order mark before the text is no part of it; some editors write one.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  element root;
  auto error = parser_.parse(text.data(), text.size(), false).get(root);
  if (error == simdjson::NUMBER_ERROR && JsonNumberRange::Rewrite(text, rewritten_)) {
    // Numbers beyond the parser's range: the chart is JSON all the same.
    rewritten_.reserve(rewritten_.size() + simdjson::SIMDJSON_PADDING);
    error = parser_.parse(rewritten_.data(), rewritten_.size(), false).get(root);
  }
  if (error) {
    return Fail(name, std::string("is not JSON (") + simdjson::error_message(error) + ")", out,
                log);
  }
  object rootObject;
  if (root.get_object().get(rootObject) != simdjson::SUCCESS) return Fail(name, kNoNotes, out, log);
  bool hasSong = false;
  element songNode;
  ReadFirstKeys<3>(rootObject, {"song", "bpm", "sections"}, [&](std::size_t k, element value) {
    if (k == 0) {
      hasSong = true;
      songNode = value;
    } else {
      (k == 1 ? out.mySong.bpm : out.mySong.sections) = ReadInt(value);
    }
  });
  object songObject;
  if (!hasSong || songNode.get_object().get(songObject) != simdjson::SUCCESS) {
    return Fail(name, kNoNotes, out, log);
  }
  bool hasNotes = false;
  element notesNode;
  ReadFirstKeys<4>(songObject, {"notes", "song", "needsVoices", "speed"},
                   [&](std::size_t k, element value) {
                     std::string_view title;
                     switch (k) {
                       case 0:
                         hasNotes = true;
                         notesNode = value;
                         break;
                       case 1:
                         if (value.get_string().get(title) == simdjson::SUCCESS) {
                           out.song.song = title;
                         }
                         break;
                       case 2:
                         out.song.needsVoices = ReadBool(value);
                         break;
                       default:
                         out.song.speed = ReadFloat(value);
                         break;
                     }
                   });
  array notes;
  if (!hasNotes || notesNode.get_array().get(notes) != simdjson::SUCCESS) {
    return Fail(name, kNoNotes, out, log);
  }
  out.mySong.song = songNode;
  out.mySong.notes = notes;
  out.song.notes = notes;

  if (!ReadSections(name, out, log)) return false;

  BuildSide(sides_[0], out.dataSongListAfter, out.myArray, out.dataSong, out.dataTime);
  BuildSide(sides_[1], out.dataSongListOpponentAfter, out.myArrayOpponent, out.dataSongOpponent,
            out.dataTimeOpponent);

  SelfCheck(out.myArray, "myArray false", log);
  SelfCheck(out.myArrayOpponent, "myArrayOpponent false", log);
  SelfCheck(out.dataSongListAfter, "dataSongListAfter false", log);
  SelfCheck(out.dataSongListOpponentAfter, "dataSongListOpponentAfter false", log);
  return true;
}

bool ChartReader::ReadSections(std::string_view name, ChartSchedule& out, engine::Logger& log) {
  std::size_t index = 0;
  for (element sectionNode : out.song.notes) {
    Section section;
    bool hasNotes = false;
    object sectionObject;
    if (sectionNode.get_object().get(sectionObject) == simdjson::SUCCESS) {
      ReadFirstKeys<2>(
          sectionObject, {"sectionNotes", "mustHitSection"}, [&](std::size_t k, element value) {
            if (k == 0) {
              hasNotes = value.get_array().get(section.sectionNotes) == simdjson::SUCCESS;
            } else {
              section.mustHitSection = ReadBool(value);
            }
          });
    }
    if (!hasNotes) {
      return Fail(name, "has no \"sectionNotes\" array in section " + std::to_string(index), out,
                  log);
    }
    out.section.push_back(section);
    std::size_t entryIndex = 0;
    for (element entry : section.sectionNotes) {
      const Notes note = ReadEntry(entry);
      // A time beyond float range reads as infinite: a note that never comes keeps the match
      // from ever ending, so it is left out.
      if (!std::isfinite(note.time)) [[unlikely]] {
        log.Warning("chart \"" + std::string(name) + "\" section " + std::to_string(index) +
                    " entry " + std::to_string(entryIndex) +
                    ": the note time is beyond range; the note is skipped");
        ++entryIndex;
        continue;
      }
      ++entryIndex;
      // Codes 0-3 belong to the side that owns the section, 4-7 to the other side; the rule
      // places codes outside 0-7 too.
      // Written as one comparison so that the side is picked without a branch: chart sides
      // alternate too often for a branch to be guessed.
      const bool opponent = (note.type > 3) == section.mustHitSection;
      sides_[static_cast<std::size_t>(opponent)].Add(note);
    }
    ++index;
  }
  return true;
}

void ChartReader::BuildSide(NoteOrder& side, std::vector<Notes>& after, std::vector<float>& times,
                            std::deque<Notes>& noteQueue, std::deque<float>& timeQueue) {
  side.KeepLastPerTime(after);
  // The distinct times are the kept notes' own times: a time entry always matches its note,
  // even where -0 and +0 meet in one time.
  // Filled as whole lists first: a loop of independent conversions, then block copies into the
  // queues, is cheaper than growing a queue entry by entry.
  times.resize(after.size());
  seconds_.resize(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    times[i] = after[i].time;
    seconds_[i] = Round5(after[i].time / 1000.0f);
  }
  timeQueue.assign(seconds_.begin(), seconds_.end());
  noteQueue.assign(after.begin(), after.end());
}

bool ChartReader::Fail(std::string_view name, std::string problem, ChartSchedule& out,
                       engine::Logger& log) {
  // Sections read so far stay (the camera data is harmless); nothing of the notes does.
  std::deque<Section> sections = std::move(out.section);
  out.Clear();
  out.section = std::move(sections);
  sides_[0].Clear();
  sides_[1].Clear();
  lastError_ = "chart \"" + std::string(name) + "\" " + std::move(problem);
  log.Error(lastError_);
  return false;
}

}  // namespace game
