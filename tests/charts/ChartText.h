#pragma once

#include <string>

namespace game::testing {

// A section object; `entries` is the inside of its "sectionNotes" array.
inline std::string SectionJson(bool mustHit, const std::string& entries) {
  return std::string("{\"mustHitSection\":") + (mustHit ? "true" : "false") +
         ",\"sectionNotes\":[" + entries + "],\"lengthInSteps\":16}";
}

// A whole chart; `sections` is the inside of the song object's "notes" array.
inline std::string ChartJson(const std::string& sections) {
  return "{\"song\":{\"song\":\"Test\",\"needsVoices\":true,\"speed\":2.5,\"notes\":[" + sections +
         "]},\"bpm\":150,\"sections\":4}";
}

}  // namespace game::testing
