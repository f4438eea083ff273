#pragma once

// The home, story and free-play screens on the whole main scene, as the builders make them, on a
// later launch (the home screen first). Buttons are found by their object names, as scripts do.
#include <string>

#include "../flow/SceneFixture.h"
#include "screens/UIFreeModeControll.h"
#include "screens/UIHomeControll.h"
#include "screens/UISongItemControll.h"
#include "screens/UIStoryModeControll.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace menutest {

class MenuFixture : public flowtest::SceneFixture {
 protected:
  void OpenMenus(int coins = 0) {
    store->SetInt("coint", coins);
    Open("", /*autoPlay=*/false);
    Seconds(0.1f);
    home = scene.router->HomeUI->GetComponent<game::UIHomeControll>();
    story = scene.router->StoryModeUI->GetComponent<game::UIStoryModeControll>();
    free = scene.router->FreeModeUI->GetComponent<game::UIFreeModeControll>();
  }

  // The first active object of that name under the canvas, or none.
  engine::GameObject* Named(const std::string& name) const { return Find(*scene.canvas, name); }
  // A touch down and up on the named button, where it is drawn.
  void Tap(const std::string& name) {
    engine::GameObject* object = Named(name);
    ASSERT_NE(object, nullptr) << name;
    Click(*object);
  }
  bool ShownNamed(const std::string& name) const { return Shown(Named(name)); }

  // Home → free list, with the fade-in over.
  void ToFree() {
    Tap("freeButton");
    Seconds(1.9f + game::UIFreeModeControll::kFadeSeconds);
  }
  void ToStory() {
    Tap("storyButton");
    Seconds(1.5f + game::UIStoryModeControll::kFadeSeconds);
  }
  game::UISongItemControll& Item(int i) const {
    return *free->Items().at(static_cast<std::size_t>(i));
  }
  // The row of a song in the free list by its id.
  int Row(const std::string& id) const {
    const auto& ids = scene.catalog->listSongName;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (ids[i] == id) return static_cast<int>(i);
    }
    ADD_FAILURE() << id << " is not in the list";
    return 0;
  }

  game::UIHomeControll* home = nullptr;
  game::UIStoryModeControll* story = nullptr;
  game::UIFreeModeControll* free = nullptr;

 private:
  static engine::GameObject* Find(engine::GameObject& from, const std::string& name) {
    if (from.Name() == name && from.ActiveInHierarchy()) return &from;
    for (std::size_t i = 0; i < from.ChildCount(); ++i) {
      if (engine::GameObject* hit = Find(from.Child(i), name)) return hit;
    }
    return nullptr;
  }
};

}  // namespace menutest
