#include "charts/JsonNumberRange.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace game {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The characters a JSON number is written with.
bool IsNumberChar(char c) {
  return IsDigit(c) || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

std::size_t Digits(std::string_view s, std::size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// The power of ten of a number's first significant digit (0 for "1.5", -3 for "0.002"), or
// nothing when every digit is zero. `token` is a valid JSON number.
std::optional<std::int64_t> Magnitude(std::string_view token) {
  std::size_t i = token.front() == '-' ? 1 : 0;
  const std::size_t intEnd = Digits(token, i);
  std::int64_t magnitude = 0;
  bool found = false;
  for (std::size_t k = i; k < intEnd && !found; ++k) {
    if (token[k] != '0') {
      magnitude = static_cast<std::int64_t>(intEnd - k) - 1;
      found = true;
    }
  }
  std::size_t end = intEnd;
  if (end < token.size() && token[end] == '.') {
    const std::size_t fracEnd = Digits(token, end + 1);
    for (std::size_t k = end + 1; k < fracEnd && !found; ++k) {
      if (token[k] != '0') {
        magnitude = -static_cast<std::int64_t>(k - end);
        found = true;
      }
    }
    end = fracEnd;
  }
  if (!found) return std::nullopt;
  if (end < token.size()) {  // the exponent, saturated: only its size matters here
    std::size_t k = end + 1;
    const bool negative = token[k] == '-';
    if (token[k] == '-' || token[k] == '+') ++k;
    std::int64_t exponent = 0;
    for (; k < token.size() && exponent < 1'000'000'000; ++k)
      exponent = exponent * 10 + (token[k] - '0');
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, whole.
bool IsJsonNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  if (i == s.size()) return false;
  if (s[i] == '0') {
    ++i;
  } else if (IsDigit(s[i])) {
    i = Digits(s, i);
  } else {
    return false;
  }
  if (i < s.size() && s[i] == '.') {
    const std::size_t end = Digits(s, i + 1);
    if (end == i + 1) return false;
    i = end;
  }
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t end = Digits(s, i);
    if (end == i) return false;
    i = end;
  }
  return i == s.size();
}

bool IsWhole(std::string_view token) {
  return token.find_first_of(".eE") == std::string_view::npos;
}

bool FitsSixtyFourBits(std::string_view token) {
  const char* first = token.data();
  const char* last = token.data() + token.size();
  if (token.front() == '-') {
    std::int64_t value = 0;
    return std::from_chars(first, last, value).ec == std::errc{};
  }
  std::uint64_t value = 0;
  return std::from_chars(first, last, value).ec == std::errc{};
}

bool BeyondDouble(std::string_view token) {
  double value = 0.0;
  const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
  if (result.ec != std::errc::result_out_of_range) return false;
  // Out of range is also what a number too close to zero reports; that one reads as zero.
  const auto magnitude = Magnitude(token);
  return magnitude && *magnitude >= 0;
}

// What to write for a valid number token, or nothing when it is in range.
std::optional<std::string_view> Replacement(std::string_view token, std::string& scratch) {
  if (!IsJsonNumber(token)) return std::nullopt;
  const bool whole = IsWhole(token);
  if (whole && FitsSixtyFourBits(token)) return std::nullopt;
  if (BeyondDouble(token)) return token.front() == '-' ? "-1e308" : "1e308";
  if (!whole) return std::nullopt;
  scratch.assign(token);
  scratch += ".0";
  return std::string_view(scratch);
}

}  // namespace

bool JsonNumberRange::Rewrite(std::string_view text, std::string& out) {
  out.clear();
  std::string scratch;
  bool changed = false;
  std::size_t copied = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      // Strings are skipped whole; an escape hides the character after it.
      for (++i; i < text.size() && text[i] != '"'; ++i) {
        if (text[i] == '\\') ++i;
      }
      ++i;
      continue;
    }
    if (!IsNumberChar(c)) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsNumberChar(text[i])) ++i;
    const auto replacement = Replacement(text.substr(start, i - start), scratch);
    if (!replacement) continue;
    out.append(text.substr(copied, start - copied));
    out.append(*replacement);
    copied = i;
    changed = true;
  }
  if (changed) out.append(text.substr(copied));
  return changed;
}

}  // namespace game
