/*
 * Builds synthetic chart data that is fixed by a note count and a seed. GenerateSections makes the
 * notes; GenerateChart writes them out as JSON text for the read benchmarks, and GenerateSide
 * joins them into one list for the ordering benchmarks. Both start from GenerateSections, so the
 * same arguments give both the same notes.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "charts/Notes.h"

namespace game::bench {

// Charts shaped like the songs we ship: 16-step sections at 160 bpm, times written with four
// decimals, about 30 % holds, about 5 % entries repeating the previous time (chords, doubled
// entries) and about 5 % sections whose entries are listed out of order.
struct GeneratedSection {
  bool mustHit = false;
  std::vector<Notes> entries;
};

inline std::vector<GeneratedSection> GenerateSections(int noteCount, uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> jitter(0.0f, 2.0f);
  std::uniform_int_distribution<int> code(0, 7);
  std::uniform_int_distribution<int> gap(1, 3);
  std::bernoulli_distribution hold(0.3), repeat(0.05), shuffle(0.05), side(0.5);
  // 60000 / 160 is 375 ms a beat, and a quarter of that is 93.75 ms a step, so 16 steps last 1500
  // ms. The bpm written by GenerateChart has to match.
  const double stepMs = 60000.0 / 160.0 / 4.0;
  std::vector<GeneratedSection> sections;
  int written = 0;
  int step = 0;
  while (written < noteCount) {
    GeneratedSection section;
    section.mustHit = side(rng);
    // A section starts where the last gap landed: from step 15 a gap of 3 gives 18, so the next
    // one covers steps 18 to 33.
    const int sectionEnd = step + 16;
    while (step < sectionEnd && written < noteCount) {
      Notes note;
      // The first entry of a section has nothing to repeat and takes a new time. A repeat leaves
      // step where it is.
      if (repeat(rng) && !section.entries.empty()) {
        note.time = section.entries.back().time;
      } else {
        note.time = static_cast<float>(step * stepMs + jitter(rng));
        step += gap(rng);
      }
      note.type = code(rng);
      note.length = hold(rng) ? static_cast<float>(stepMs * gap(rng)) : 0.0f;
      section.entries.push_back(note);
      ++written;
    }
    step = std::max(step, sectionEnd);
    // Shuffled only once the section is complete, because a repeat copies the time of the entry
    // before it. Sections themselves stay in time order.
    if (shuffle(rng)) std::shuffle(section.entries.begin(), section.entries.end(), rng);
    sections.push_back(std::move(section));
  }
  return sections;
}

inline std::string GenerateChart(int noteCount, uint32_t seed) {
  std::string text = "{\"song\":{\"song\":\"Bench\",\"needsVoices\":true,\"speed\":2.4,\"notes\":[";
  char entry[96];
  bool firstSection = true;
  for (const GeneratedSection& section : GenerateSections(noteCount, seed)) {
    text += firstSection ? "" : ",";
    firstSection = false;
    text += section.mustHit ? "{\"lengthInSteps\":16,\"mustHitSection\":true,\"sectionNotes\":["
                            : "{\"lengthInSteps\":16,\"mustHitSection\":false,\"sectionNotes\":[";
    for (std::size_t i = 0; i < section.entries.size(); ++i) {
      const Notes& n = section.entries[i];
      std::snprintf(entry, sizeof entry, "%s[%.4f,%d,%.4f]", i ? "," : "", n.time, n.type,
                    n.length);
      text += entry;
    }
    text += "],\"typeOfSection\":0}";
  }
  text += "]},\"bpm\":160,\"sections\":" + std::to_string(noteCount / 12) + "}";
  return text;
}

// One side's notes in chart order, for the ordering alone.
inline std::vector<Notes> GenerateSide(int noteCount, uint32_t seed) {
  std::vector<Notes> notes;
  for (const GeneratedSection& section : GenerateSections(noteCount, seed)) {
    // mustHit is dropped here: entries of all sections and all types go into one list.
    notes.insert(notes.end(), section.entries.begin(), section.entries.end());
  }
  return notes;
}

}  // namespace game::bench
