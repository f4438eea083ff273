/*
 * Turns queued input reports into callbacks on components. The Queue calls store a report and,
 * except for scrolls, announce it to onQueued; BeginFrame later takes the whole queue and hands
 * each report to the Deliver overload for its type. A down finds its handlers by raycast and
 * records them in presses_ under the pointer id; moves and ups of that id work from the record and
 * are dropped without one. Keys and text depend on focused_, which InputField sets through
 * SetFocused.
 */
#include "ui/PointerInput.h"

#include <utility>

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/Graphic.h"
#include "ui/InputField.h"
#include "ui/PointerHandlers.h"

namespace engine {
namespace {

// The active and enabled handler of kind T on `object` (the first such component), or none.
template <class T>
T* HandlerOn(GameObject* object) {
  if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) return nullptr;
  T* handler = object->GetComponent<T>();
  // The handler interfaces do not derive from Component, so a cross-cast is needed to reach the
  // enabled state. A null handler casts to null and fails the same test.
  auto* component = dynamic_cast<Component*>(handler);
  return component != nullptr && component->IsActiveAndEnabled() ? handler : nullptr;
}

// `from` or its nearest ancestor with a handler of kind T.
template <class T>
GameObject* NearestWith(GameObject* from) {
  // An object whose handler is disabled is passed over and the search goes on upwards, so its
  // parent may take the event instead.
  for (GameObject* o = from; o != nullptr; o = o->Parent()) {
    if (HandlerOn<T>(o) != nullptr) return o;
  }
  return nullptr;
}

}  // namespace

void PointerInput::QueuePointerDown(int pointerId, Vec2 canvasPosition) {
  queue_.emplace_back(PointerReport{PointerReport::Kind::Down, pointerId, canvasPosition});
  onQueued.Invoke({Queued::Kind::PointerDown, pointerId, canvasPosition, {}, {}});
}
void PointerInput::QueuePointerMove(int pointerId, Vec2 canvasPosition) {
  queue_.emplace_back(PointerReport{PointerReport::Kind::Move, pointerId, canvasPosition});
  onQueued.Invoke({Queued::Kind::PointerMove, pointerId, canvasPosition, {}, {}});
}
void PointerInput::QueuePointerUp(int pointerId, Vec2 canvasPosition) {
  queue_.emplace_back(PointerReport{PointerReport::Kind::Up, pointerId, canvasPosition});
  onQueued.Invoke({Queued::Kind::PointerUp, pointerId, canvasPosition, {}, {}});
}
void PointerInput::QueueScroll(Vec2 canvasPosition, float notches) {
  queue_.emplace_back(
      PointerReport{PointerReport::Kind::Scroll, PointerEvent::kMouse, canvasPosition, notches});
}
void PointerInput::QueueKey(KeyEvent key) {
  queue_.emplace_back(key);
  onQueued.Invoke({Queued::Kind::Key, 0, {}, key, {}});
}
void PointerInput::QueueText(std::string utf8) {
  // Listeners are told before the string is moved into the queue, as it would be empty afterwards.
  if (onQueued.ListenerCount() > 0) onQueued.Invoke({Queued::Kind::Text, 0, {}, {}, utf8});
  queue_.emplace_back(std::move(utf8));
}

GameObject* PointerInput::Raycast(Vec2 canvasPosition) const {
  GameObject* top = nullptr;
  std::vector<Graphic*> graphics;
  for (Canvas* canvas : Canvas::InDrawOrder(engine_)) {
    graphics.clear();
    canvas->GetGameObject().GetComponentsInChildren(graphics);
    for (const Graphic* graphic : graphics) {
      // No early exit: graphics are visited from bottom to top, so the last match is the topmost.
      if (graphic->CatchesAt(canvasPosition)) top = &graphic->GetGameObject();
    }
  }
  return top;
}

void PointerInput::BeginFrame() {
  // Reports queued by handlers while these are delivered wait for the next frame.
  auto reports = std::move(queue_);
  queue_.clear();
  for (const auto& report : reports) {
    std::visit([this](const auto& r) { Deliver(r); }, report);
  }
}

void PointerInput::Deliver(const PointerReport& report) {
  switch (report.kind) {
    case PointerReport::Kind::Down:
      Down(report.pointerId, report.position);
      break;
    case PointerReport::Kind::Move:
      Move(report.pointerId, report.position);
      break;
    case PointerReport::Kind::Up:
      Up(report.pointerId, report.position);
      break;
    case PointerReport::Kind::Scroll:
      Scroll(report.position, report.notches);
      break;
  }
}

