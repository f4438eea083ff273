#pragma once

namespace engine {
class AnalyticsService;
struct AdImpression;
}  // namespace engine

namespace game {

// Turns an advertising impression into the ad-revenue event "ad_Impression_mediation" with its
// eight parameters in their fixed order.
class AnalyticsRevenueAds {
 public:
  static void SendEvent(engine::AnalyticsService& analytics, const engine::AdImpression& data);
  // An impression without revenue cannot be sent: a warning is logged instead.
  static void SendEventRealtime(engine::AnalyticsService& analytics,
                                const engine::AdImpression& data);
};

}  // namespace game
