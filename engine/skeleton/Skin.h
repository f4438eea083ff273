#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "skeleton/Attachment.h"

namespace engine {

// Lets attachment lookups take a string_view without building a string every frame.
struct AttachmentNameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// A named set of attachments, per slot, by attachment name. A slot names the attachment it
// shows; the skeleton looks that name up in its current skin, then in "default".
struct Skin {
  std::string name;
  using Attachments =
      std::unordered_map<std::string, Attachment, AttachmentNameHash, std::equal_to<>>;
  std::vector<Attachments> bySlot;  // indexed by slot

  const Attachment* Find(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= bySlot.size()) return nullptr;
    const Attachments& map = bySlot[static_cast<std::size_t>(slot)];
    auto it = map.find(attachment);
    return it == map.end() ? nullptr : &it->second;
  }
};

}  // namespace engine
