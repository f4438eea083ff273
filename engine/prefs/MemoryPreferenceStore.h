#pragma once

#include <functional>
#include <map>
#include <string>

#include "prefs/PreferenceStore.h"

namespace engine {

// The store for unit tests: the same contract as the file store, kept in memory only.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  using PreferenceStore::PreferenceStore;

  // Puts any raw value under a key, as a damaged or foreign store might hold it.
  void PutRaw(std::string key, StoredPref value) { values_[std::move(key)] = std::move(value); }

 protected:
  std::optional<StoredPref> Load(std::string_view key) const override;
  bool Commit(std::span<const PrefWrite> writes) override;
  bool Erase(std::string_view key) override;
  std::vector<PrefEntry> LoadAll() const override;

 private:
  std::map<std::string, StoredPref, std::less<>> values_;
};

}  // namespace engine
