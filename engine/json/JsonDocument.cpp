/*
 * Tries simdjson first, then nlohmann; `fallback_` records whose result Root shows.
 */
#include "json/JsonDocument.h"

namespace engine {

bool JsonDocument::Parse(std::string_view text) {
  fallback_ = false;
  tree_ = nullptr;
  if (parser_.parse(text.data(), text.size()).get(root_) == simdjson::SUCCESS) return true;
  // With exceptions off, a failed parse returns a discarded value.
  tree_ = nlohmann::json::parse(text, nullptr, false);
  if (tree_.is_discarded()) return false;
  fallback_ = true;
  return true;
}

}  // namespace engine
