/*
 * Converts a stored number, boolean or string at each read, falling back to 0 or false for text it
 * does not recognise.
 */
#include "services/RemoteConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

double RemoteConfigNumber(const RemoteConfigValue& value) {
  if (const double* d = std::get_if<double>(&value)) return *d;
  if (const bool* b = std::get_if<bool>(&value)) return *b ? 1.0 : 0.0;
  const std::string& s = std::get<std::string>(value);
  double parsed = 0.0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
  // The whole text must be consumed: "12.5" gives 12.5, while "12px" stops early and " 12" fails
  // at the space, so both give 0.
  return ec == std::errc() && end == s.data() + s.size() ? parsed : 0.0;
}

bool RemoteConfigBool(const RemoteConfigValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) return *b;
  if (const double* d = std::get_if<double>(&value)) return *d != 0.0;
  std::string s = std::get<std::string>(value);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s == "true" || s == "1" || s == "yes" || s == "on";
}

}  // namespace engine
