#pragma once

#include <string>

#include "services/AdImpression.h"
#include "services/HouseAdSettings.h"

namespace engine {

class Random;

// The dice both house networks throw: whether a load is filled, and the impression a show
// reports.
bool RollFill(Random& rng, const HouseAdSettings& settings);
AdImpression MakeImpression(Random& rng, const HouseAdSettings& settings, std::string adUnit,
                            std::string placement);

}  // namespace engine
