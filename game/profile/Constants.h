#pragma once

#include <string_view>

namespace game {

// Names shared across the game: the fixed preference keys and key prefixes, the free-spin
// interval, and the tags of note objects and the wall.
struct Constants {
  static constexpr std::string_view COIN = "coint";
  static constexpr std::string_view USER_NAME = "USER_NAME";
  static constexpr std::string_view NUM_PLAY_PVP = "NUM_PLAY_PVP";
  static constexpr std::string_view NUM_WIN_PVP = "NUM_WIN_PVP";
  static constexpr std::string_view NUM_LOSE_PVP = "NUM_LOSE_PVP";
  static constexpr std::string_view FREE_SPIN_TIME_KEY = "FREE_SPIN_TIME_KEY";
  static constexpr std::string_view CURRENT_DAILY_REWARD_DAY_KEY = "CURRENT_DAILY_REWARD_DAY_KEY";
  static constexpr std::string_view LAST_TIME_PLAY_KEY = "LAST_TIME_PLAY_KEY";
  // The wheel segment drawn by a spin whose prize is not paid yet; absent or -1 when none.
  static constexpr std::string_view PENDING_SPIN_PRIZE_KEY = "PENDING_SPIN_PRIZE_KEY";
  // Prefix of "SELECTED_SKIN_ID_BOY", "_GIRL" and "_ARROW".
  static constexpr std::string_view SELECTED_SKIN_ID = "SELECTED_SKIN_ID";
  // First argument of "{0}_BOY_{1}" and the like, hence two underscores after SKIN.
  static constexpr std::string_view IS_UNLOCK_SKIN = "IS_UNLOCK_SKIN_";
  // Prefix of "NUM_ADS_UNLOCK_SKIN_BOY_" + id and the like.
  static constexpr std::string_view NUM_ADS_UNLOCK_SKIN = "NUM_ADS_UNLOCK_SKIN";
  static constexpr std::string_view FIRST_OPEN_SHOP = "FIRST_OPEN_SHOP";
  // The player's audio offset in milliseconds (AudioOffset), a setting of our own.
  static constexpr std::string_view AUDIO_OFFSET_MS = "AUDIO_OFFSET_MS";
  // Settings of our own beyond the four switches (each absent key reads as its default):
  // music and interface-sound volume, 0 to 100 (default 100);
  static constexpr std::string_view MUSIC_VOLUME = "MUSIC_VOLUME";
  static constexpr std::string_view SOUND_VOLUME = "SOUND_VOLUME";
  // the lane keys, key names under LANE_KEY + lane + "_" + slot: "LANE_KEY_0_0" (default "D"),
  // "LANE_KEY_0_1" ("Left"), then F / Down, J / Up, K / Right (LaneBindings);
  static constexpr std::string_view LANE_KEY = "LANE_KEY_";
  // 1 plays fullscreen on the desktop (default 0);
  static constexpr std::string_view FULLSCREEN = "FULLSCREEN";
  // 1 leaves out the camera flashes, screen shakes and colour flashes (default 0).
  static constexpr std::string_view REDUCE_MOTION = "REDUCE_MOTION";
  // Seconds between free spins.
  static constexpr int FREE_REWARD_COUNT_DOWN_TIME = 7200;

  // Collider tags: a note's head and its hold-line end, for each side, and the wall below the
  // lane buttons.
  static constexpr std::string_view TAG_ARROW = "Arrow";
  static constexpr std::string_view TAG_LINE_ARROW = "LineArrow";
  static constexpr std::string_view TAG_ARROW_OPPONENT = "ArrowOpponent";
  static constexpr std::string_view TAG_LINE_ARROW_OPPONENT = "LineArrowOpponent";
  static constexpr std::string_view TAG_WALL_ARROW = "WallArrow";
};

}  // namespace game
