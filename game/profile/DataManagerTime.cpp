// The profile's times: the free-spin wait and the daily-reward calendar.
#include <cstdint>
#include <limits>

#include "core/Logger.h"
#include "profile/Constants.h"
#include "profile/DataManager.h"
#include "profile/PlayerPrefsExtension.h"

namespace game {

DateTime DataManager::TimeSpineFree() const {
  if (!HasStore()) return DateTime();
  return PlayerPrefsExtension::GetDateTime(*prefs, Constants::FREE_SPIN_TIME_KEY, DateTime());
}

void DataManager::SetTimeSpineFree(const DateTime& value) {
  Log().Info("Set date time: " + value.ToString());
  if (HasStore()) PlayerPrefsExtension::SetDateTime(*prefs, Constants::FREE_SPIN_TIME_KEY, value);
}

void DataManager::SetTimeSpin() {
  SetTimeSpineFree(now());
}

int DataManager::GetTimeSpinLeft() const {
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  const double elapsed = now().SecondsSince(TimeSpineFree());
  // Truncated toward zero into 32 bits; a never-set time (year 1) lands on the top of the range.
  const std::int64_t whole = elapsed >= kMax
                                 ? static_cast<std::int64_t>(kMax)
                                 : (elapsed <= kMin ? static_cast<std::int64_t>(kMin)
                                                    : static_cast<std::int64_t>(elapsed));
  // Computed in 64 bits: a time far in the future (a clock set back by decades) must still read
  // as a long wait rather than wrap around to "ready".
  const std::int64_t left = Constants::FREE_REWARD_COUNT_DOWN_TIME - whole;
  return static_cast<int>(std::min<std::int64_t>(left, static_cast<std::int64_t>(kMax)));
}

int DataManager::PendingSpinPrize() const {
  return GetInt(Constants::PENDING_SPIN_PRIZE_KEY, -1);
}

void DataManager::SetPendingSpinPrize(int segment) {
  SetInt(Constants::PENDING_SPIN_PRIZE_KEY, segment);
}

int DataManager::CurrentDailyRewardDay() const {
  return GetInt(Constants::CURRENT_DAILY_REWARD_DAY_KEY, 0);
}

void DataManager::SetCurrentDailyRewardDay(int value) {
  SetInt(Constants::CURRENT_DAILY_REWARD_DAY_KEY, value < 8 ? value : 0);
}

DateTime DataManager::LastTimeGetDailyReward() const {
  if (!HasStore()) return DateTime();
  return PlayerPrefsExtension::GetDateTime(*prefs, Constants::LAST_TIME_PLAY_KEY, DateTime());
}

void DataManager::SetLastTimeGetDailyReward(const DateTime& value) {
  if (HasStore()) PlayerPrefsExtension::SetDateTime(*prefs, Constants::LAST_TIME_PLAY_KEY, value);
}

bool DataManager::CheckDayAfter(const DateTime& current, const DateTime& compare) const {
  Log().Info("Compare day " + current.ToString() + " & " + compare.ToString());
  if (current.Year() != compare.Year()) return current.Year() > compare.Year();
  if (current.Month() != compare.Month()) return current.Month() > compare.Month();
  return current.Day() > compare.Day();
}

bool DataManager::CheckNewDay() const {
  if (newDayReset) return true;
  return CheckDayAfter(now(), LastTimeGetDailyReward());
}

}  // namespace game
