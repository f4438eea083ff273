#include "script/ScriptPlayer.h"

#include <type_traits>
#include <utility>

#include "core/Engine.h"
#include "core/Logger.h"
#include "script/ButtonLocator.h"
#include "script/ScriptInput.h"
#include "script/SongClock.h"
#include "ui/Canvas.h"
#include "ui/PointerEvent.h"

namespace game {

namespace {
// Loop times are whole microseconds; a time written with six decimals is reached on its frame.
constexpr double kLoopTolerance = 0.5e-6;
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, std::string file,
                           engine::Engine& engine, ScriptInput& input)
    : events_(std::move(events)), file_(std::move(file)), engine_(engine), input_(input) {}

ScriptPlayer::Asks ScriptPlayer::Advance(double now, const SongClock& clock, bool matchOnItsWay) {
  Asks asks;
  const ScriptEvent* firedBefore = nullptr;
  while (!failed_ && next_ < events_.size()) {
    const ScriptEvent& event = events_[next_];
    const Due due = Check(event, now, clock, matchOnItsWay, firedBefore);
    if (due == Due::Later) break;
    if (due == Due::Fails) {
      Fail(event, "a \"song\" time, but no match runs");
      break;
    }
    if (!Execute(event, asks)) break;
    firedBefore = &event;
    ++next_;
  }
  return asks;
}

ScriptPlayer::Due ScriptPlayer::Check(const ScriptEvent& event, double now, const SongClock& clock,
                                      bool matchOnItsWay, const ScriptEvent* firedBefore) const {
  // A click looks for its button once the inputs before it have reached the game.
  const bool looksAtTheGame = std::holds_alternative<ScriptEvent::Click>(event.action);
  if (event.clock == ScriptEvent::Clock::Loop) {
    if (looksAtTheGame && firedBefore != nullptr) return Due::Later;
    return now + kLoopTolerance >= event.time ? Due::Now : Due::Later;
  }
  // The match is looked at after the events before it have taken effect, except within a chord
  // of one clock: a later "song" time fired this frame, and the clock has not restarted since.
  const bool sameClock = firedBefore != nullptr && firedBefore->clock == ScriptEvent::Clock::Song &&
                         event.time >= firedBefore->time;
  if (firedBefore != nullptr && (!sameClock || looksAtTheGame)) return Due::Later;
  switch (clock.Now()) {
    case SongClock::State::Running:
      return clock.Seconds() >= static_cast<float>(event.time) ? Due::Now : Due::Later;
    case SongClock::State::Starting:
      return Due::Later;
    case SongClock::State::None:
      break;
  }
  return matchOnItsWay ? Due::Later : Due::Fails;
}

bool ScriptPlayer::Execute(const ScriptEvent& event, Asks& asks) {
  // Script points are from the top left, y down; the engine's canvas is y up.
  const auto canvas = [](engine::Vec2 p) {
    return engine::Vec2{p.x, engine::Canvas::kHeight - p.y};
  };
  return std::visit(
      [&](const auto& action) -> bool {
        using Action = std::decay_t<decltype(action)>;
        if constexpr (std::is_same_v<Action, ScriptEvent::Key>) {
          input_.Key(action.key, action.down);
        } else if constexpr (std::is_same_v<Action, ScriptEvent::Pointer>) {
          input_.Pointer(action.finger, canvas(action.position), action.down);
        } else if constexpr (std::is_same_v<Action, ScriptEvent::Click>) {
          const engine::Button* button = ButtonLocator::Find(engine_, action.button);
          if (button == nullptr) {
            Fail(event, "no active, interactable button named \"" + action.button + "\"");
            return false;
          }
          const engine::Vec2 centre = ButtonLocator::Centre(*button);
          input_.Pointer(ScriptEvent::Pointer::kMouse, centre, true);
          input_.Pointer(ScriptEvent::Pointer::kMouse, centre, false);
        } else if constexpr (std::is_same_v<Action, ScriptEvent::Type>) {
          input_.Text(action.text);
        } else if constexpr (std::is_same_v<Action, ScriptEvent::Screenshot>) {
          asks.screenshots.push_back(action.path);
        } else {
          asks.quit = true;
        }
        return true;
      },
      event.action);
}

void ScriptPlayer::Fail(const ScriptEvent& event, const std::string& reason) {
  failed_ = true;
  engine_.Log().Error(file_ + ":" + std::to_string(event.line) + ": " + reason);
}

}  // namespace game
