/*
 * Sums up a chart in one pass over its sections, sorting each note to the player or the opponent.
 */
#include "Chart.h"

#include <limits>

namespace songgen {

ChartCounts CountChart(const Chart& chart, double sectionTime) {
  ChartCounts c;
  double first = std::numeric_limits<double>::max();
  for (const ChartSection& section : chart.sections) {
    bool playerSings = false;
    for (const ChartNote& note : section.notes) {
      // Codes 0-3 belong to the section's owner, 4-7 to the other side.
      const bool player = section.mustHit == (note.code < 4);
      const bool hold = note.lengthMs > 0.0;
      // With mustHit false and code 5 both sides of the comparison are false, so they match and
      // the note is the player's.
      if (player) {
        ++c.playerNotes;
        c.playerHolds += hold ? 1 : 0;
        playerSings = true;
      } else {
        ++c.opponentNotes;
        c.opponentHolds += hold ? 1 : 0;
      }
      if (note.timeMs < first) first = note.timeMs;
    }
    // A section counts once and in full, however few notes the player has in it.
    if (playerSings) c.playerSeconds += sectionTime;
  }
  // Without notes, first still holds the largest double, so 0 is returned instead.
  c.firstNoteSec = c.playerNotes + c.opponentNotes > 0 ? first / 1000.0 : 0.0;
  return c;
}

}  // namespace songgen
