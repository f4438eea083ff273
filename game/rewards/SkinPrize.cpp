/*
 * Decides whether a prize is already owned and pays prizes out, keeping no state of its own: both
 * functions work on the profile passed in. `value` is an amount for coins and a skin id for the
 * skin types.
 */
#include "rewards/SkinPrize.h"

#include "profile/DataManager.h"

namespace game {

bool SkinPrize::IsOwned(const DataManager& profile, PrizeType type, int value) {
  switch (type) {
    case PrizeType::Coin:
      return false;
    case PrizeType::SkinBoy: {
      const AnimSkinData* skin = profile.GetBoySkinData(value);
      // The null test comes first because the right-hand side dereferences the record; an unknown
      // id stops there and counts as owned.
      return skin == nullptr || profile.IsUnlockedBoySkin(*skin);
    }
    case PrizeType::SkinGirl: {
      const AnimSkinData* skin = profile.GetGirlSkinData(value);
      return skin == nullptr || profile.IsUnlockedGirlSkin(*skin);
    }
    case PrizeType::SkinArrow: {
      const ArrowSkinData* skin = profile.GetArrowSkinData(value);
      return skin == nullptr || profile.IsUnlockedArrowSkin(*skin);
    }
  }
  return false;
}

void SkinPrize::Grant(DataManager& profile, PrizeType type, int value) {
  switch (type) {
    case PrizeType::Coin:
      profile.SetCoin(profile.Coin() + value);
      break;
    case PrizeType::SkinBoy:
      profile.UnlockBoySkin(value);
      break;
    case PrizeType::SkinGirl:
      profile.UnlockGirlSkin(value);
      break;
    case PrizeType::SkinArrow:
      profile.UnlockArrowSkin(value);
      break;
  }
}

}  // namespace game
