/*
 * Maps the fields of one ad impression onto the parameters of a single analytics event. SendEvent
 * merely forwards to SendEventRealtime, which does the check and the logging, so both entry points
 * behave alike.
 */
#include "services/AnalyticsRevenueAds.h"

#include "core/Logger.h"
#include "services/AdImpression.h"
#include "services/AnalyticsService.h"

namespace game {

void AnalyticsRevenueAds::SendEvent(engine::AnalyticsService& analytics,
                                    const engine::AdImpression& data) {
  SendEventRealtime(analytics, data);
}

void AnalyticsRevenueAds::SendEventRealtime(engine::AnalyticsService& analytics,
                                            const engine::AdImpression& data) {
  // Must precede the dereference of `revenue` below. It tests for presence, not amount: an
  // impression with a revenue of 0 is still sent, while one without a value leaves only the
  // warning.
  if (!data.revenue) {
    analytics.Log().Warning("Ad impression from " + data.adNetwork +
                            " has no revenue; ad_Impression_mediation not sent");
    return;
  }
  analytics.LogEvent("ad_Impression_mediation", {
                                                    {"ad_platform", "mediation_service"},
                                                    {"ad_source", data.adNetwork},
                                                    {"ad_unit_name", data.adUnit},
                                                    {"currency", "USD"},
                                                    {"value", *data.revenue},
                                                    {"placement", data.placement},
                                                    {"country_code", data.countryCode},
                                                    {"ad_format", data.instanceName},
                                                });
}

}  // namespace game
