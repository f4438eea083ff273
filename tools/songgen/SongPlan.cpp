/*
 * Lays a song out in time and turns its form into three charts and one list of sung notes.
 * BuildSongPlan puts silent sections around the form, then walks the sections step by step;
 * MotifFor supplies the steps, and LaneToMidi with DegreeToMidi turns lanes into pitches over the
 * section's chord. Charts and sung notes are filled in the same loop from the same rounded times,
 * which keeps what is heard aligned with what is shown.
 */
#include "SongPlan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Motif.h"

namespace songgen {
namespace {

// The first note comes no earlier than this, so the player can get ready.
constexpr double kLeadInSec = 2.5;
constexpr double kRingOutSec = 1.0;
// Indexed by a step's level, so notes that appear only on harder charts sound softer. Entry 0 is
// not reached, since steps of level 0 are skipped.
constexpr std::array<float, 4> kLevelGain = {0.0f, 1.0f, 0.8f, 0.62f};

double RoundMs(double ms) {
  return std::round(ms * 1000.0) / 1000.0;
}

// The cache makes a letter mean one motif for the whole song, so "A" repeats what "a" sang. A
// hand-written pattern takes precedence over a generated one. The returned reference stays valid
// while more motifs are added, because std::map does not move its elements.
const Motif& MotifFor(const SongDescription& song, char name, double sectionTime,
                      std::map<char, Motif>& cache) {
  auto it = cache.find(name);
  if (it != cache.end()) return it->second;
  auto pattern = song.patterns.find(name);
  Motif m = pattern != song.patterns.end() ? MotifFromPattern(pattern->second)
                                           : GenerateMotif(song, name, sectionTime);
  return cache.emplace(name, m).first->second;
}

// In a section both sides sing, the opponent answers with the easier notes a chord tone apart.
int EchoLevel(int level, int difficulty) {
  // Easy and normal echo level 1 alone; hard echoes levels 1 and 2. Level 3 steps get no echo.
  return level != 0 && level <= std::max(1, difficulty) ? level : 0;
}

}  // namespace

int DegreeToMidi(int root, bool minor, int degree) {
  static constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
  static constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
  const auto& scale = minor ? kMinor : kMajor;
  // Division rounded down, so negative degrees land in the octave below. With root 60 in major,
  // degree -1 gives octave -1 and index 6, hence 60 - 12 + 11 = 59.
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int index = degree - octave * 7;
  return root + octave * 12 + scale[index];
}

int LaneToMidi(int root, bool minor, int chordDegree, int lane) {
  // Root, third, fifth and the root an octave up. Over degree 4 in C major, lane 1 is degree 6,
  // which is MIDI note 71.
  static constexpr std::array<int, 4> kChordStep = {0, 2, 4, 7};
  return DegreeToMidi(root, minor, chordDegree + kChordStep[lane & 3]);
}

SongPlan BuildSongPlan(const SongDescription& song) {
  SongPlan plan;
  // A step is a quarter of a beat: 60 / bpm / 4 seconds. At 120 bpm it lasts 0.125 s and a section
  // of 16 steps 2 s.
  plan.stepSec = 15.0 / song.bpm;
  plan.sectionTime = plan.stepSec * kStepsPerSection;
  // Whole sections are needed to cover the lead-in: 2 s sections give ceil(1.25) = 2. The tiny
  // subtraction keeps a ratio that should be whole from gaining a section through rounding error.
  const int intro = static_cast<int>(std::ceil(kLeadInSec / plan.sectionTime - 1e-9));
  // Default sections have no singer, so the intro here and the outro pushed below are silent.
  std::vector<FormSection> sections(static_cast<std::size_t>(intro));
  sections.insert(sections.end(), song.form.begin(), song.form.end());
  sections.push_back({});
  plan.sectionCount = static_cast<int>(sections.size());
  plan.lengthSec = plan.sectionCount * plan.sectionTime + kRingOutSec;

  std::map<char, Motif> motifs;
  int turn = -1;
  // Starting as true lets the first section with the opponent move turn from -1 to 0.
  bool playerSangLast = true;
  const double stepMs = plan.stepSec * 1000.0;
  for (int k = 0; k < plan.sectionCount; ++k) {
    const FormSection& f = sections[k];
    // The count includes the intro, so after two intro sections the form begins on the third chord
    // of the progression.
    const int chord = song.progression[k % song.progression.size()];
    plan.chordDegree.push_back(chord);
    const bool mustHit = f.singer == Singer::Player || f.singer == Singer::Both;
    // Silent sections are added too, which keeps section k of each chart at time k * sectionTime.
    for (Chart& chart : plan.charts) chart.sections.push_back({mustHit, {}});
    if (f.singer == Singer::None) continue;

    // Opponent turns follow the game's turn rule: a new opponent each time the opponent sings
    // after the player has.
    if (f.singer != Singer::Player && playerSangLast) ++turn;
    // A section for both counts as the player having sung, so the next opponent section starts a
    // new turn. Rests leave this unchanged.
    playerSangLast = f.singer != Singer::Opponent;
    const int timbre =
        song.IsMix() ? std::max(turn, 0) % static_cast<int>(song.charOrder.size()) : 0;

    const Motif& m = MotifFor(song, f.motif, plan.sectionTime, motifs);
    for (int s = 0; s < kStepsPerSection; ++s) {
      if (m.level[s] == 0) continue;
      // Computed from the step's absolute index, so rounding does not add up over the song. At 120
      // bpm, section 2, step 4 is 36 * 125 = 4500 ms.
      const double timeMs = RoundMs((k * kStepsPerSection + s) * stepMs);
      const double holdMs = RoundMs(m.holdSteps[s] * stepMs);
      const bool ownerIsPlayer = f.singer != Singer::Opponent;
      const int lane = m.lane[s];
      const int echoLane = (lane + 2) & 3;
      for (int d = 0; d < 3; ++d) {
        auto& notes = plan.charts[d].sections.back().notes;
        // Level 1 enters all three charts, level 2 normal and hard, level 3 hard alone.
        if (m.level[s] <= d + 1) notes.push_back({timeMs, lane, holdMs});
        if (f.singer == Singer::Both && EchoLevel(m.level[s], d) != 0) {
          // Lanes 4-7 mark the side that does not own the section, here the opponent. Echoes are
          // taps even when the owner's note is held.
          notes.push_back({timeMs, echoLane + 4, 0.0});
        }
      }
      // The voice sings the hard chart, which holds every note of the easier two.
      SungNote owner{timeMs / 1000.0,
                     holdMs / 1000.0,
                     ownerIsPlayer,
                     lane,
                     LaneToMidi(song.keyRoot, song.minor, chord, lane) - (ownerIsPlayer ? 0 : 12),
                     kLevelGain[m.level[s]],
                     ownerIsPlayer ? 0 : timbre};
      plan.sung.push_back(owner);
      // Difficulty 2 matches the hard chart, so the echoes heard are those that chart shows.
      if (f.singer == Singer::Both && EchoLevel(m.level[s], 2) != 0) {
        plan.sung.push_back({timeMs / 1000.0, 0.0, false, echoLane,
                             LaneToMidi(song.keyRoot, song.minor, chord, echoLane) - 12,
                             kLevelGain[m.level[s]] * 0.8f, timbre});
      }
    }
  }
  // The voice track looks ahead for the next note and relies on ascending times. Stability keeps
  // an owner's note before its echo at the same moment.
  std::stable_sort(plan.sung.begin(), plan.sung.end(),
                   [](const SungNote& a, const SungNote& b) { return a.timeSec < b.timeSec; });
  return plan;
}

}  // namespace songgen
