/*
 * Drives one pooled note from its spawn until it is deactivated. OnObjectSpawn clears what the
 * last use left behind and takes the speed and hold-line proportions; SetInitImage must come after
 * it, because it sizes the hold line from those proportions and counts on the head being white
 * again. From then on each physics tick lowers the note by velocity times speed, unless isStop is
 * set, and the wall trigger deactivates the whole object. The side chosen in SetInitImage decides
 * both the tags and the sprite lists.
 */
#include "match/GameplayArrowControll.h"

#include <string>

#include "core/GameObject.h"
#include "core/Logger.h"
#include "core/Time.h"
#include "physics2d/BoxCollider2D.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "ui/Image.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"

namespace game {

namespace {

void CopySprites(GameplayArrowControll::Sprites& to, GameplayArrowControll::SpriteList from) {
  to.assign(from.begin(), from.end());
}

// Null when the skin list has no entry for the lane; SetInitImage then leaves the image's sprite
// as it is.
const std::shared_ptr<const engine::Sprite>* At(const GameplayArrowControll::Sprites& sprites,
                                                int lane) {
  if (lane < 0 || static_cast<std::size_t>(lane) >= sprites.size()) return nullptr;
  return &sprites[static_cast<std::size_t>(lane)];
}

}  // namespace

void GameplayArrowControll::OnObjectSpawn() {
  if (arrowImage != nullptr) {
    arrowImage->color = engine::Color::White();
    arrowImage->GetGameObject().localPosition = {};
  }
  if (maskParent != nullptr) maskParent->localPosition = {};
  ActiveMask(false);
  if (lineImage != nullptr) lineImage->GetGameObject().SetActive(true);
  // These proportions must be in place before SetInitImage, which multiplies them by the hold
  // length.
  if (laneLayout) {
    const LaneLayout layout = laneLayout();
    speed = layout.noteFactor;
    lineHeightRatio = layout.lineHeightRatio;
    deltaLineColliderPos = layout.deltaLineColliderPos;
  }
  if (chartSpeed) {
    velocity = chartSpeed();
  } else {
    Log().Error("GameplayArrowControll: no chart speed is wired; the note stands still");
    velocity = 0.0f;
  }
  // Undoes DisableArrow from the note's previous use; without this a reused head would touch
  // nothing.
  if (arrowCollider != nullptr) arrowCollider->SetEnabled(true);
  IsPress = false;
  isStop = false;
}

void GameplayArrowControll::SetInitImage(int h1, float n1, bool f1, float /*bpm*/,
                                         std::string_view tA) {
  // Codes 4 to 7 fold onto lanes 0 to 3, so code 6 gives lane 2. The side comes from `f1`, not
  // from the code.
  h = h1 < 4 ? h1 : h1 - 4;
  isLongNote_ = n1 > 0.0f;
  if (lineCollider != nullptr) {
    engine::GameObject& end = lineCollider->GetGameObject();
    if (isLongNote_) {
      end.SetActive(true);
      lineCollider->SetEnabled(true);
      // With the default 0.685, a hold of 100 puts the end at 68.5 + 2.1 = 70.6 above the note.
      // The object itself is moved, so the collider's own offset has to be zero or it would shift
      // the end a second time.
      end.localPosition = {0.0f, deltaLineColliderPos * n1 + 2.1f, 0.0f};
      lineCollider->offset = {};
    } else {
      lineCollider->SetEnabled(false);
      end.SetActive(false);
    }
  }
  const engine::Color lineColor = isLongNote_ ? engine::Color::White() : engine::Color::Clear();
  if (lineImage != nullptr) lineImage->color = lineColor;

  if (f1) {
    SetTagIfChanged(GetGameObject(), Constants::TAG_ARROW);
    if (lineCollider != nullptr) {
      SetTagIfChanged(lineCollider->GetGameObject(), Constants::TAG_LINE_ARROW);
    }
    if (arrowImage != nullptr) {
      if (const auto* s = At(imageArrow, h)) arrowImage->sprite = *s;
    }
    if (lineImage != nullptr) {
      if (const auto* s = At(line, h)) lineImage->sprite = *s;
    }
  } else {
    SetTagIfChanged(GetGameObject(), Constants::TAG_ARROW_OPPONENT);
    if (lineCollider != nullptr) {
      SetTagIfChanged(lineCollider->GetGameObject(), Constants::TAG_LINE_ARROW_OPPONENT);
    }
    if (ShowOpponentNotes()) {
      // This branch sets the head's colour both ways, while a player note keeps the white from
      // OnObjectSpawn.
      if (arrowImage != nullptr) {
        arrowImage->color = engine::Color::White();
        if (const auto* s = At(imageArrowOpponent, h)) arrowImage->sprite = *s;
      }
      if (lineImage != nullptr) {
        lineImage->color = engine::Color::White();
        if (const auto* s = At(lineOpponent, h)) lineImage->sprite = *s;
      }
    } else {
      // Still moving, colliding and played; only not seen.
      if (arrowImage != nullptr) arrowImage->color = engine::Color::Clear();
      if (lineImage != nullptr) lineImage->color = engine::Color::Clear();
    }
  }

  if (lineImage != nullptr) {
    if (auto* rect = lineImage->GetGameObject().GetComponent<engine::RectTransform>()) {
      // A hold of 100 at the default ratio 0.01 is drawn 1 unit high. The zero height also keeps
      // an opponent's tap note from showing a line, since its line image was turned white above.
      rect->size = {0.5f, isLongNote_ ? lineHeightRatio * n1 : 0.0f};
    }
  }
  if (timeArrow != nullptr) timeArrow->text.assign(tA);
}

// Only replaces the lists; the images on screen change at the next SetInitImage.
void GameplayArrowControll::SetSkin(SpriteList arrowSprite, SpriteList lineSprite,
                                    SpriteList opponentArrowSprite, SpriteList opponentLineSprite) {
  CopySprites(imageArrow, arrowSprite);
  CopySprites(line, lineSprite);
  CopySprites(imageArrowOpponent, opponentArrowSprite);
  CopySprites(lineOpponent, opponentLineSprite);
}

void GameplayArrowControll::Move() {
  if (isStop) return;
  // The note's parent is the match world, so its local y is its position in world units.
  GetGameObject().localPosition.y -= velocity * speed * GetTime().deltaTime;
}

// Unlike Move, this ignores isStop, so a stopped note is shifted too. With velocity 2 and speed
// 10, 0.05 seconds lowers the note by 1 unit.
void GameplayArrowControll::FallFor(float seconds) {
  GetGameObject().localPosition.y -= velocity * speed * seconds;
}

// Takes just the head out of play: the hold line and its end collider stay as they are, and the
// note goes on falling.
void GameplayArrowControll::DisableArrow() {
  if (arrowImage != nullptr) arrowImage->color = engine::Color::Clear();
  if (arrowCollider != nullptr) arrowCollider->SetEnabled(false);
}

void GameplayArrowControll::ActiveMask(bool isActive) {
  if (maskParent != nullptr) maskParent->SetActive(isActive);
}

void GameplayArrowControll::SetMaskPosition(engine::Vec3 position) {
  if (maskParent != nullptr) maskParent->SetPosition(position);
}

// Changes the colour alone, so the head's collider still works after the head has vanished.
engine::Sequence GameplayArrowControll::IEWaitHideArrow(float targetY) {
  engine::WaitUntil condition{[this, targetY] { return GetGameObject().Position().y < targetY; }};
  co_await condition;
  if (arrowImage != nullptr) arrowImage->color = engine::Color::Clear();
}

void GameplayArrowControll::MoveToArrowButton(engine::Vec3 buttonPosition) {
  StartSequence(IEWaitHideArrow(buttonPosition.y));
}

void GameplayArrowControll::OnTriggerEnter2D(engine::Collider2D& other) {
  if (other.GetGameObject().CompareTag(Constants::TAG_WALL_ARROW)) GetGameObject().SetActive(false);
}

void GameplayArrowControll::ReserveTagRoom() {
  const auto roomFor = [](engine::GameObject& object, std::string_view longest) {
    // Has to be a copy, as the next call overwrites the object's tag.
    const std::string kept = object.Tag();
    object.SetTag(longest);  // the storage grows here and is reused by every later tag
    object.SetTag(kept);
  };
  roomFor(GetGameObject(), Constants::TAG_ARROW_OPPONENT);
  if (lineCollider != nullptr) {
    roomFor(lineCollider->GetGameObject(), Constants::TAG_LINE_ARROW_OPPONENT);
  }
}

void GameplayArrowControll::SetTagIfChanged(engine::GameObject& object, std::string_view tag) {
  // Retagging only on change keeps spawning free of string allocations.
  if (!object.CompareTag(tag)) object.SetTag(tag);
}

// A missing "OPPN" counts as 1, so opponent notes show by default. It is read at each opponent
// note's set-up, so a changed setting applies from the next one on.
bool GameplayArrowControll::ShowOpponentNotes() const {
  if (prefs == nullptr) {
    Log().Error("GameplayArrowControll: no preference store is wired; opponent notes are shown");
    return true;
  }
  return prefs->GetInt("OPPN", 1) != 0;
}

}  // namespace game
