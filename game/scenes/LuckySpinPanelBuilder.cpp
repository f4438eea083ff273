/*
 * Builds the lucky-spin overlay and returns its UILuckySpin component with the fields filled in.
 * The wheel is split in two levels: a stand that holds the position and scale, and the Spiner
 * picture inside it that carries the segment labels. The hub and pointer hang on the stand, so
 * turning the Spiner moves the labels but not them. The right-hand column holds the two spin
 * buttons and the count-down; no click listeners are added here, the component just gets pointers
 * to the buttons.
 */
#include "scenes/LuckySpinPanelBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/GameObject.h"
#include "profile/Timer.h"
#include "rewards/LuckySpinAnim.h"
#include "rewards/UILuckySpin.h"
#include "rewards/UILuckySpinItem.h"
#include "scenes/RewardOverlay.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {

// Tied to the 45 degree step in SegmentLabel: 8 × 45 = 360. Changing one without the other leaves
// a gap or stacks labels on each other.
constexpr int kSegments = 8;
constexpr float kWheelArt = 780.0f;     // the wheel sprite's native size
constexpr float kWheelScale = 0.8f;     // as drawn on the canvas
// Labels inherit the stand's scale, so on the canvas they sit 232 × 0.8 = 185.6 from the centre.
constexpr float kLabelRadius = 232.0f;  // in wheel pixels, between hub and rim
constexpr engine::Vec3 kWheelCentre{-360.0f, 0.0f, 0.0f};

UILuckySpinItem& SegmentLabel(engine::GameObject& wheel, int index, engine::AssetDatabase* assets) {
  // Segments run counter-clockwise from the pointer: index 0 is at 90 degrees, giving (0, 232),
  // and index 2 at 180 degrees, giving (-232, 0). Index 2 is also rotated by 90, which a wheel
  // turn of -90 cancels as it arrives under the pointer.
  const float degrees = LuckySpinPanelBuilder::kPointerDegrees + 45.0f * static_cast<float>(index);
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  engine::GameObject& slot = wheel.CreateChild("items." + std::to_string(index));
  slot.localPosition = {kLabelRadius * std::cos(radians), kLabelRadius * std::sin(radians), 0.0f};
  // Upright when its segment is under the pointer.
  slot.localRotation = degrees - LuckySpinPanelBuilder::kPointerDegrees;
  auto& item = slot.AddComponent<UILuckySpinItem>();
  engine::GameObject& holder = slot.CreateChild("IconHolder");
  holder.localPosition = {0.0f, 34.0f, 0.0f};
  // Shrinks the 120 pixel icon to 72 wheel pixels, leaving room for the number below it.
  holder.localScale = {0.6f, 0.6f, 1.0f};
  item.icon =
      &RewardOverlay::Picture(holder, "Icon", assets, "prize_coin_small", {}, {120.0f, 120.0f});
  item.numText =
      &RewardOverlay::InkLabel(slot, "NumText", "0", {0.0f, -48.0f, 0.0f}, {180.0f, 54.0f}, 44);
  return item;
}

}  // namespace

UILuckySpin& LuckySpinPanelBuilder::Build(engine::GameObject& canvas, DataManager* profile,
                                          engine::AssetDatabase* assets,
                                          engine::AnalyticsService* analytics) {
  engine::GameObject& panel = RewardOverlay::Frame(canvas, "SpinUI", "LUCKY SPIN", assets);

  engine::GameObject& stand = panel.CreateChild("Wheel");
  stand.localPosition = kWheelCentre;
  stand.localScale = {kWheelScale, kWheelScale, 1.0f};
  auto& anim = stand.AddComponent<LuckySpinAnim>();
  // Our wheel art has segment 0 exactly under the pointer: no offset to make up for.
  anim.delta = 0.0f;
  engine::Image& wheel =
      RewardOverlay::Picture(stand, "Spiner", assets, "spin_wheel", {}, {kWheelArt, kWheelArt});
  anim.Spiner = &wheel.GetGameObject();
  auto& spin = panel.AddComponent<UILuckySpin>();
  spin.spinAnim = &anim;
  // The labels are pushed in segment order, so items[i] is the label of segment i. They are
  // children of the Spiner and turn with it.
  for (int i = 0; i < kSegments; ++i) spin.items.push_back(&SegmentLabel(*anim.Spiner, i, assets));
  RewardOverlay::Picture(stand, "Hub", assets, "spin_hub", {}, {150.0f, 150.0f});
  // The wheel's top edge is 780 / 2 = 390 above the centre in stand units; the extra 10 puts the
  // pointer's centre just outside the rim.
  RewardOverlay::Picture(stand, "Pointer", assets, "spin_pointer",
                         {0.0f, kWheelArt / 2.0f + 10.0f, 0.0f}, {120.0f, 150.0f});

  constexpr float kRight = 430.0f;
  spin.freeSpinButton =
      &RewardOverlay::PictureButton(panel, "freeSpinButton", assets, "button_spin", "FREE SPIN",
                                    {kRight, 150.0f, 0.0f}, {460.0f, 150.0f});
  engine::GameObject& freeButton = spin.freeSpinButton->GetGameObject();
  // A child of the free button, so it disappears with the button but can also be hidden alone
  // through freeImage.
  engine::GameObject& tag = RewardOverlay::Picture(freeButton, "freeImage", assets, "tag_free",
                                                   {190.0f, 70.0f, 0.0f}, {150.0f, 70.0f})
                                .GetGameObject();
  RewardOverlay::InkLabel(tag, "Label", "FREE", {0.0f, 2.0f, 0.0f}, {150.0f, 60.0f}, 38).color = {
      1.0f, 0.31f, 0.55f, 1.0f};
  spin.freeImage = &tag;
  // Caption, time text and Timer share this object, so switching it off hides the whole
  // count-down.
  engine::GameObject& wait = panel.CreateChild("FreeSpinCountDown");
  wait.localPosition = {kRight, 20.0f, 0.0f};
  RewardOverlay::InkLabel(wait, "Caption", "Next free spin in", {-100.0f, 0.0f, 0.0f},
                          {320.0f, 56.0f}, 36);
  auto& timer = wait.AddComponent<Timer>();
  timer.type = TimerType::hour;
  timer.countDownText =
      &RewardOverlay::InkLabel(wait, "Time", "02:00:00", {165.0f, 0.0f, 0.0f}, {200.0f, 56.0f}, 42);
  timer.countDownText->color = {1.0f, 0.86f, 0.3f, 1.0f};
  spin.freeSpinCountDown = &timer;
  spin.videoSpinButton =
      &RewardOverlay::PictureButton(panel, "videoSpinButton", assets, "button_video", "    SPIN",
                                    {kRight, -140.0f, 0.0f}, {460.0f, 150.0f});
  RewardOverlay::InkLabel(panel, "VideoHint", "Watch a video for an extra spin",
                          {kRight, -260.0f, 0.0f}, {640.0f, 50.0f}, 34);
  spin.backButton = &RewardOverlay::PictureButton(panel, "backButton", assets, "button_close", "",
                                                  {800.0f, 420.0f, 0.0f}, {130.0f, 130.0f});
  // Plain pointers that the component keeps without owning; the objects behind them must outlive
  // the panel.
  spin.profile = profile;
  spin.assets = assets;
  spin.analytics = analytics;
  return spin;
}

}  // namespace game
