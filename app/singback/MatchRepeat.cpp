#include "MatchRepeat.h"

#include <algorithm>
#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Logger.h"
#include "screens/UIFreeModeControll.h"
#include "screens/UIMixModeControll.h"
#include "screens/UISongItemControll.h"
#include "screens/UISongItemMixModeControl.h"
#include "script/ButtonLocator.h"
#include "script/ScriptEvent.h"
#include "script/ScriptInput.h"
#include "services/AdOverlay.h"
#include "services/AdOverlayView.h"
#include "ui/Button.h"

namespace singback {

namespace {
// A button that has not come by then will not: the way is lost.
constexpr double kGiveUpSeconds = 60.0;
// A press that has not taken effect by then (a fade or a transition still catching touches) is
// made again.
constexpr double kPressAgainSeconds = 0.5;
// The free list opens with this many rows in view; the rotation plays those it can see.
constexpr int kFreeRowsInView = 3;
// What pops up over the way, closed as soon as it can be.
constexpr const char* kInterruptions[] = {"adCloseButton", "LaterButton", "XBtn", "closeButton"};

using game::GameMode;

std::string Row(const char* name, int row) {
  return std::string(name) + "." + std::to_string(row);
}

const game::UISongItemControll* FreeItem(int row) {
  const game::UIFreeModeControll* list = game::UIFreeModeControll::Ins;
  if (list == nullptr || row < 0) return nullptr;
  const auto items = list->Items();
  return static_cast<std::size_t>(row) < items.size() ? items[static_cast<std::size_t>(row)]
                                                      : nullptr;
}

const game::UISongItemMixModeControl* MixItem(int row) {
  const game::UIMixModeControll* list = game::UIMixModeControll::Ins;
  if (list == nullptr) return nullptr;
  std::vector<game::UISongItemMixModeControl*> items;
  list->GetGameObject().GetComponentsInChildren(items);
  for (const game::UISongItemMixModeControl* item : items) {
    if (item->index == row) return item;
  }
  return nullptr;
}

// A locked mix song shows no difficulty: its video unlocks it and starts it at once.
bool MixLocked(int row) {
  const auto* item = MixItem(row);
  return item != nullptr && (item->secondObject == nullptr || !item->secondObject->ActiveSelf());
}

// A rewarded video pays only once it has played to its end: a player waits for "Reward earned".
bool AdStillPaying(const engine::Button& close) {
  const auto* view = close.GetGameObject().GetComponentInParent<engine::AdOverlayView>();
  const engine::AdOverlay* ad = view != nullptr ? view->Current() : nullptr;
  return ad != nullptr && ad->HasCountdown() && !ad->CountdownFinished();
}

int ShownDifficulty(GameMode mode, int row) {
  if (mode == GameMode::MixChar) {
    const auto* item = MixItem(row);
    return item != nullptr ? item->difficult : -1;
  }
  const auto* item = FreeItem(row);
  return item != nullptr ? item->difficult : -1;
}
}  // namespace

MatchRepeat::MatchRepeat(engine::Engine& engine, game::ScriptInput& input, bool rotate)
    : engine_(engine), input_(input), rotate_(rotate) {}

// The rotation counts matches from the first: the mode changes every match, the difficulty
// every round of the three modes, so nine matches play every mode at every difficulty; the
// song moves on every round too.
MatchRepeat::Match MatchRepeat::Following(const Match& ended) {
  if (!rotate_) return ended;
  if (played_ == 1) first_ = ended;
  constexpr GameMode kModes[] = {GameMode::Normal, GameMode::MixChar, GameMode::PvP};
  const int firstMode = static_cast<int>(
      std::find(std::begin(kModes), std::end(kModes), first_.mode) - std::begin(kModes));
  Match next;
  next.mode = kModes[(firstMode + played_) % 3];
  next.difficulty = (first_.difficulty + played_ / 3) % 3;
  next.song = -1;  // chosen once the list is in view
  return next;
}

void MatchRepeat::Begin(const Match& ended, bool lost) {
  way_.clear();
  next_ = 0;
  presses_ = 0;
  since_ = -1.0;
  const Match next = Following(ended);
  round_ = played_ / 3;
  chosenSong_ = next.song;
  if (rotate_) {
    WayHome(ended, lost);
    IntoList(next);
  } else {
    WayBack(ended, lost);
  }
  ChooseInList(next);
  ++played_;
}

bool MatchRepeat::There(const std::string& name) const {
  return game::ButtonLocator::Find(engine_, name) != nullptr;
}

MatchRepeat::Click MatchRepeat::Press(const std::string& name) {
  return {[name] { return name; }, [this, name] { return !There(name); }};
}

// "No thanks" to the revival offer where it shows (it may have timed out), then `next` on the
// game-over panel.
void MatchRepeat::AfterLoss(const std::string& next) {
  way_.push_back(Press("noThankButton"));
  way_.back().needsPress = false;
  way_.back().done = [this, next] { return There(next); };
  way_.push_back(Press(next));
}

// The end panels' ways home: the win screen's Home, the game-over panel's Songs (which leads
// home through the list's Back), the mix list's Back after a mix win, the PvP result's Home.
void MatchRepeat::WayHome(const Match& ended, bool lost) {
  if (ended.mode == GameMode::PvP) {
    way_.push_back(Press("homeButton"));
    return;
  }
  if (lost) {
    AfterLoss("exitButton");
    way_.push_back(Press("backButton"));
    return;
  }
  if (ended.mode == GameMode::MixChar) {
    way_.push_back(Press("claimBtn"));
    way_.push_back(Press("backButton"));
    return;
  }
  way_.push_back(Press("homeBtn"));
}

// The short ways back to the same match.
void MatchRepeat::WayBack(const Match& ended, bool lost) {
  if (ended.mode == GameMode::PvP) {
    way_.push_back(Press("nextButton"));
    return;
  }
  if (lost) {
    AfterLoss("replayButton");
    return;
  }
  way_.push_back(Press(ended.mode == GameMode::MixChar ? "claimBtn" : "songsBtn"));
}

void MatchRepeat::IntoList(const Match& next) {
  switch (next.mode) {
    case GameMode::Normal:
      way_.push_back(Press("freeButton"));
      break;
    case GameMode::MixChar:
      way_.push_back(Press("mixButton"));
      break;
    case GameMode::PvP:
      way_.push_back(Press("pvpButton"));
      break;
  }
}

void MatchRepeat::ChooseInList(const Match& next) {
  if (next.mode == GameMode::PvP) {
    way_.push_back(Press("battleButton"));
    return;
  }
  const bool mix = next.mode == GameMode::MixChar;
  const char* play = mix ? "PlayBtn" : "playBtn";
  const char* right = mix ? "RightDifBtn" : "btnR";
  // The row: the song played, or the rotation's next open song among the rows in view.
  const auto row = [this, mix, play] {
    if (chosenSong_ >= 0) return chosenSong_;
    std::vector<int> open;
    // Every mix song can be played (a locked one after its video); free songs once bought.
    for (int r = 0; r < (mix ? 64 : kFreeRowsInView); ++r) {
      if ((mix ? MixItem(r) != nullptr : FreeItem(r) != nullptr) && There(Row(play, r)))
        open.push_back(r);
    }
    if (!open.empty()) chosenSong_ = open[static_cast<std::size_t>(round_) % open.size()];
    return chosenSong_;
  };
  Click difficulty;
  difficulty.button = [row, right] {
    const int r = row();
    return r >= 0 ? Row(right, r) : std::string();
  };
  difficulty.done = [row, mode = next.mode, wanted = next.difficulty] {
    const int r = row();
    if (r >= 0 && mode == GameMode::MixChar && MixLocked(r)) return true;
    return r >= 0 && ShownDifficulty(mode, r) == wanted;
  };
  difficulty.needsPress = false;
  way_.push_back(difficulty);
  Click start;
  start.button = [row, play] { return Row(play, row()); };
  start.done = [this, row, play] { return !There(Row(play, row())); };
  way_.push_back(start);
}

bool MatchRepeat::DismissPopups(double now) {
  for (const char* name : kInterruptions) {
    const engine::Button* button = game::ButtonLocator::Find(engine_, name);
    if (button == nullptr) continue;
    if (now - lastPress_ < kPressAgainSeconds || AdStillPaying(*button)) return true;
    PressAt(name, now);
    return true;
  }
  return false;
}

void MatchRepeat::PressAt(const std::string& name, double now) {
  const engine::Button* button = game::ButtonLocator::Find(engine_, name);
  if (button == nullptr) return;
  const engine::Vec2 centre = game::ButtonLocator::Centre(*button);
  input_.Pointer(game::ScriptEvent::Pointer::kMouse, centre, true);
  input_.Pointer(game::ScriptEvent::Pointer::kMouse, centre, false);
  lastPress_ = now;
  engine_.Log().Info("Next match: pressing " + name);
}

bool MatchRepeat::Step(double now) {
  if (since_ < 0.0) since_ = now;
  if (!failure_.empty()) return false;
  if (DismissPopups(now)) return true;
  if (next_ >= way_.size()) {
    // Every press made: the match is loading.
    if (now - since_ > kGiveUpSeconds) failure_ = "the next match did not start";
    return failure_.empty();
  }
  Click& click = way_[next_];
  if ((presses_ > 0 || !click.needsPress) && click.done()) {
    ++next_;
    presses_ = 0;
    since_ = now;
    return true;
  }
  const std::string name = click.button();
  const bool there = !name.empty() && There(name);
  if (there && now - lastPress_ >= kPressAgainSeconds) {
    PressAt(name, now);
    ++presses_;
  }
  if (now - since_ > kGiveUpSeconds) {
    failure_ = "the way to the next match stopped: no button \"" +
               (name.empty() ? std::string("to choose a song") : name) + "\" to press";
    // --song opens a match without buying its song; the list only plays what the player owns.
    if (const game::UISongItemControll* item = FreeItem(chosenSong_);
        item != nullptr && name == Row("playBtn", chosenSong_) && item->playBtn != nullptr &&
        !item->playBtn->ActiveInHierarchy()) {
      failure_ += " (the song is not bought: its row in the free list offers no play button)";
    }
    return false;
  }
  return true;
}

}  // namespace singback
