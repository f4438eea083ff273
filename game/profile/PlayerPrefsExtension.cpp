/*
 * Maps booleans and date-times onto the store's integers and strings, and holds the logging shared
 * with the header's record templates. A date-time passes through JsonDateTime each way, and
 * reading it can fail at two stages, the JSON text and then the date range, each with its own
 * warning.
 */
#include "profile/PlayerPrefsExtension.h"

#include "profile/JsonDateTime.h"

namespace game {

void PlayerPrefsExtension::SetBool(engine::PreferenceStore& prefs, std::string_view key,
                                   bool value) {
  prefs.SetInt(key, value ? 1 : 0);
}

bool PlayerPrefsExtension::GetBool(const engine::PreferenceStore& prefs, std::string_view key,
                                   bool defaultValue) {
  // The default goes through the same 1 or 0 encoding, so an absent key yields it unchanged. A
  // stored 2 reads false even when the default is true.
  return prefs.GetInt(key, defaultValue ? 1 : 0) == 1;
}

void PlayerPrefsExtension::SetDateTime(engine::PreferenceStore& prefs, std::string_view key,
                                       const DateTime& value) {
  prefs.SetString(key, JsonDateTime(value).ToJson());
}

DateTime PlayerPrefsExtension::GetDateTime(const engine::PreferenceStore& prefs,
                                           std::string_view key, const DateTime& defaultValue) {
  const std::string text = prefs.GetString(key);
  // An empty text means nothing was stored, so it returns without the warning that unreadable text
  // gets.
  if (text.empty()) return defaultValue;
  std::string error;
  const std::optional<JsonDateTime> stored = JsonDateTime::FromJson(text, error);
  if (!stored) {
    WarnUnreadable(prefs, key, "date-time", error);
    return defaultValue;
  }
  // Decode is used instead of the implicit conversion, which would turn an out-of-range number
  // into 0001-01-01 and hide the failure from the caller.
  const std::optional<DateTime> decoded = stored->Decode();
  if (!decoded) {
    WarnUnreadable(prefs, key, "date-time", "outside 0001-01-01 to 9999-12-31");
    return defaultValue;
  }
  return *decoded;
}

// Writes two entries, the JSON first; they are identical for a record without a ToString().
void PlayerPrefsExtension::LogSet(engine::PreferenceStore& prefs, std::string_view key,
                                  const std::string& json, const std::string& textForm) {
  const std::string name(key);
  prefs.Log().Info("Set " + name + " " + json);
  prefs.Log().Info("Set " + name + " " + textForm);
}

void PlayerPrefsExtension::WarnUnreadable(const engine::PreferenceStore& prefs,
                                          std::string_view key, std::string_view what,
                                          std::string_view why) {
  prefs.Log().Warning("Preference \"" + std::string(key) + "\" holds no readable " +
                      std::string(what) + " (" + std::string(why) + "); using the default");
}

}  // namespace game
