/*
 * Paints stage backgrounds, song banners and song boards from loaded stage settings or from a name
 * alone. Load fills a map of stages; StageFor takes a stage from it or derives one for an unlisted
 * name, and Background turns the result into layers from sky to speakers. Banner and Board ignore
 * the map and take their colours from the song id. Random choices come from generators built from
 * the name, so the order of the draws is part of each picture: inserting one changes everything
 * drawn after it.
 */
#include "StagePainter.h"

#include <array>

#include "BlockLetters.h"
#include "NameRandom.h"
#include "Palette.h"
#include "Shapes.h"
#include "SpriteWriter.h"

#include "ArtSource.h"

namespace artgen {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kW = 1920;
constexpr float kH = 1080;
constexpr float kFloor = 300;  // top of the stage floor

// A vertical gradient as stacked bands (the sprite format has flat fills only).
void Sky(engine::Sprite& s, Color top, Color bottom, Vec2 min, Vec2 max, int bands) {
  const float h = (max.y - min.y) / static_cast<float>(bands);
  const float width = max.x - min.x;
  for (int i = 0; i < bands; ++i) {
    // Runs from 0 at the lowest band to 1 at the highest, so both end colours appear unmixed. With
    // 8 bands the steps are 1/7. There must be at least 2 bands, as one would divide zero by zero.
    const float t = static_cast<float>(i) / static_cast<float>(bands - 1);
    // Each band is one unit taller than its share, so neighbours overlap and no gap shows between
    // them. For the background a share is 97.5 and a band 98.5.
    s.shapes.push_back(Rect({min.x + width / 2, min.y + h * (static_cast<float>(i) + 0.5f)}, width,
                            h + 1, engine::Lerp(bottom, top, t)));
  }
}

// Adds the layer between sky and floor. A kind that matches none of the names, "stage" included,
// gets the concert curtains of the last branch. The kinds use different numbers of random draws,
// so the caller should finish its own draws first.
void Scenery(engine::Sprite& s, const std::string& kind, Color tone, NameRandom& r) {
  const Color ink = Hex(kInk);
  if (kind == "city") {
    // The loop has no step of its own; x advances by a building's width plus a gap at the end of
    // the body. The last building may run past the right edge.
    for (float x = 0; x < kW;) {
      const float w = r.Range(90, 190);
      const float h = r.Range(180, 520);
      s.shapes.push_back(WithInk(Rect({x + w / 2, kFloor + h / 2}, w, h, tone), ink, 5));
      // Window rows start 40 above the floor and stop 30 short of the roof. A building 180 high
      // has rows at y 340 and 400, since the next, at 460, is past the limit of 450.
      for (float wy = kFloor + 40; wy < kFloor + h - 30; wy += 60) {
        s.shapes.push_back(Rect({x + w / 2, wy}, w * 0.5f, 18, Hex("#ffe27a99")));
      }
      x += w + r.Range(0, 30);
    }
  } else if (kind == "hills" || kind == "canyon") {
    // The outline starts and ends 10 units below the floor line, so the ground painted later hides
    // its base and the ink along it.
    std::vector<Vec2> ridge{{0, kFloor - 10}};
    const int steps = kind == "canyon" ? 8 : 14;
    for (int i = 0; i <= steps; ++i) {
      const float x = kW * static_cast<float>(i) / static_cast<float>(steps);
      // A canyon alternates between 300 and 420 above the floor at 9 points, without using the
      // generator. Hills draw a random height for each of their 15 points.
      const float y = kFloor + (kind == "canyon" ? (i % 2 ? 420.0f : 300.0f) : r.Range(120, 320));
      ridge.push_back({x, y});
    }
    ridge.push_back({kW, kFloor - 10});
    s.shapes.push_back(WithInk(Poly(ridge, tone), ink, 6));
  } else if (kind == "sea") {
    s.shapes.push_back(Rect({kW / 2, kFloor + 90}, kW, 180, tone));
    for (int i = 0; i < 9; ++i) {
      s.shapes.push_back(
          Rounded({110.0f + 215.0f * static_cast<float>(i), kFloor + 60 + r.Range(0, 90)}, 120, 12,
                  6, Lighter(tone, 0.4f)));
    }
  } else if (kind == "room") {
    // The wall spans y 300 to 1080, the whole area above the floor.
    s.shapes.push_back(Rect({kW / 2, 690}, kW, 780, tone));
    for (float x : {420.0f, 1500.0f}) {
      s.shapes.push_back(WithInk(Rounded({x, 720}, 360, 300, 20, Hex("#a8e6ff")), ink, 10));
      s.shapes.push_back(Rect({x, 720}, 10, 300, ink));
    }
  } else {  // a concert stage: curtains and a truss of lights
    // The curtains are centred on the canvas edges, so only the inner 190 units of each show.
    for (float x : {0.0f, kW}) {
      s.shapes.push_back(WithInk(Rect({x, 700}, 380, 800, tone), ink, 8));
    }
    s.shapes.push_back(WithInk(Rect({kW / 2, 1040}, kW, 60, Hex("#3a3550")), ink, 6));
    for (int i = 0; i < 8; ++i) {
      s.shapes.push_back(
          WithInk(Ellipse({240.0f + 206.0f * static_cast<float>(i), 1000}, 44, 44, Hex("#fff3b0")),
                  ink, 5));
    }
  }
}

}  // namespace

