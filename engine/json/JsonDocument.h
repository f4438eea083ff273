#pragma once

#include <string_view>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "json/JsonView.h"

namespace engine {

// A JSON text parsed for reading through JsonView. simdjson parses it; the few texts simdjson
// refuses but nlohmann/json takes (a leading byte-order mark, integers beyond 64 bits, a NUL
// after the document) are parsed by nlohmann instead, so that exactly the texts the records'
// reader takes are taken, with the same values. Keep one document and parse text after text
// into it: its memory is reused, and views of the previous text are gone.
class JsonDocument {
 public:
  // False when the text is not JSON.
  bool Parse(std::string_view text);
  JsonView Root() const { return fallback_ ? JsonView(tree_) : JsonView(root_); }

 private:
  simdjson::dom::parser parser_;
  simdjson::dom::element root_;
  nlohmann::json tree_;
  bool fallback_ = false;
};

}  // namespace engine
