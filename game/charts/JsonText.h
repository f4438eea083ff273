#pragma once

#include <cstddef>
#include <string_view>

namespace game {

// A JSON value of a chart as written there: its text and, for a list, its entry count (for an
// object, its key count). It lies in the text read (the reader's own copy, or the std::string
// handed to it) and is valid until that reader reads again.
struct JsonText {
  std::string_view json;
  std::size_t entries = 0;

  std::size_t size() const { return entries; }
  bool empty() const { return entries == 0; }
};

}  // namespace game
