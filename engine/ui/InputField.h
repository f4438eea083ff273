#pragma once

#include <string>

#include "core/Component.h"
#include "ui/Event.h"
#include "ui/KeyCode.h"
#include "ui/PointerHandlers.h"

namespace engine {

class Text;

// A one-line text box. A click gives it focus; typed text then arrives from PointerInput. The
// edit ends, and onEndEdit hears the text, on Return, on a pointer down elsewhere, on
// DeactivateInputField and when the field is disabled or deactivated while focused.
// `characterLimit` counts characters (UTF-8 code points), 0 for none. `textComponent`, when set,
// shows the text.
class InputField : public Component, public IPointerClickHandler {
 public:
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  int characterLimit = 0;
  bool interactable = true;
  Text* textComponent = nullptr;

  const std::string& GetText() const { return text_; }
  // Cut to the character limit; tells onValueChanged when the text changes.
  void SetText(std::string text);
  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Typing, from PointerInput while focused: characters beyond the limit are dropped.
  void AppendText(const std::string& utf8);
  void OnKey(KeyCode key);

  void OnPointerClick(PointerEvent& event) override;

 protected:
  void OnDisable() override;

 private:
  void Show();

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
