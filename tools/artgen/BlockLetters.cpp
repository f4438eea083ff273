/*
 * Turns a word into flat bars by reading a built-in table of letter bitmaps. Word looks up each
 * character through Find, converts each run of filled cells into one bar, and returns an ink layer
 * followed by the bars themselves. Knows uses the same lookup, so it agrees with what Word can
 * draw. Nothing is kept between calls except the constant table.
 */
#include "BlockLetters.h"

#include <array>
#include <cctype>
#include <utility>

namespace artgen {
namespace {

using Glyph = std::array<std::string_view, 7>;

const Glyph* Find(char letter) {
  // The size must match the number of entries: too large leaves a zeroed entry that would match
  // the character '\0', too small does not compile. J, Q and Z have no glyph. The table is static
  // because Find hands out pointers into it.
  static const std::array<std::pair<char, Glyph>, 23> kGlyphs{{
      {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
      {'C', {" ####", "#    ", "#    ", "#    ", "#    ", "#    ", " ####"}},
      {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
      {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
      {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
      {'G', {" ####", "#    ", "#    ", "# ###", "#   #", "#   #", " ### "}},
      {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
      {'I', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"}},
      {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
      {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
      {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
      {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
      {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
      {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
      {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
      {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
      {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
      {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
      {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "## ##", "#   #"}},
      {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
      {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
  }};
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, and a plain char may hold them.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const auto& [c, glyph] : kGlyphs) {
    if (c == upper) return &glyph;
  }
  return nullptr;
}

}  // namespace

bool BlockLetters::Knows(char letter) {
  return Find(letter) != nullptr;
}

Figure BlockLetters::Word(std::string_view word, engine::Vec2 centre, float cell,
                          engine::Color fill, engine::Color ink, float inkWidth, bool solid) {
  // Each letter takes six cells, five of glyph and one of gap, and the last gap is dropped: "bad"
  // at cell 13 is (3 * 6 - 1) * 13 = 221 wide.
  const float width = (static_cast<float>(word.size()) * 6 - 1) * cell;
  const engine::Vec2 origin{centre.x - width / 2, centre.y + 3.5f * cell};  // top-left
  Figure bars;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const Glyph* glyph = Find(word[i]);
    if (!glyph) continue;
    const float left = origin.x + static_cast<float>(i) * 6 * cell;
    for (int row = 0; row < 7; ++row) {
      const std::string_view line = (*glyph)[static_cast<std::size_t>(row)];
      for (std::size_t col = 0; col < line.size();) {
        if (line[col] != '#') {
          ++col;
          continue;
        }
        // The top row of A, " ### ", gives col 1 and end 4: one bar three cells wide, centred 2.5
        // cells from the letter's left.
        std::size_t end = col;
        while (end < line.size() && line[end] == '#') ++end;
        const float x0 = left + static_cast<float>(col) * cell;
        const float x1 = left + static_cast<float>(end) * cell;
        const float y = origin.y - (static_cast<float>(row) + 0.5f) * cell;
        // Bars are 4% taller than a cell, so filled cells in neighbouring rows overlap slightly.
        bars.push_back(
            Rounded({(x0 + x1) / 2, y}, x1 - x0, cell * 1.04f, solid ? 0.0f : cell * 0.3f, fill));
        col = end;
      }
    }
  }
  // The ink goes down first as one layer of grown bars, so the rows of a letter join without
  // seams and only the letter's outer edge shows ink.
  Figure out;
  for (const Shape& bar : bars) {
    Shape back = bar;
    back.fill = ink;
    back.min = back.min - engine::Vec2{inkWidth, inkWidth};
    back.max = back.max + engine::Vec2{inkWidth, inkWidth};
    // Growing the radius with the box keeps the ink equally wide around the corners, and gives
    // square bars a rounded outer edge.
    back.cornerRadius += inkWidth;
    out.push_back(back);
  }
  out.insert(out.end(), bars.begin(), bars.end());
  return out;
}

}  // namespace artgen
