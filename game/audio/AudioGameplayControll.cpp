#include "audio/AudioGameplayControll.h"

#include <memory>
#include <string>

#include "assets/AssetDatabase.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioSystem.h"
#include "core/Engine.h"
#include "core/Logger.h"

namespace game {

namespace {

// The clip a content path names, or null (logged by the asset database) when there is none, so
// that the track keeps the clip it had.
std::shared_ptr<const engine::AudioClip> LoadTrack(engine::AssetDatabase& assets,
                                                   engine::AudioSystem& audio,
                                                   const std::string& path) {
  if (path.empty()) return nullptr;
  const auto file = assets.ResolveFile(path);
  return file ? audio.LoadClip(*file) : nullptr;
}

AudioGamePlay* Player(engine::Logger& log, const char* operation) {
  if (AudioGamePlay::Ins == nullptr) {
    log.Error(std::string(operation) + ": no match audio player in the scene");
  }
  return AudioGamePlay::Ins;
}

}  // namespace

void AudioGameplayControll::PlayAudioGame(int i) {
  AudioGamePlay* player = Player(Log(), "PlayAudioGame");
  if (player == nullptr) return;
  if (!loadSongTracks) {
    Log().Error("PlayAudioGame: no song catalog to load song " + std::to_string(i) + " from");
    return;
  }
  const std::optional<SongTracks> tracks = loadSongTracks(i);
  if (!tracks) {
    Log().Error("PlayAudioGame: song " + std::to_string(i) + " has no gameplay data");
    return;
  }
  auto* assets = GetEngine().GetSystem<engine::AssetDatabase>();
  auto* audio = GetEngine().GetSystem<engine::AudioSystem>();
  if (assets == nullptr || audio == nullptr) {
    Log().Error("PlayAudioGame: no asset database or audio system");
    return;
  }
  player->ChangeAudioClip(LoadTrack(*assets, *audio, tracks->beat),
                          LoadTrack(*assets, *audio, tracks->voice));
  // Playing first resumes tracks paused part way; the reset then puts both back at 0 together.
  player->PlayAudioGamePlay();
  player->ResetAudioTime();
}

void AudioGameplayControll::PauseAudioGame() {
  if (AudioGamePlay* player = Player(Log(), "PauseAudioGame")) player->PauseAudioGamePlay();
}

void AudioGameplayControll::ResumeAudioGame() {
  if (AudioGamePlay* player = Player(Log(), "ResumeAudioGame")) player->PlayAudioGamePlay();
}

void AudioGameplayControll::StopAudioGame() {
  if (AudioGamePlay* player = Player(Log(), "StopAudioGame")) player->StopAudioGamePlay();
}

}  // namespace game
