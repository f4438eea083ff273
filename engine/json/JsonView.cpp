/*
 * Reads a JSON value from either parser's tree: `simd_` selects the simdjson element, otherwise
 * `tree_` is used and may be null. The kind tests, and the methods that begin with one, accept a
 * null tree; Float, String, Bool and At do not, so the kind has to be checked before calling them.
 * Where the two libraries differ, as with repeated keys and member order, the simdjson branches do
 * extra work to give nlohmann's result.
 */
#include "json/JsonView.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Type = simdjson::dom::element_type;

// The value of a result whose kind was checked before; a default value should it fail anyway.
template <class T, class Result>
T ValueOf(Result&& result) {
  T value{};
  if (std::forward<Result>(result).get(value) != simdjson::SUCCESS) return T{};
  return value;
}

simdjson::dom::array ArrayOf(simdjson::dom::element element) {
  return ValueOf<simdjson::dom::array>(element.get_array());
}
simdjson::dom::object ObjectOf(simdjson::dom::element element) {
  return ValueOf<simdjson::dom::object>(element.get_object());
}

}  // namespace

bool JsonView::IsNull() const {
  if (simd_) return element_.type() == Type::NULL_VALUE;
  return tree_ == nullptr || tree_->is_null();
}

bool JsonView::IsObject() const {
  return simd_ ? element_.type() == Type::OBJECT : tree_ != nullptr && tree_->is_object();
}

bool JsonView::IsArray() const {
  return simd_ ? element_.type() == Type::ARRAY : tree_ != nullptr && tree_->is_array();
}

bool JsonView::IsNumber() const {
  if (!simd_) return tree_ != nullptr && tree_->is_number();
  const Type type = element_.type();
  // simdjson splits numbers by how they are stored: 7 is INT64, an integer too big for that is
  // UINT64, and 7.0 is DOUBLE.
  return type == Type::INT64 || type == Type::UINT64 || type == Type::DOUBLE;
}

bool JsonView::IsString() const {
  return simd_ ? element_.type() == Type::STRING : tree_ != nullptr && tree_->is_string();
}

bool JsonView::IsBool() const {
  return simd_ ? element_.type() == Type::BOOL : tree_ != nullptr && tree_->is_boolean();
}

float JsonView::Float() const {
  if (!simd_) return tree_->get<float>();
  // Integers are cast straight to float, as nlohmann does; going through double could round a
  // large one twice.
  switch (element_.type()) {
    case Type::INT64:
      return static_cast<float>(ValueOf<std::int64_t>(element_.get_int64()));
    case Type::UINT64:
      return static_cast<float>(ValueOf<std::uint64_t>(element_.get_uint64()));
    default:
      return static_cast<float>(ValueOf<double>(element_.get_double()));
  }
}

// On a value of another kind the simdjson branch gives an empty text, while nlohmann's get throws.
std::string JsonView::String() const {
  if (!simd_) return tree_->get<std::string>();
  return std::string(ValueOf<std::string_view>(element_.get_string()));
}

bool JsonView::Bool() const {
  return simd_ ? ValueOf<bool>(element_.get_bool()) : tree_->get<bool>();
}

std::size_t JsonView::Size() const {
  if (!IsArray()) return 0;
  return simd_ ? ArrayOf(element_).size() : tree_->size();
}

// `i` must be below Size(). simdjson finds an element by walking from the start of the array, so
// use Elements to visit them all.
JsonView JsonView::At(std::size_t i) const {
  if (!simd_) return JsonView((*tree_)[i]);
  return JsonView(ValueOf<simdjson::dom::element>(ArrayOf(element_).at(i)));
}

std::vector<JsonView> JsonView::Elements() const {
  std::vector<JsonView> elements;
  if (!IsArray()) return elements;
  if (!simd_) {
    for (const nlohmann::json& node : *tree_) elements.emplace_back(node);
    return elements;
  }
  for (simdjson::dom::element node : ArrayOf(element_)) elements.emplace_back(node);
  return elements;
}

std::optional<JsonView> JsonView::Find(std::string_view key) const {
  if (!IsObject()) return std::nullopt;
  if (!simd_) {
    const auto it = tree_->find(key);
    if (it == tree_->end()) return std::nullopt;
    return JsonView(*it);
  }
  std::optional<JsonView> found;
  // The scan runs to the end because simdjson keeps repeated keys: for {"a":1,"a":2} the answer is
  // 2, the one value nlohmann's parser would have kept.
  for (const simdjson::dom::key_value_pair member : ObjectOf(element_)) {
    if (member.key == key) found = JsonView(member.value);  // the last one counts
  }
  return found;
}

// `values[i]` answers `keys[i]`, so `values` must be at least as long as `keys`. With simdjson all
// keys are served in one pass over the members, where calling Find for each would take a pass per
// key.
void JsonView::FindEach(std::span<const std::string_view> keys, std::span<JsonView> values) const {
  // Filled before the kind test, so a non-object or a missing key leaves a default view and
  // nothing from an earlier call.
  std::fill(values.begin(), values.end(), JsonView());
  if (!IsObject()) return;
  if (!simd_) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (const auto it = tree_->find(keys[i]); it != tree_->end()) values[i] = JsonView(*it);
    }
    return;
  }
  for (const simdjson::dom::key_value_pair member : ObjectOf(element_)) {
    // No break on a match: a key listed twice fills both of its places.
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (member.key == keys[i]) values[i] = JsonView(member.value);  // the last one counts
    }
  }
}

std::vector<std::pair<std::string, JsonView>> JsonView::Members() const {
  std::vector<std::pair<std::string, JsonView>> members;
  if (!IsObject()) return members;
  if (!simd_) {
    // nlohmann's object is already sorted with unique keys; the simdjson branch has to build that
    // order itself.
    for (const auto& [key, value] : tree_->items()) members.emplace_back(key, JsonView(value));
    return members;
  }
  for (const simdjson::dom::key_value_pair member : ObjectOf(element_)) {
    members.emplace_back(std::string(member.key), JsonView(member.value));
  }
  // Key order, and of a repeated key the last: a stable sort keeps repeats in document order.
  std::stable_sort(members.begin(), members.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, JsonView>> unique;
  for (std::size_t i = 0; i < members.size(); ++i) {
    // An entry followed by its own key is dropped: a:1, a:2, b:3 becomes a:2, b:3.
    if (i + 1 < members.size() && members[i + 1].first == members[i].first) continue;
    unique.push_back(std::move(members[i]));
  }
  return unique;
}

}  // namespace engine
