#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>
#include <nlohmann/json_fwd.hpp>

namespace engine {

// A read-only value of a JSON document, for readers that turn documents into the game's data:
// either a node of an nlohmann/json tree (records built in code, tests) or an element of a
// simdjson document (assets read from text, far faster to parse: no tree of maps is built).
// Both answer alike, as the nlohmann tree does: an object's repeated key gives its last value,
// and an object's members come in key order. A view lives as long as its document.
class JsonView {
 public:
  JsonView() = default;  // a JSON null
  explicit JsonView(const nlohmann::json& node) : tree_(&node) {}
  explicit JsonView(simdjson::dom::element node) : element_(node), simd_(true) {}

  bool IsNull() const;
  bool IsObject() const;
  bool IsArray() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsBool() const;

  // The value of a number, string or boolean; call them on a value of that kind only. A number
  // is read as nlohmann's get<float>() reads it: the integer or double, then cast.
  float Float() const;
  std::string String() const;
  bool Bool() const;

  // Array entries: their count, one by index (0 <= i < Size()), all in order.
  std::size_t Size() const;
  JsonView At(std::size_t i) const;
  std::vector<JsonView> Elements() const;

  // Object members: the value of `key`, or nothing when absent; all, in key order.
  std::optional<JsonView> Find(std::string_view key) const;
  // The values of several keys in one pass over the object: values[i] for keys[i], a null
  // where the key is absent (or the value is null).
  void FindEach(std::span<const std::string_view> keys, std::span<JsonView> values) const;
  std::vector<std::pair<std::string, JsonView>> Members() const;

 private:
  const nlohmann::json* tree_ = nullptr;
  simdjson::dom::element element_;
  bool simd_ = false;
};

}  // namespace engine
