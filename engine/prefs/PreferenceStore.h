#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Logger.h"
#include "prefs/StoredPref.h"

namespace engine {

// The player's persistent key-value store: 32-bit integers and strings under arbitrary text keys.
// Every write returns only once it is visible to the next read (and, for a persistent store,
// durable); a failed write is logged and returns false, leaving the old value in place.
// Reads never fail: an absent key, or a value of the wrong kind or range, reads as the default
// (the last two with an error in the log, never a silent conversion).
// Main thread only.
class PreferenceStore {
 public:
  explicit PreferenceStore(Logger& log) : log_(log) {}
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;
  virtual ~PreferenceStore() = default;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  bool SetInt(std::string_view key, int value);
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  bool SetString(std::string_view key, std::string_view value);

  // Every write of the batch commits, or none does: keys written together are never torn.
  bool SetMany(std::span<const PrefWrite> writes) { return Commit(writes); }

  // For tools and tests; the game itself never deletes a key. Deleting an absent key succeeds.
  bool HasKey(std::string_view key) const { return Load(key).has_value(); }
  bool DeleteKey(std::string_view key) { return Erase(key); }
  // The raw value under `key`, or nothing when absent.
  std::optional<StoredPref> Read(std::string_view key) const { return Load(key); }
  // Every key in byte order of the key.
  std::vector<PrefEntry> Entries() const { return LoadAll(); }

  // The log this store reports to; helpers layered on the store write their lines here too.
  Logger& Log() const { return log_; }

 protected:
  virtual std::optional<StoredPref> Load(std::string_view key) const = 0;
  virtual bool Commit(std::span<const PrefWrite> writes) = 0;
  virtual bool Erase(std::string_view key) = 0;
  virtual std::vector<PrefEntry> LoadAll() const = 0;

 private:
  Logger& log_;
};

}  // namespace engine