StagePainter StagePainter::Load(const std::filesystem::path& file) {
  StagePainter p;
  ReadArtSource(file, [&](const nlohmann::json& doc, std::string& where) {
    for (const auto& [name, node] : doc.at("stages").items()) {
      where = "stages." + name;
      Stage s;
      s.skyTop = Hex(node.at("skyTop").get<std::string>());
      s.skyBottom = Hex(node.at("skyBottom").get<std::string>());
      s.ground = Hex(node.at("ground").get<std::string>());
      s.accent = Hex(node.at("accent").get<std::string>());
      s.scenery = node.at("scenery").get<std::string>();
      // Stored only once all five settings have been read; at() throws if a key is absent. For a
      // name already in the map, emplace keeps the earlier entry.
      p.stages_.emplace(name, s);
    }
  });
  return p;
}

// Lists only loaded stages, although StageFor and Background accept any name.
std::vector<std::string> StagePainter::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, stage] : stages_) names.push_back(name);
  return names;
}

StagePainter::Stage StagePainter::StageFor(const std::string& name) const {
  // Loaded settings win over derived ones.
  if (auto it = stages_.find(name); it != stages_.end()) return it->second;
  static constexpr std::array<const char*, 6> kScenery{"city", "hills",  "room",
                                                       "sea",  "canyon", "stage"};
  NameRandom r(name);
  const float hue = r.Range(0, 360);
  // All four colours are offsets from one hue, which ties them together. The sums can pass 360,
  // for example hue 300 gives 500 for the ground, so Hsv has to accept such angles. The bound
  // given to Below must match the size of kScenery.
  return {Hsv(hue, 0.6f, 0.55f), Hsv(hue + 30, 0.45f, 0.95f), Hsv(hue + 200, 0.35f, 0.35f),
          Hsv(hue + 160, 0.7f, 1.0f), kScenery[static_cast<std::size_t>(r.Below(6))]};
}

engine::Sprite StagePainter::Background(const std::string& name) const {
  const Stage st = StageFor(name);
  // The suffix separates this generator from the one in StageFor, so the layout does not depend on
  // whether the stage was loaded or derived.
  NameRandom r(name + "#scenery");
  engine::Sprite s = SpriteWriter::Blank(kW, kH);
  const Color ink = Hex(kInk);
  Sky(s, st.skyTop, st.skyBottom, {0, kFloor}, {kW, kH}, 8);
  // Braces evaluate from left to right, so x is drawn before y; as plain function arguments their
  // order would be unspecified.
  s.shapes.push_back(Ellipse({r.Range(300, 1620), r.Range(760, 940)}, 220, 220,
                             WithAlpha(Lighter(st.accent, 0.5f), 0.9f)));
  Scenery(s, st.scenery, engine::Lerp(st.skyTop, st.ground, 0.6f), r);
  // Spotlight beams from the top, crossing over the middle of the stage.
  for (float x : {380.0f, 1540.0f}) {
    // Each beam leans towards the other side. The left one starts at x 380 and lands between 740
    // and 1060, the right one lands between 860 and 1180, so they overlap around the centre.
    const float toward = x < kW / 2 ? 1.0f : -1.0f;
    s.shapes.push_back(Poly({{x - 30, kH},
                             {x + 30, kH},
                             {x + toward * 520 + 160, kFloor},
                             {x + toward * 520 - 160, kFloor}},
                            WithAlpha(Lighter(st.accent, 0.6f), 0.18f)));
  }
  // Must follow the scenery and the beams, because it covers whatever reaches below y 300.
  s.shapes.push_back(WithInk(Rect({kW / 2, kFloor / 2}, kW, kFloor, st.ground), ink, 8));
  // The platform spans y 245 to 315, straddling the floor's top edge and hiding its ink line in
  // the middle.
  s.shapes.push_back(
      WithInk(Rounded({kW / 2, kFloor - 20}, 1500, 70, 24, Lighter(st.ground, 0.25f)), ink, 7));
  for (float x : {140.0f, kW - 140.0f}) {  // speakers at the wings
    s.shapes.push_back(WithInk(Rounded({x, kFloor + 150}, 200, 300, 18, Hex("#2a2540")), ink, 8));
    s.shapes.push_back(WithInk(Ellipse({x, kFloor + 200}, 130, 130, Hex("#4a4468")), ink, 6));
    s.shapes.push_back(Ellipse({x, kFloor + 200}, 44, 44, st.accent));
    s.shapes.push_back(WithInk(Ellipse({x, kFloor + 70}, 60, 60, Hex("#4a4468")), ink, 5));
  }
  return s;
}

