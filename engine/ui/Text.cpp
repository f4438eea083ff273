/*
 * Packs the text, its style and its rectangle's world corners into one item per Collect call;
 * empty text or a missing rectangle adds nothing to the list.
 */
#include "ui/Text.h"

#include "core/GameObject.h"
#include "ui/RectTransform.h"

namespace engine {

void Text::Collect(DrawList& list) const {
  const RectTransform* rect = Rect();
  if (rect == nullptr || text.empty()) return;
  TextItem item;
  item.corners = rect->WorldCorners();
  item.rotation = GetGameObject().Rotation();
  item.text = text;
  item.color = color;
  item.fontSize = fontSize;
  item.alignment = alignment;
  item.outlineColor = outlineColor;
  item.outlineWidth = outlineWidth;
  list.Add(std::move(item));
}

}  // namespace engine
