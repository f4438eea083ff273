// The three skin kinds (boy, girl, arrow) share their keys' shapes and rules; each public
// operation names its kind and hands over to one of the helpers here.
#include <algorithm>

#include "core/Logger.h"
#include "core/Random.h"
#include "prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "profile/ProfileKeys.h"
#include "services/AnalyticsService.h"

namespace game {

namespace {

// These names are passed to ProfileKeys to form the stored keys, so changing one would leave
// players' saved selections, unlocks and ad counts unread under the old keys.
constexpr std::string_view kBoy = "BOY";
constexpr std::string_view kGirl = "GIRL";
constexpr std::string_view kArrow = "ARROW";

// Linear search by SkinId; with duplicate ids the first record wins. The result points into the
// list itself, so it is valid only while that vector stays unchanged. A null list stands for a
// container that has not loaded.
template <class Record>
const Record* FindSkin(const std::vector<Record>* list, int skinId) {
  if (list == nullptr) return nullptr;
  const auto it = std::find_if(list->begin(), list->end(),
                               [skinId](const Record& r) { return r.SkinId == skinId; });
  return it == list->end() ? nullptr : &*it;
}

}  // namespace

// Stores the id as given, without looking it up or testing ownership, then logs it if analytics is
// wired: "equipped_arrow_" with id 3 becomes "equipped_arrow_3".
void DataManager::Equip(std::string_view kind, std::string_view event, int skinId) {
  SetInt(ProfileKeys::SelectedSkin(kind), skinId);
  if (analytics != nullptr) analytics->LogEvent(std::string(event) + std::to_string(skinId));
}

template <class Record>
bool DataManager::IsUnlocked(std::string_view kind, const Record& data) const {
  // Default skins count as owned without touching the store. For the rest, isUnlockAll serves only
  // as the default for an absent key, so turning the switch on writes nothing and turning it off
  // brings back the real ownership.
  if (data.UnlockType == SkinUnlockType::Default) return true;
  return GetBool(ProfileKeys::UnlockSkin(kind, data.SkinId), isUnlockAll);
}

int DataManager::NumAds(std::string_view kind, int skinId) const {
  return GetInt(ProfileKeys::AdsUnlockSkin(kind, skinId), 0);
}

void DataManager::AddNumAds(std::string_view kind, int skinId, int addNum) {
  // Adds to the stored count, where an absent key counts as 0: 2 stored plus 1 gives 3. Nothing
  // here compares the total with a target or unlocks the skin.
  SetInt(ProfileKeys::AdsUnlockSkin(kind, skinId), NumAds(kind, skinId) + addNum);
}

int DataManager::SelectedBoySkinID() const {
  return GetInt(ProfileKeys::SelectedSkin(kBoy), 0);
}
int DataManager::SelectedGirlSkinID() const {
  return GetInt(ProfileKeys::SelectedSkin(kGirl), 0);
}
int DataManager::SelectedArrowSkinID() const {
  return GetInt(ProfileKeys::SelectedSkin(kArrow), 0);
}

void DataManager::SelectBoySkin(int skinId) {
  // The selection is stored before the lookup, so an id without a record, or one chosen before the
  // skins have loaded, is still kept; only the change event is skipped, because it needs a record
  // to pass.
  Equip(kBoy, "equipped_boyfriend_", skinId);
  const game::AnimSkinData* skin = GetBoySkinData(skinId);
  if (skin == nullptr) {
    Log().Error("SelectBoySkin: no boy skin has id " + std::to_string(skinId) +
                "; the character keeps its look");
    return;
  }
  OnBoySkinChange.Invoke(*skin);
}

void DataManager::SelectGirlSkin(int skinId) {
  Equip(kGirl, "equipped_girlfriend_", skinId);
}

void DataManager::SelectArrowSkin(int skinId) {
  Equip(kArrow, "equipped_arrow_", skinId);
  // The callback receives no id, so the new selection must already be in the store when it runs.
  if (setArrowSkin) setArrowSkin();
}

bool DataManager::IsUnlockedBoySkin(const game::AnimSkinData& data) const {
  return IsUnlocked(kBoy, data);
}
bool DataManager::IsUnlockedGirlSkin(const game::AnimSkinData& data) const {
  return IsUnlocked(kGirl, data);
}
bool DataManager::IsUnlockedArrowSkin(const game::ArrowSkinData& data) const {
  return IsUnlocked(kArrow, data);
}

void DataManager::UnlockBoySkin(int skinId) {
  SetBool(ProfileKeys::UnlockSkin(kBoy, skinId), true);
}
void DataManager::UnlockGirlSkin(int skinId) {
  SetBool(ProfileKeys::UnlockSkin(kGirl, skinId), true);
}
void DataManager::UnlockArrowSkin(int skinId) {
  SetBool(ProfileKeys::UnlockSkin(kArrow, skinId), true);
}

int DataManager::NumAdsWatchToUnlockBoySkin(int skinId) const {
  return NumAds(kBoy, skinId);
}
int DataManager::NumAdsWatchToUnlockGirlSkin(int skinId) const {
  return NumAds(kGirl, skinId);
}
int DataManager::NumAdsWatchToUnlockArrowSkin(int skinId) const {
  return NumAds(kArrow, skinId);
}
void DataManager::AddNumAdsWatchToUnlockBoySkin(int skinId, int addNum) {
  AddNumAds(kBoy, skinId, addNum);
}
void DataManager::AddNumAdsWatchToUnlockGirlSkin(int skinId, int addNum) {
  AddNumAds(kGirl, skinId, addNum);
}
void DataManager::AddNumAdsWatchToUnlockArrowSkin(int skinId, int addNum) {
  AddNumAds(kArrow, skinId, addNum);
}

const game::AnimSkinData* DataManager::GetBoySkinData(int skinId) const {
  // Until the container has loaded, a null list is passed, and callers get the same nullptr as for
  // an unknown id.
  return FindSkin(AnimSkinData ? &AnimSkinData->BoySkinData : nullptr, skinId);
}
const game::AnimSkinData* DataManager::GetGirlSkinData(int skinId) const {
  return FindSkin(AnimSkinData ? &AnimSkinData->GirlSkinData : nullptr, skinId);
}
const game::ArrowSkinData* DataManager::GetArrowSkinData(int skinId) const {
  return FindSkin(ArrowSkinData ? &ArrowSkinData->ArrowData : nullptr, skinId);
}
const game::AnimSkinData* DataManager::GetCurrentBoySkinData() const {
  // With no stored selection the id is 0, so the record with SkinId 0 is the starting look, if
  // there is one.
  return GetBoySkinData(SelectedBoySkinID());
}
const game::AnimSkinData* DataManager::GetCurrentGirlSkinData() const {
  return GetGirlSkinData(SelectedGirlSkinID());
}
const game::ArrowSkinData* DataManager::GetCurrentArrowSkinData() const {
  return GetArrowSkinData(SelectedArrowSkinID());
}

const game::AnimSkinData* DataManager::GetRandomBoySkinData(bool newRandom) {
  if (!newRandom) return curPvPOpponentSkin_;
  const std::vector<game::AnimSkinData>* skins =
      AnimSkinData ? &AnimSkinData->BoySkinData : nullptr;
  if (skins == nullptr || skins->empty()) {
    Log().Error("GetRandomBoySkinData: no boy skins loaded; the opponent keeps its last skin");
    return curPvPOpponentSkin_;
  }
  // The upper bound is exclusive: five skins give indexes 0 to 4, and the empty check above
  // ensures there is something to draw. The draw can repeat the current skin. The kept pointer
  // refers into AnimSkinData, so replacing that container would leave it dangling.
  curPvPOpponentSkin_ =
      &(*skins)[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(skins->size())))];
  return curPvPOpponentSkin_;
}

void DataManager::SetRandomBotData() {
  if (!BotData || BotData->BotData.empty()) {
    Log().Error("SetRandomBotData: no bots loaded; the opponent keeps its last name");
    return;
  }
  const auto& bots = BotData->BotData;
  // Points into BotData in the same way, so the loaded container must stay in place while the
  // opponent is in use.
  curBotData_ = &bots[static_cast<std::size_t>(Rng().Range(0, static_cast<int>(bots.size())))];
}

}  // namespace game
