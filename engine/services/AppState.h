#pragma once

#include <string_view>

namespace engine {

// Whether the app is in front of the player or sent to the background.
enum class AppState { Foreground, Background };

constexpr std::string_view ToString(AppState state) {
  return state == AppState::Foreground ? "Foreground" : "Background";
}

}  // namespace engine
