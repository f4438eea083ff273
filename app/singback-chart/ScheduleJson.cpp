#include "ScheduleJson.h"

#include <charconv>
#include <cmath>

namespace chart_tool {

namespace {

// Written by hand rather than with the JSON library: its writer widens floats to double and so
// prints digits (0.10000000149011612) that say more than the game's single-precision value.
// JSON has no infinities, and readers refuse or differ on numbers beyond double range: an
// infinite length or speed is written as the string "inf" or "-inf", which keeps its sign.
void AppendFloat(std::string& out, float value) {
  if (std::isinf(value)) {
    out += value > 0 ? "\"inf\"" : "\"-inf\"";
    return;
  }
  if (std::isnan(value)) {
    out += "null";
    return;
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

void AppendSide(std::string& out, const char* name, const std::deque<game::Notes>& notes,
                const std::deque<float>& spawns) {
  out += ",\"";
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (i > 0) out += ',';
    out += "{\"time\":";
    AppendFloat(out, notes[i].time);
    out += ",\"type\":" + std::to_string(notes[i].type) + ",\"length\":";
    AppendFloat(out, notes[i].length);
    out += ",\"spawn\":";
    // The reader keeps the two queues of a side equally long; a missing entry would be a fault
    // of the reader that the output shows rather than hides.
    if (i < spawns.size()) {
      AppendFloat(out, spawns[i]);
    } else {
      out += "null";
    }
    out += '}';
  }
  out += ']';
}

}  // namespace

std::string ScheduleJson(const game::ChartSchedule& schedule) {
  std::string out = "{\"bpm\":" + std::to_string(schedule.mySong.bpm) + ",\"speed\":";
  AppendFloat(out, schedule.song.speed);
  out += ",\"sections\":[";
  for (std::size_t i = 0; i < schedule.section.size(); ++i) {
    if (i > 0) out += ',';
    out += schedule.section[i].mustHitSection ? "true" : "false";
  }
  out += ']';
  AppendSide(out, "player", schedule.dataSong, schedule.dataTime);
  AppendSide(out, "opponent", schedule.dataSongOpponent, schedule.dataTimeOpponent);
  out += "}\n";
  return out;
}

}  // namespace chart_tool
