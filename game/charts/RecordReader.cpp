/*
 * Pulls typed values out of one parsed JSON object, checking presence, type and range before a
 * value is taken. The typed reads look their key up through Find, which returns null once a
 * problem is stored, so a caller can list its reads without checks between them and ask for the
 * outcome at the end. An empty error_ is what counts as success. The JSON is held by reference and
 * must outlive the reader.
 */
#include "charts/RecordReader.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
// Compares as double because narrowing first would lose the overflow: 1e39 is a finite double but
// exceeds the float maximum of about 3.4e38.
bool FitsFloat(const nlohmann::json& number) {
  return std::fabs(number.get<double>()) <= std::numeric_limits<float>::max();
}
}  // namespace

RecordReader::RecordReader(const nlohmann::json& root, std::string_view file)
    : root_(root), file_(file) {
  // The stored problem also makes Find return early, so no key lookup runs on a list or a scalar.
  if (!root_.is_object()) Problem("(root)", "expected an object");
}

const nlohmann::json* RecordReader::Find(const char* key, bool required) {
  if (!Ok()) return nullptr;
  auto it = root_.find(key);
  if (it == root_.end()) {
    if (required) Problem(key, "missing");
    return nullptr;
  }
  return &*it;
}

// Later problems are dropped, so the message names the first bad key in the order of the reads,
// not of the file.
void RecordReader::Problem(std::string_view keyPath, std::string_view what) {
  if (!Ok()) return;
  error_ = file_ + ": " + std::string(keyPath) + ": " + std::string(what);
}

void RecordReader::Text(const char* key, std::string& out) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  if (!value->is_string()) return Problem(key, "expected text");
  out = value->get<std::string>();
}

void RecordReader::Int(const char* key, int32_t& out) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  // The stored kind decides, not the value: 3.0 is held as a floating-point number and refused.
  if (!value->is_number_integer()) return Problem(key, "expected a whole number");
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // Parsed non-negative integers are held as unsigned. 18446744073709551615 read as int64_t would
  // turn into -1 and pass, so that kind is compared before any conversion.
  const bool fits = value->is_number_unsigned()
                        ? value->get<uint64_t>() <= static_cast<uint64_t>(kMax)
                        : value->get<int64_t>() >= kMin && value->get<int64_t>() <= kMax;
  if (!fits) return Problem(key, "out of the 32-bit range");
  out = static_cast<int32_t>(value->get<int64_t>());
}

void RecordReader::Float(const char* key, float& out) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  if (!value->is_number()) return Problem(key, "expected a number");
  if (!FitsFloat(*value)) return Problem(key, "out of the single-precision range");
  out = value->get<float>();
}

void RecordReader::Bool(const char* key, bool& out) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  if (!value->is_boolean()) return Problem(key, "expected true or false");
  out = value->get<bool>();
}

void RecordReader::Vector(const char* key, engine::Vec3& out) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  if (!value->is_array() || value->size() != 3) return Problem(key, "expected [x, y, z]");
  float* parts[3] = {&out.x, &out.y, &out.z};
  for (std::size_t i = 0; i < 3; ++i) {
    const nlohmann::json& part = (*value)[i];
    if (!part.is_number() || !FitsFloat(part)) {
      return Problem(std::string(key) + "[" + std::to_string(i) + "]",
                     "expected a number in the single-precision range");
    }
    *parts[i] = part.get<float>();
  }
}

void RecordReader::TextList(const char* key, std::vector<std::string>& out) {
  const nlohmann::json* value = Find(key, true);
  if (value == nullptr) return;
  if (!value->is_array()) return Problem(key, "expected a list of texts");
  // Collected aside and moved at the end, so a bad item at index 2 leaves the caller's list as it
  // was.
  std::vector<std::string> texts;
  texts.reserve(value->size());
  for (std::size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& item = (*value)[i];
    if (!item.is_string()) {
      return Problem(std::string(key) + "[" + std::to_string(i) + "]", "expected text");
    }
    texts.push_back(item.get<std::string>());
  }
  out = std::move(texts);
}

void RecordReader::SameLength(const char* key, std::size_t size, const char* countKey,
                              std::size_t count) {
  if (!Ok() || size == count) return;
  Problem(key, "expected one entry per " + std::string(countKey) + " entry (" +
                   std::to_string(count) + "), found " + std::to_string(size));
}

void RecordReader::OptionalBool(const char* key, bool& out) {
  // A key holding null counts as present here and fails as a wrong type, unlike in OptionalText.
  if (Find(key, false) != nullptr) Bool(key, out);
}

void RecordReader::OptionalInt(const char* key, int32_t& out) {
  if (Find(key, false) != nullptr) Int(key, out);
}

void RecordReader::OptionalText(const char* key, std::optional<std::string>& out) {
  const nlohmann::json* value = Find(key, false);
  if (value == nullptr || value->is_null()) return;
  // Text leaves this empty on a wrong type; the Ok() check then keeps that empty string out of the
  // result.
  std::string text;
  Text(key, text);
  if (Ok()) out = std::move(text);
}

std::optional<nlohmann::json> ParseRecordText(std::string_view text, std::string_view file,
                                              std::string& error) {
  // Not only syntax: a number beyond double range ("1e999") is refused as out of range.
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    error = std::string(file) + ": not JSON: " + e.what();
    return std::nullopt;
  }
}

}  // namespace game
