/*
 * Holds the edited text and passes every edit through SetText, which applies the limit, updates
 * the label and then notifies. Typed text and Backspace arrive only while focused. Focus is kept
 * twice, in the field's own flag and in PointerInput, so gaining or losing it must update both.
 */
#include "ui/InputField.h"

#include <cstddef>
#include <utility>

#include "core/Engine.h"
#include "ui/PointerInput.h"
#include "ui/Text.h"

namespace engine {
namespace {

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Byte length of the first `limit` code points of `text` (all of it when it has fewer).
std::size_t PrefixOfCodePoints(const std::string& text, std::size_t limit) {
  // Counts lead bytes and stops at the one past the limit, so no character is split. With limit 2,
  // "aéb" returns 3: one byte for a, two for é.
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (count == limit) return i;
    ++count;
  }
  return text.size();
}

}  // namespace

void InputField::SetText(std::string text) {
  if (characterLimit > 0) {
    text.resize(PrefixOfCodePoints(text, static_cast<std::size_t>(characterLimit)));
  }
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Show() {
  if (textComponent != nullptr) textComponent->text = text_;
}

void InputField::ActivateInputField() {
  if (focused_ || !interactable || !IsActiveAndEnabled()) return;
  auto* input = GetEngine().GetSystem<PointerInput>();
  // The earlier field ends its edit first, so its onEndEdit runs before this one takes focus.
  if (input != nullptr && input->Focused() != nullptr && input->Focused() != this) {
    input->Focused()->DeactivateInputField();
  }
  focused_ = true;
  if (input != nullptr) input->SetFocused(this);
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before onEndEdit runs, so a listener that deactivates the field again returns at once.
  focused_ = false;
  auto* input = GetEngine().GetSystem<PointerInput>();
  if (input != nullptr && input->Focused() == this) input->SetFocused(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::AppendText(const std::string& utf8) {
  if (!focused_) return;
  // Control characters never belong in a one-line box (pasted line breaks, tabs).
  std::string typed;
  for (char c : utf8) {
    // The cast keeps UTF-8 bytes from 0x80 up, which would be negative, and so dropped, where char
    // is signed.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed.push_back(c);
  }
  SetText(text_ + typed);
}

void InputField::OnKey(KeyCode key) {
  if (!focused_) return;
  if (key == KeyCode::Return) {
    DeactivateInputField();
  } else if (key == KeyCode::Backspace && !text_.empty()) {
    // Steps back to the last character's lead byte: "aé" has 3 bytes, cut goes from 2 to 1, and
    // "a" remains.
    std::size_t cut = text_.size() - 1;
    while (cut > 0 && IsContinuation(text_[cut])) --cut;
    SetText(text_.substr(0, cut));
  }
}

void InputField::OnPointerClick(PointerEvent& /*event*/) {
  ActivateInputField();
}

void InputField::OnDisable() {
  DeactivateInputField();
}

}  // namespace engine
