#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "core/EngineSystem.h"
#include "core/Math.h"
#include "ui/Event.h"
#include "ui/KeyCode.h"
#include "ui/PointerEvent.h"

namespace engine {

class Engine;
class GameObject;
class InputField;

// Pointer, touch, key and text input. The window (or a test) queues reports at any time; they
// are delivered in the order queued at the start of the next frame, before any update.
//
// Pointers are tracked by id, each on its own (several fingers at once; the mouse is
// PointerEvent::kMouse). A down goes to the topmost touch-catching widget under it (later in
// draw order: canvas sorting order, then depth first with the last child on top); its object or
// nearest ancestor with a handler gets OnPointerDown. Moves go to that pointer's drag handler,
// the up to that pointer's up handler, both as found at the down, wherever the pointer is by
// then. A click is reported when the up lands on the same click handler as the down, unless the
// press turned into a drag: once it has moved more than kClickSlop from where it went down while
// a drag handler takes its moves, it scrolls a list rather than pressing the button it began on.
// A wheel report goes to the nearest scroll handler at or above the topmost widget under it.
//
// Keys go to the focused InputField while one has focus (Backspace deletes, Return ends the
// edit), otherwise to `onKey`. Text goes to the focused InputField, if any, then to `onText`.
class PointerInput : public EngineSystem {
 public:
  static constexpr float kClickSlop = 16.0f;  // canvas pixels

  explicit PointerInput(Engine& engine) : engine_(engine) {}

  void QueuePointerDown(int pointerId, Vec2 canvasPosition);
  void QueuePointerMove(int pointerId, Vec2 canvasPosition);
  void QueuePointerUp(int pointerId, Vec2 canvasPosition);
  // `notches` of the wheel at a canvas point, positive for scrolling up.
  void QueueScroll(Vec2 canvasPosition, float notches);
  void QueueKey(KeyEvent key);
  void QueueText(std::string utf8);

  // Keys held down as of the reports delivered so far.
  bool IsKeyHeld(KeyCode key) const { return held_.contains(key); }
  bool IsPointerDown(int pointerId) const { return presses_.contains(pointerId); }

  // The topmost touch-catching object at a canvas point, or none.
  GameObject* Raycast(Vec2 canvasPosition) const;

  InputField* Focused() const { return focused_; }
  // Called by InputField as it gains and loses focus.
  void SetFocused(InputField* field) { focused_ = field; }

  Event<const KeyEvent&> onKey;
  Event<const std::string&> onText;

  // A report as it is queued, before it is delivered: what an input recorder keeps.
  struct Queued {
    enum class Kind { PointerDown, PointerMove, PointerUp, Key, Text } kind;
    int pointerId = 0;
    Vec2 position{};
    KeyEvent key{};
    std::string text;
  };
  // Raised inside each Queue call.
  Event<const Queued&> onQueued;

  void BeginFrame() override;
  void OnObjectDeleted(GameObject& object) override;

 private:
  struct PointerReport {
    enum class Kind { Down, Move, Up, Scroll } kind;
    int pointerId;
    Vec2 position;
    float notches = 0.0f;
  };
  struct Press {
    Vec2 pressPosition;
    Vec2 lastPosition;
    GameObject* down = nullptr;
    GameObject* up = nullptr;
    GameObject* click = nullptr;
    GameObject* drag = nullptr;
  };

  void Deliver(const PointerReport& report);
  void Deliver(const KeyEvent& key);
  void Deliver(const std::string& text);
  void Down(int pointerId, Vec2 position);
  void Move(int pointerId, Vec2 position);
  void Up(int pointerId, Vec2 position);
  void Scroll(Vec2 position, float notches);

  Engine& engine_;
  std::vector<std::variant<PointerReport, KeyEvent, std::string>> queue_;
  std::map<int, Press> presses_;
  std::set<KeyCode> held_;
  std::set<KeyCode> fieldKeys_;  // pressed while a field had focus, not yet released
  InputField* focused_ = nullptr;
};

}  // namespace engine
