#include "charts/ChartReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "charts/Round5.h"
#include "core/Logger.h"

namespace game {

namespace {

using simdjson::dom::array;
using simdjson::dom::element;

// Doubles at or beyond this magnitude round to infinity as floats. Narrowed by hand because a
// cast of an out-of-range double is undefined, and chart numbers are whatever the file says.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Read as a double first and then narrowed, as the chart's number is a decimal double.
inline float ReadFloat(element value) {
  double d = 0.0;
  if (value.get_double().get(d) != simdjson::SUCCESS) return 0.0f;
  if (std::fabs(d) < kFloatOverflow) return static_cast<float>(d);
  return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

// Whole numbers out of the 32-bit range saturate; fractions are cut towards zero.
inline int32_t ReadInt(element value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  int64_t i = 0;
  if (value.get_int64().get(i) == simdjson::SUCCESS) {
    return static_cast<int32_t>(i < kMin ? kMin : (i > kMax ? kMax : i));
  }
  if (value.is_uint64()) return static_cast<int32_t>(kMax);  // beyond int64: only positive
  double d = 0.0;
  if (value.get_double().get(d) != simdjson::SUCCESS) return 0;
  if (!(d > static_cast<double>(kMin) - 1.0)) return static_cast<int32_t>(kMin);
  if (!(d < static_cast<double>(kMax) + 1.0)) return static_cast<int32_t>(kMax);
  return static_cast<int32_t>(d);
}

// Keyed values of an object; a missing key (or a node that is not an object) reads as 0 / false.
int32_t IntField(element object, std::string_view key) {
  element value;
  return object[key].get(value) == simdjson::SUCCESS ? ReadInt(value) : 0;
}

float FloatField(element object, std::string_view key) {
  element value;
  return object[key].get(value) == simdjson::SUCCESS ? ReadFloat(value) : 0.0f;
}

bool BoolField(element object, std::string_view key) {
  bool b = false;
  return object[key].get_bool().get(b) == simdjson::SUCCESS && b;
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

bool ChartReader::Read(std::string_view name, std::string_view text, ChartSchedule& out,
                       engine::Logger& log) {
  log.Info(std::string(name) + "name Dif");
  lastError_.clear();
  out.Clear();
  sides_[0].Clear();
  sides_[1].Clear();

  element root;
  if (auto error = parser_.parse(text.data(), text.size()).get(root)) {
    return Fail(name, std::string("is not JSON (") + simdjson::error_message(error) + ")", out,
                log);
  }
  element songNode;
  const bool hasSong = root["song"].get(songNode) == simdjson::SUCCESS;
  array notes;
  if (!hasSong || songNode["notes"].get_array().get(notes) != simdjson::SUCCESS) {
    return Fail(name, "has no \"notes\" array in its \"song\" object", out, log);
  }

  out.mySong.song = songNode;
  out.mySong.bpm = IntField(root, "bpm");
  out.mySong.sections = IntField(root, "sections");
  out.mySong.notes = notes;
  std::string_view title;
  if (songNode["song"].get_string().get(title) == simdjson::SUCCESS) out.song.song = title;
  out.song.needsVoices = BoolField(songNode, "needsVoices");
  out.song.speed = FloatField(songNode, "speed");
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
    section.mustHitSection = BoolField(sectionNode, "mustHitSection");
    if (sectionNode["sectionNotes"].get_array().get(section.sectionNotes) != simdjson::SUCCESS) {
      return Fail(name, "has no \"sectionNotes\" array in section " + std::to_string(index), out,
                  log);
    }
    out.section.push_back(section);
    for (element entry : section.sectionNotes) {
      const Notes note = ReadEntry(entry);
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
  times.resize(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    times[i] = after[i].time;
    timeQueue.push_back(Round5(after[i].time / 1000.0f));
  }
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
