/*
 * Keeps preferences in an ordered map, so LoadAll lists keys in order without sorting.
 */
#include "prefs/MemoryPreferenceStore.h"

#include <variant>

namespace engine {

std::optional<StoredPref> MemoryPreferenceStore::Load(std::string_view key) const {
  // The map's transparent comparator accepts a string_view, so no string is built for the lookup.
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPreferenceStore::Commit(std::span<const PrefWrite> writes) {
  for (const PrefWrite& write : writes) {
    // Writes apply in order, so a key repeated in a batch ends with its last value.
    values_.insert_or_assign(std::string(write.key), StoredValueOf(write));
  }
  return true;
}

bool MemoryPreferenceStore::Erase(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return true;
}

std::vector<PrefEntry> MemoryPreferenceStore::LoadAll() const {
  std::vector<PrefEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) entries.push_back({key, value});
  return entries;
}

}  // namespace engine
