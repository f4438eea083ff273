/*
 * Plays one song promotion at a time behind a full-screen ad, from Play until Stop. Play picks the
 * song, fills the widgets, ducks the music and starts the loop, and Update then derives each pose
 * from the time since Play rather than from the previous frame. Stop undoes what Play and Update
 * changed on the arrows and the music, and it also runs at the start of Play and on destruction.
 */
#include "services/AdPromo.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/AudioSource.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "services/AdOverlay.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace game {

namespace {
std::string Tagline(const engine::AdOverlay& ad, const AdPromoSong& song) {
  switch (ad.GetKind()) {
    case engine::AdOverlay::Kind::RewardedVideo:
      return "Sing against " + song.singer + "! Watch to the end for your reward";
    case engine::AdOverlay::Kind::AppOpen:
      return "Ready to sing? " + song.singer + " is waiting for you";
    case engine::AdOverlay::Kind::Interstitial:
      break;
  }
  return "Now playing in Singback: battle " + song.singer;
}
}  // namespace

void AdPromo::Play(const engine::AdOverlay& ad) {
  // Must come before anything is recorded below: a second Play would otherwise save the ducked
  // volumes and mid-hop arrow positions as the originals.
  Stop();
  startedAt_ = GetTime().realtimeExact;
  if (!songs.empty()) {
    // The remainder wraps the turn and keeps the index valid if `songs` has shrunk: three songs
    // give 0, 1, 2, 0. With no songs `current_` stays -1, so Update animates nothing, though the
    // music is still ducked.
    current_ = next_ % static_cast<int>(songs.size());
    next_ = current_ + 1;
    const AdPromoSong& song = songs[static_cast<std::size_t>(current_)];
    if (headline != nullptr) headline->text = song.title;
    if (tagline != nullptr) tagline->text = Tagline(ad, song);
    if (banner != nullptr) banner->sprite = song.banner;
    if (portrait != nullptr) portrait->sprite = song.portrait;
    if (backdrop != nullptr && !colours.empty()) {
      backdrop->color = colours[static_cast<std::size_t>(current_) % colours.size()];
    }
  }
  arrowHome_.clear();
  for (const engine::GameObject* arrow : arrows) arrowHome_.push_back(arrow->localPosition);

  if (music) {
    for (engine::AudioSource* source : music()) {
      if (source == nullptr) continue;
      ducked_.emplace_back(source, source->Volume());
      source->SetVolume(source->Volume() * duckVolume);
    }
  }
  if (sound != nullptr && loop != nullptr) {
    sound->SetClip(loop);
    sound->SetLoop(true);
    sound->SetMute(muted && muted());
    sound->Play();
  }
}

void AdPromo::Stop() {
  if (sound != nullptr) sound->Stop();
  // Only sources that still exist get their volume back: the match may have ended (and its
  // sources gone with its objects) while the ad was up.
  const std::vector<engine::AudioSource*> live =
      music ? music() : std::vector<engine::AudioSource*>{};
  for (const auto& [source, volume] : ducked_) {
    // The saved pointer is only compared until it is found in the live list, so a source that has
    // gone is never dereferenced.
    if (std::find(live.begin(), live.end(), source) != live.end()) source->SetVolume(volume);
  }
  ducked_.clear();
  for (std::size_t i = 0; i < arrows.size() && i < arrowHome_.size(); ++i) {
    arrows[i]->localPosition = arrowHome_[i];
    arrows[i]->localScale = {1.0f, 1.0f, 1.0f};
  }
  arrowHome_.clear();
  current_ = -1;
}

void AdPromo::Update() {
  if (current_ < 0) return;
  const float t = static_cast<float>(GetTime().realtimeExact - startedAt_);
  const float beats = t / kBeatSeconds;
  // Each arrow hops on its own beat of the bar, left to right, like notes being hit.
  for (std::size_t i = 0; i < arrows.size() && i < arrowHome_.size(); ++i) {
    // Adding 16 keeps the dividend positive in the first beats, as fmod keeps its sign. At beat
    // 1.5, arrow 1 gets 16.5 mod 4 = 0.5, the top of its hop: 36 up and scale 1.15. From phase 1
    // to 4 it rests at home.
    const float phase = std::fmod(beats - static_cast<float>(i) + 16.0f, 4.0f);
    const float hop = phase < 1.0f ? std::sin(phase * std::numbers::pi_v<float>) : 0.0f;
    arrows[i]->localPosition = arrowHome_[i] + engine::Vec3{0.0f, 36.0f * hop, 0.0f};
    const float s = 1.0f + 0.15f * hop;
    arrows[i]->localScale = {s, s, 1.0f};
  }
  if (rays != nullptr) rays->localRotation = -12.0f * t;
  if (portrait != nullptr) {
    // Largest, 1.04, on each beat and smallest, 0.96, halfway between beats.
    const float pulse = 1.0f + 0.04f * std::cos(beats * 2.0f * std::numbers::pi_v<float>);
    portrait->GetGameObject().localScale = {pulse, pulse, 1.0f};
  }
}

void AdPromo::OnDestroy() {
  Stop();
}

}  // namespace game
