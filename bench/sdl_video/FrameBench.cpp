// CPU time of drawing one busy frame at 1920 x 1080 with SDL's software renderer (the headless
// and screenshot path; a window's accelerated renderer does the same work on the CPU side up to
// the GPU submit). The list is what a match screen holds at its busiest: a stage backdrop, lanes of
// vector arrows (some rotated, some held notes cut by their fill), interface panels, rounded
// buttons with outlines, a radial timer, a health bar and a dozen texts, of which the score
// changes every frame. One renderer draws all frames (its first frame fills the caches); every
// frame is timed on its own and p50_ms / p99_ms are per-frame percentiles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Logger.h"
#include "frames/FrameTimes.h"
#include "sdl_video/OffscreenCanvas.h"
#include "sdl_video/SdlRenderer.h"

namespace {

using engine::Vec2;

std::array<Vec2, 4> Box(Vec2 centre, Vec2 size, float degrees = 0.0f) {
  const float r = degrees * 3.14159265f / 180.0f;
  auto at = [&](float x, float y) {
    return Vec2{centre.x + x * std::cos(r) - y * std::sin(r),
                centre.y + x * std::sin(r) + y * std::cos(r)};
  };
  const float w = size.x / 2, h = size.y / 2;
  return {at(-w, -h), at(w, -h), at(w, h), at(-w, h)};
}

std::shared_ptr<engine::Sprite> Vector(engine::VectorShape::Kind kind, engine::Color fill,
                                       float rotation = 0.0f) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->source = engine::Sprite::Source::Vector;
  sprite->nativeSize = {200, 200};
  engine::VectorShape shape;
  shape.kind = kind;
  shape.max = {200, 200};
  shape.cornerRadius = 40;
  shape.rotation = rotation;
  shape.fill = fill;
  shape.outline = engine::Color::Black();
  shape.outlineWidth = 8;
  sprite->shapes.push_back(shape);
  return sprite;
}

engine::DrawList BusyList() {
  engine::DrawList list;
  engine::QuadItem backdrop;
  backdrop.corners = Box({960, 540}, {1920, 1080});
  backdrop.color = {0.1f, 0.1f, 0.2f, 1};
  list.Add(backdrop);
  const auto arrow = Vector(engine::VectorShape::Kind::Arrow, {0.3f, 0.8f, 1, 1});
  const auto button = Vector(engine::VectorShape::Kind::RoundedRectangle, {1, 0.4f, 0.6f, 1});
  const auto circle = Vector(engine::VectorShape::Kind::Circle, {1, 0.9f, 0.3f, 1});
  // Two sides of four lanes, eight notes each, and the lane buttons.
  for (int side = 0; side < 2; ++side) {
    for (int lane = 0; lane < 4; ++lane) {
      const float x = 300.0f + side * 1000.0f + lane * 150.0f;
      for (int n = 0; n < 8; ++n) {
        engine::QuadItem note;
        note.corners = Box({x, 100.0f + n * 120.0f}, {130, 130}, lane * 90.0f);
        note.rotation = lane * 90.0f;
        note.sprite = arrow;
        note.fillAmount = n % 3 == 0 ? 0.6f : 1.0f;
        note.fillMethod = engine::FillMethod::Vertical;
        list.Add(note);
      }
      engine::QuadItem key;
      key.corners = Box({x, 900}, {140, 140});
      key.sprite = circle;
      key.color = {1, 1, 1, 0.7f};
      list.Add(key);
    }
  }
  for (int b = 0; b < 6; ++b) {
    engine::QuadItem panel;
    panel.corners = Box({200.0f + b * 300.0f, 1010}, {260, 100});
    panel.sprite = button;
    list.Add(panel);
  }
  engine::QuadItem timer;
  timer.corners = Box({1800, 120}, {160, 160});
  timer.sprite = circle;
  timer.fillAmount = 0.7f;
  timer.fillMethod = engine::FillMethod::Radial360;
  list.Add(timer);
  engine::QuadItem health;
  health.corners = Box({960, 40}, {1200, 40});
  health.color = {0.2f, 0.9f, 0.3f, 1};
  health.fillAmount = 0.55f;
  list.Add(health);
  for (int t = 0; t < 12; ++t) {
    engine::TextItem text;
    text.corners = Box({200.0f + (t % 6) * 300.0f, t < 6 ? 1010.0f : 760.0f}, {260, 90});
    text.text = t < 6 ? "Button " + std::to_string(t) : "Sick!";
    text.fontSize = 40;
    text.alignment = engine::TextAlignment::MiddleCenter;
    list.Add(text);
  }
  return list;
}

void BM_BusyFrameSoftware1080p(benchmark::State& state) {
  engine::Logger log;
  log.SetEcho(false);
  auto canvas = engine::OffscreenCanvas::Create(log);
  if (canvas == nullptr) {
    state.SkipWithError("no software renderer");
    return;
  }
  engine::SdlRenderer renderer(canvas->Renderer(), log, SINGBACK_CONTENT_DIR);
  engine::DrawList list = BusyList();
  engine::TextItem score;
  score.corners = Box({960, 700}, {600, 80});
  score.fontSize = 48;
  score.alignment = engine::TextAlignment::MiddleCenter;
  int frame = 0;
  bench::FrameTimes times;
  for (auto _ : state) {
    engine::DrawList frameList = list;
    score.text = "Score: " + std::to_string(frame++ * 350);
    frameList.Add(score);
    times.Start();
    renderer.Draw(frameList, engine::WorldView());
    benchmark::ClobberMemory();
    times.Stop();
  }
  times.Report(state);
  state.counters["items"] = static_cast<double>(list.Size() + 1);
}
BENCHMARK(BM_BusyFrameSoftware1080p)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
