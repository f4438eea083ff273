/*
 * Turns a chart into compact JSON text and writes text to disk; the two functions are independent,
 * and a caller passes the result of one to the other.
 */
#include "ChartWriter.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace songgen {

std::string ChartToJson(const Chart& chart, const std::string& title, int bpm, double speed) {
  nlohmann::json sections = nlohmann::json::array();
  for (const ChartSection& s : chart.sections) {
    nlohmann::json notes = nlohmann::json::array();
    // Three values in braces become a nested array, such as [1200.0,4,0.0].
    for (const ChartNote& n : s.notes) notes.push_back({n.timeMs, n.code, n.lengthMs});
    sections.push_back(
        {{"mustHitSection", s.mustHit}, {"lengthInSteps", 16}, {"sectionNotes", std::move(notes)}});
  }
  // The count is read from the chart because the JSON array has been moved from by then.
  nlohmann::json root = {{"song",
                          {{"song", title},
                           {"needsVoices", true},
                           {"speed", speed},
                           {"bpm", bpm},
                           {"notes", std::move(sections)}}},
                         {"bpm", bpm},
                         {"sections", chart.sections.size()}};
  return root.dump();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Binary mode keeps line ends as they are on every platform.
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A stream that failed to open stays failed, so this check catches that too.
  if (!out) throw std::runtime_error(path.string() + ": cannot be written");
}

}  // namespace songgen
