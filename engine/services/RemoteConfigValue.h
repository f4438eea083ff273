#pragma once

#include <string>
#include <variant>

namespace engine {

// A remote configuration value as registered or fetched; read back as a number or a boolean.
using RemoteConfigValue = std::variant<double, bool, std::string>;

// Numbers as they are, booleans as 1 or 0, strings that hold a whole number text as that number;
// anything else reads as 0.
double RemoteConfigNumber(const RemoteConfigValue& value);
// Booleans as they are, numbers as "not 0", strings "true", "1", "yes", "on" (any case) as true.
bool RemoteConfigBool(const RemoteConfigValue& value);

}  // namespace engine
