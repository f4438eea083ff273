/*
 * Draws the random outcomes of simulated ads from the caller's generator, so the number and order
 * of draws decide what a seeded run reproduces.
 */
#include "services/HouseAdRolls.h"

#include "core/Random.h"

namespace engine {

bool RollFill(Random& rng, const HouseAdSettings& settings) {
  // The ends are exact: 0 never fills and 1 always fills, whatever the dice say.
  if (settings.fillRate <= 0.0f) return false;
  if (settings.fillRate >= 1.0f) return true;
  return rng.Range(0.0f, 1.0f) < settings.fillRate;
}

AdImpression MakeImpression(Random& rng, const HouseAdSettings& settings, std::string adUnit,
                            std::string placement) {
  AdImpression imp;
  imp.adNetwork = "house";
  // The name is built before adUnit is moved from below; the other order could lose the unit's
  // text.
  imp.instanceName = "house_" + adUnit + "_" + std::to_string(rng.Range(1, 5));
  imp.adUnit = std::move(adUnit);
  imp.placement = std::move(placement);
  imp.countryCode = settings.countryCode;
  const double unit = rng.Range(0.0f, 1.0f);
  imp.revenue = settings.minRevenue + (settings.maxRevenue - settings.minRevenue) * unit;
  return imp;
}

}  // namespace engine
