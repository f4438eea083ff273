#pragma once

namespace engine {
class AdOverlayView;
class Engine;
}  // namespace engine

namespace game {

class AdBannerView;
class AdPromo;

struct AdOverlays {
  engine::AdOverlayView* view = nullptr;
  AdPromo* promo = nullptr;
  AdBannerView* banners = nullptr;
};

// Builds what the house ads draw, once per process and kept across scene loads: a canvas above
// every screen with the full-screen advertisement (a song promotion, its countdown, progress and
// close button `adCloseButton`), the notice that an early close earns nothing, and the bottom
// banners (the standard strip and the collapsible banner with `bannerCollapseButton`). Needs the
// systems of GameSystems; later calls return what the first one built.
class AdOverlayBuilder {
 public:
  static constexpr int kSortingOrder = 1000;
  // The strip at the bottom of the canvas kept free for the banner, in canvas pixels.
  static constexpr float kBannerHeight = 110.0f;

  static AdOverlays Build(engine::Engine& engine);
};

}  // namespace game