// The hue comes from the song id, and both stars use the opposite hue, 180 degrees away, to stand
// out from the plate.
engine::Sprite StagePainter::Banner(const std::string& songId) const {
  NameRandom r(songId);
  const float hue = r.Range(0, 360);
  const Color base = Hsv(hue, 0.7f, 0.85f);
  const Color ink = Hex(kInk);
  engine::Sprite s = SpriteWriter::Blank(600, 180);
  s.shapes.push_back(WithInk(Rounded({300, 90}, 584, 164, 30, base), ink, 8));
  for (int i = 0; i < 5; ++i) {
    const float x = 80.0f + 110.0f * static_cast<float>(i);
    s.shapes.push_back(Poly({{x, 14}, {x + 40, 14}, {x + 90, 166}, {x + 50, 166}},
                            WithAlpha(Lighter(base, 0.35f), 0.7f)));
  }
  s.shapes.push_back(
      WithInk(Poly(StarPoints({90, 90}, 56, 24, 5), Hsv(hue + 180, 0.6f, 1.0f)), ink, 5));
  s.shapes.push_back(Poly(StarPoints({510, 90}, 40, 17, 5), Hsv(hue + 180, 0.4f, 1.0f)));
  const auto word = BlockLetters::Word("MIX", {300, 90}, 12, Hex("#ffffff"), ink, 5);
  // The letters are appended last so that the stripes do not cross them.
  s.shapes.insert(s.shapes.end(), word.begin(), word.end());
  return s;
}

engine::Sprite StagePainter::Board(const std::string& songId) const {
  // A separate suffix gives the board its own draw, so its hue is not tied to the banner's.
  NameRandom r(songId + "#board");
  const float hue = r.Range(0, 360);
  const Color ink = Hex(kInk);
  engine::Sprite s = SpriteWriter::Blank(420, 520);
  s.shapes.push_back(WithInk(Rounded({210, 260}, 404, 504, 36, Hsv(hue, 0.55f, 0.35f)), ink, 8));
  // The gradient covers 40 to 380 by 40 to 480 inside a frame from 8 to 412 by 8 to 512, which
  // leaves an even border of 32.
  Sky(s, Hsv(hue + 20, 0.6f, 0.6f), Hsv(hue + 50, 0.5f, 0.95f), {40, 40}, {380, 480}, 6);
  // A music note: a filled head and a flagged stem.
  const Color note = Hsv(hue + 180, 0.7f, 1.0f);
  s.shapes.push_back(WithInk(Ellipse({170, 170}, 110, 84, note), ink, 7));
  // The stem covers x 209 to 227 and starts at the middle of the head, overlapping its right side
  // so the two join. The flag then begins at x 227, the stem's right edge.
  s.shapes.push_back(WithInk(Rect({218, 290}, 18, 240, note), ink, 6));
  s.shapes.push_back(WithInk(Poly({{227, 410}, {310, 360}, {300, 320}, {227, 352}}, note), ink, 6));
  return s;
}

}  // namespace artgen
