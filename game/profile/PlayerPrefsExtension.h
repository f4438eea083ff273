#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "prefs/PreferenceStore.h"
#include "profile/DateTime.h"

namespace game {

// The encodings layered on the store for booleans, records and date-times. A boolean is the
// integer 1 or 0 (only 1 reads true); a record is its compact JSON text; a date-time is the text
// of a JsonDateTime. A stored text that cannot be read back is a warning and reads as the
// caller's default; nothing here rewrites what it could not read.
class PlayerPrefsExtension {
 public:
  static void SetBool(engine::PreferenceStore& prefs, std::string_view key, bool value);
  static bool GetBool(const engine::PreferenceStore& prefs, std::string_view key,
                      bool defaultValue);

  // Records are any type nlohmann/json can convert both ways. Set logs the JSON text and the
  // value's text form (its ToString() where it has one, else the JSON text again).
  template <class T>
  static void Set(engine::PreferenceStore& prefs, std::string_view key, const T& value);
  template <class T>
  static T Get(const engine::PreferenceStore& prefs, std::string_view key, T defaultValue);

  static void SetDateTime(engine::PreferenceStore& prefs, std::string_view key,
                          const DateTime& value);
  // An absent key or an empty string returns `defaultValue` without writing anything.
  static DateTime GetDateTime(const engine::PreferenceStore& prefs, std::string_view key,
                              const DateTime& defaultValue);

 private:
  static void LogSet(engine::PreferenceStore& prefs, std::string_view key, const std::string& json,
                     const std::string& textForm);
  static void WarnUnreadable(const engine::PreferenceStore& prefs, std::string_view key,
                             std::string_view what, std::string_view why);
};

template <class T>
void PlayerPrefsExtension::Set(engine::PreferenceStore& prefs, std::string_view key,
                               const T& value) {
  const std::string json = nlohmann::json(value).dump();
  if constexpr (requires {
                  { value.ToString() } -> std::convertible_to<std::string>;
                }) {
    LogSet(prefs, key, json, value.ToString());
  } else {
    LogSet(prefs, key, json, json);
  }
  prefs.SetString(key, json);
}

template <class T>
T PlayerPrefsExtension::Get(const engine::PreferenceStore& prefs, std::string_view key,
                            T defaultValue) {
  const std::string text = prefs.GetString(key);
  if (text.empty()) return defaultValue;
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    WarnUnreadable(prefs, key, "record", "not valid JSON");
    return defaultValue;
  }
  try {
    return json.get<T>();
  } catch (const nlohmann::json::exception& error) {
    WarnUnreadable(prefs, key, "record", error.what());
    return defaultValue;
  }
}

}  // namespace game
