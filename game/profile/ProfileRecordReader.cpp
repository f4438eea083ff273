/*
 * Checks values that a record reader has already extracted: enumeration names and the length of
 * lane lists. UnlockType and Prize each supply a name table to Named, which does the matching and
 * words the error. On failure the output value is left untouched.
 */
#include "profile/ProfileRecordReader.h"

#include <array>

namespace game {

namespace {

// The index of `name` in `names` is the enumeration's value.
template <class E, std::size_t N>
bool Named(std::string_view file, const char* key, const std::array<const char*, N>& names,
           const std::string& name, E& out, std::string& error) {
  // Matching is exact, including case. "Video" sits at index 2 of the unlock names and so becomes
  // SkinUnlockType::Video, while "video" fails with the accepted names listed.
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) {
      out = static_cast<E>(i);
      return true;
    }
  }
  std::string expected;
  for (std::size_t i = 0; i < N; ++i) expected += (i == 0 ? "" : ", ") + std::string(names[i]);
  error = std::string(file) + ": " + key + ": \"" + name + "\" is none of " + expected;
  return false;
}

}  // namespace

bool ProfileRecordReader::UnlockType(std::string_view file, const std::string& name,
                                     SkinUnlockType& out, std::string& error) {
  static constexpr std::array<const char*, 3> kNames = {"Default", "Coin", "Video"};
  return Named(file, "UnlockType", kNames, name, out, error);
}

bool ProfileRecordReader::Prize(std::string_view file, const std::string& name, PrizeType& out,
                                std::string& error) {
  // The order must follow PrizeType's values, because the index is cast straight to the
  // enumeration; a swapped pair would still compile and give the wrong prize.
  static constexpr std::array<const char*, 4> kNames = {"Coin", "SkinBoy", "SkinGirl", "SkinArrow"};
  return Named(file, "PrizeType", kNames, name, out, error);
}

bool ProfileRecordReader::FourLanes(std::string_view file, const char* key,
                                    const std::vector<std::string>& list, std::string& error) {
  if (list.size() == 4) return true;
  error = std::string(file) + ": " + key + ": expected 4 entries, one per lane, found " +
          std::to_string(list.size());
  return false;
}

}  // namespace game
