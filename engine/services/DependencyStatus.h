#pragma once

#include <string_view>

namespace engine {

// Answer of a service's start-up check: whether its client library can be used on this device.
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOther
};

constexpr std::string_view ToString(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
    case DependencyStatus::UnavailableMissing:
      return "UnavailableMissing";
    case DependencyStatus::UnavailableOther:
      break;
  }
  return "UnavailableOther";
}

}  // namespace engine
