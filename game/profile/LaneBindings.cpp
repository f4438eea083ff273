/*
 * Keeps the lane keys in the preference store, one entry per lane and slot. Read lays the stored
 * names over Defaults, and Bind starts from that merged table, so a default key counts as held
 * even when nothing has been stored. KeyOf builds the entry name for reading and writing alike.
 */
#include "profile/LaneBindings.h"

#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "profile/KeyNames.h"

namespace game {

using engine::KeyCode;

LaneBindings::Table LaneBindings::Defaults() {
  return {{{KeyCode::D, KeyCode::LeftArrow},
           {KeyCode::F, KeyCode::DownArrow},
           {KeyCode::J, KeyCode::UpArrow},
           {KeyCode::K, KeyCode::RightArrow}}};
}

std::string LaneBindings::KeyOf(int lane, int slot) {
  return std::string(Constants::LANE_KEY) + std::to_string(lane) + "_" + std::to_string(slot);
}

bool LaneBindings::IsBindable(KeyCode key) {
  return key != KeyCode::Unknown && key != KeyCode::Escape && key != KeyCode::F11 &&
         key != KeyCode::F12;
}

LaneBindings::Table LaneBindings::Read(const engine::PreferenceStore& prefs) {
  Table table = Defaults();
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int slot = 0; slot < kSlots; ++slot) {
      const KeyCode key = KeyNames::FromName(prefs.GetString(KeyOf(lane, slot)));
      // IsBindable also rejects Unknown, which is what an absent or misspelt name turns into, so
      // the default stays. A stored "Escape" is dropped the same way.
      if (IsBindable(key)) table[lane][slot] = key;
    }
  }
  return table;
}

bool LaneBindings::Bind(engine::PreferenceStore& prefs, int lane, int slot, KeyCode key) {
  if (!IsBindable(key) || lane < 0 || lane >= kLanes || slot < 0 || slot >= kSlots) return false;
  const Table table = Read(prefs);
  // The old key must be known before anything is written, since it goes to the slot giving up
  // `key`. With the defaults, binding J to lane 0 slot 0 stores D in lane 2 slot 0, then J here.
  const KeyCode old = table[lane][slot];
  for (int l = 0; l < kLanes; ++l) {
    for (int s = 0; s < kSlots; ++s) {
      if (table[l][s] == key && (l != lane || s != slot)) {
        prefs.SetString(KeyOf(l, s), KeyNames::Name(old));
      }
    }
  }
  prefs.SetString(KeyOf(lane, slot), KeyNames::Name(key));
  return true;
}

void LaneBindings::Reset(engine::PreferenceStore& prefs) {
  const Table table = Defaults();
  for (int lane = 0; lane < kLanes; ++lane) {
    for (int slot = 0; slot < kSlots; ++slot) {
      prefs.SetString(KeyOf(lane, slot), KeyNames::Name(table[lane][slot]));
    }
  }
}

// If a table holds the key twice, the lowest lane wins.
int LaneBindings::LaneOf(const Table& table, KeyCode key) {
  for (int lane = 0; lane < kLanes; ++lane) {
    for (const KeyCode bound : table[lane]) {
      if (bound == key) return lane;
    }
  }
  return -1;
}

}  // namespace game
