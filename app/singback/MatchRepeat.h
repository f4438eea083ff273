#pragma once

#include <functional>
#include <string>
#include <vector>

#include "match/GameMode.h"

namespace engine {
class Engine;
}

namespace game {
class ScriptInput;
}

namespace singback {

// Takes the player's way from the end of one match into the next, for --repeat: the buttons of
// the end panels, the home screen and the song lists, each clicked as a player would (a press
// and release at its centre through the game's input), never by reloading the match.
//
// Without rotation the same match comes again the short way: "Try again" after a loss (once the
// revival offer is turned down), the song list and the song's play button after a win (the mix
// screen after a mixed-character win), the lobby's battle after a PvP result. With rotation
// every way goes through the home screen, and each match takes the next mode (normal, mix,
// PvP), the next difficulty and the next open song of that mode's list.
//
// Whatever pops up on the way — an interstitial's close button once it shows, the rating
// prompt's "Later", the mix popup's close, a notice's close — is dismissed first.
class MatchRepeat {
 public:
  struct Match {
    game::GameMode mode = game::GameMode::Normal;
    int song = 0;  // index in the mode's list (the mix list for mixed characters)
    int difficulty = 1;
  };

  MatchRepeat(engine::Engine& engine, game::ScriptInput& input, bool rotate);

  // When a match's last panel shows: sets out from it for the match after `ended`.
  void Begin(const Match& ended, bool lost);
  // Before every frame with the loop time, until the next match runs. False when the way is
  // lost: a button did not come within a minute, or the match did not start (Failure says why).
  bool Step(double now);
  const std::string& Failure() const { return failure_; }
  // Also while a match ends: its end sequence may ask first (the rating prompt before the win
  // screen). True when something was there to close.
  bool DismissPopups(double now);

 private:
  // One click on the way: `button` names what to press once it is there (asked when due);
  // `done` tells when the press has taken effect. A press that did not (a fade still catching
  // touches) is repeated after a short wait.
  struct Click {
    std::function<std::string()> button;
    std::function<bool()> done;
    bool needsPress = true;  // false: `done` may hold before any press (a difficulty already set)
  };

  void AfterLoss(const std::string& next);
  void WayHome(const Match& ended, bool lost);
  void WayBack(const Match& ended, bool lost);
  void IntoList(const Match& next);
  void ChooseInList(const Match& next);
  Click Press(const std::string& name);
  bool There(const std::string& name) const;
  Match Following(const Match& ended);
  void PressAt(const std::string& name, double now);

  engine::Engine& engine_;
  game::ScriptInput& input_;
  bool rotate_ = false;
  int played_ = 1;  // matches begun, the first included
  int round_ = 0;   // of the rotation: one for every three matches
  Match first_;
  int chosenSong_ = -1;  // the list row the rotation chose, once its list is in view
  std::vector<Click> way_;
  std::size_t next_ = 0;
  int presses_ = 0;  // of the current click
  double since_ = -1.0;
  double lastPress_ = -1.0;
  std::string failure_;
};

}  // namespace singback
