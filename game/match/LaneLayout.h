#pragma once

namespace game {

// How the lanes look and judge at a chart's scroll speed. A note spawns at its lane's marker one
// second before its time, the marker sits chart speed x 1300 units above its button, and the
// markers' space is squeezed so that on screen a note falls ScreenSpeed pixels a second: fast
// enough that a faster chart feels faster, slow enough that every note is seen for most of its
// second on the way down. Heads and buttons keep their size on screen at every speed.
//
// Judgement stays overlap alone: the button's trigger area is as tall as a head travels in the
// hit window on either side of the note's time, less the head's own height, so a touch counts
// from kHitWindow before to kHitWindow after a note's time at every speed.
struct LaneLayout {
  static constexpr float kHitWindow = 0.130f;  // seconds, either side of a note's time
  static constexpr float kMarkerUnitsPerSpeed = 1300.0f;
  static constexpr float kPixelsPerWorldUnit = 130.0f;  // the notes' world on the canvas
  static constexpr float kHeadHeight = 95.0f;           // a head's collider, in canvas pixels

  float chartSpeed = 1.0f;
  float screenSpeed = 0.0f;       // canvas pixels a second
  float markerScale = 1.0f;       // vertical scale of the markers' space
  float noteFactor = 10.0f;       // the note's speed factor: world units a second per chart speed
  float lineHeightRatio = 0.01f;  // drawn hold line per millisecond of hold
  float deltaLineColliderPos = 0.685f;  // hold line's end collider per millisecond of hold
  float buttonAreaHeight = 0.0f;        // the lane button's trigger area, in canvas pixels

  // Chart speeds outside what songs use still get a layout a player can read.
  static LaneLayout For(float chartSpeed);
};

}  // namespace game