void PointerInput::Down(int pointerId, Vec2 position) {
  // A second down without an up (a lost window report) first ends the earlier press.
  if (auto it = presses_.find(pointerId); it != presses_.end())
    Up(pointerId, it->second.lastPosition);

  GameObject* hit = Raycast(position);
  Press press{position,
              position,
              NearestWith<IPointerDownHandler>(hit),
              NearestWith<IPointerUpHandler>(hit),
              NearestWith<IPointerClickHandler>(hit),
              NearestWith<IDragHandler>(hit)};
  // An object with only a click handler, such as an input field, still counts as the target.
  // Pressing the focused field therefore keeps its focus.
  GameObject* target = press.down != nullptr ? press.down : press.click;
  if (focused_ != nullptr && &focused_->GetGameObject() != target) {
    focused_->DeactivateInputField();
  }
  // Stored before the callback, so IsPointerDown already answers true inside OnPointerDown.
  presses_[pointerId] = press;
  if (auto* handler = HandlerOn<IPointerDownHandler>(press.down)) {
    PointerEvent event{pointerId, position, position, {}, hit, target};
    handler->OnPointerDown(event);
  }
}

void PointerInput::Move(int pointerId, Vec2 position) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;  // hovering is not reported
  const Vec2 delta = position - it->second.lastPosition;
  it->second.lastPosition = position;
  // Measured from where the press began, not from the last report, so many small moves add up.
  // With a slop of 16, a move of (12, 10) gives 244 against 256 and keeps the click; (12, 11)
  // gives 265 and drops it for good, even if the pointer returns.
  const Vec2 moved = position - it->second.pressPosition;
  if (it->second.drag != nullptr && moved.x * moved.x + moved.y * moved.y > kClickSlop * kClickSlop)
    it->second.click = nullptr;
  if (auto* handler = HandlerOn<IDragHandler>(it->second.drag)) {
    PointerEvent event{pointerId,
                       position,
                       it->second.pressPosition,
                       delta,
                       Raycast(position),
                       it->second.down != nullptr ? it->second.down : it->second.click};
    handler->OnDrag(event);
  }
}

void PointerInput::Up(int pointerId, Vec2 position) {
  auto it = presses_.find(pointerId);
  if (it == presses_.end()) return;
  // Copied and erased before the callbacks, so IsPointerDown already answers false inside them.
  const Press press = it->second;
  presses_.erase(it);
  GameObject* hit = Raycast(position);
  PointerEvent event{pointerId,
                     position,
                     press.pressPosition,
                     position - press.lastPosition,
                     hit,
                     press.down != nullptr ? press.down : press.click};
  if (auto* handler = HandlerOn<IPointerUpHandler>(press.up)) handler->OnPointerUp(event);
  // The click handler is searched for again from what lies under the pointer now. Going down on a
  // button's label and up on its background still clicks, since both lead to the same object.
  if (press.click != nullptr && NearestWith<IPointerClickHandler>(hit) == press.click) {
    if (auto* handler = HandlerOn<IPointerClickHandler>(press.click))
      handler->OnPointerClick(event);
  }
}

void PointerInput::Scroll(Vec2 position, float notches) {
  GameObject* hit = Raycast(position);
  // Needs no press record: the handler is found anew for each wheel report, and a null result from
  // the search passes through HandlerOn as null.
  if (auto* handler = HandlerOn<IScrollHandler>(NearestWith<IScrollHandler>(hit))) {
    PointerEvent event{PointerEvent::kMouse, position, position, {}, hit, nullptr, notches};
    handler->OnScroll(event);
  }
}

void PointerInput::Deliver(const KeyEvent& key) {
  // Updated before any callback and also for keys a field takes, so IsKeyHeld agrees with the
  // report being handled. A held key's repeats insert nothing new.
  if (key.down) {
    held_.insert(key.key);
  } else {
    held_.erase(key.key);
  }
  // A key pressed into a field is released there too, even if the press ended the edit.
  if (!key.down && fieldKeys_.erase(key.key) > 0) return;
  if (focused_ != nullptr) {
    if (key.down) {
      // Remembered for the release: Return pressed in a field ends the edit, so focused_ may be
      // null when Return comes up, and this entry keeps that release from onKey.
      fieldKeys_.insert(key.key);
      focused_->OnKey(key.key);
    }
    return;
  }
  onKey.Invoke(key);
}

void PointerInput::Deliver(const std::string& text) {
  if (focused_ != nullptr) focused_->AppendText(text);
  onText.Invoke(text);
}

void PointerInput::OnObjectDeleted(GameObject& object) {
  // Only the matching roles are cleared; the press itself stays, so its other handlers still get
  // their moves and the up.
  for (auto& [id, press] : presses_) {
    for (GameObject** target : {&press.down, &press.up, &press.click, &press.drag}) {
      if (*target == &object) *target = nullptr;
    }
  }
  // Focus is dropped directly, without DeactivateInputField, so onEndEdit is not raised from here.
  if (focused_ != nullptr && &focused_->GetGameObject() == &object) focused_ = nullptr;
}

}  // namespace engine
