#pragma once

#include <string>
#include <string_view>

namespace game {

// Text clean-up for values typed or pasted on other platforms.
class MyAPIExtention {
 public:
  // The input without any carriage return.
  static std::string CheckCorrect(std::string_view input);
};

}  // namespace game
