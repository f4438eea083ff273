/*
 * Takes a song from its record to sound in two stages. PrepareAudioGame fetches the track paths
 * through loadSongTracks and keeps the opened clips in prepared_; PlayAudioGame later hands those
 * clips to AudioGamePlay and starts them. IsAudioGameReady is polled between the two. Pause,
 * resume and stop pass straight to the player, while the position and lag queries give the match
 * clock its timing when sound does not follow the game clock.
 */
#include "audio/AudioGameplayControll.h"

#include <algorithm>
#include <memory>
#include <string>

#include "assets/AssetDatabase.h"
#include "audio/AudioClip.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioSystem.h"
#include "audio/TrackStream.h"
#include "core/Engine.h"
#include "core/Logger.h"

namespace game {

namespace {

// Looks the player up on each call, so a scene without one gets a logged error naming the
// operation, and the caller gets null to test.
AudioGamePlay* Player(engine::Logger& log, const char* operation) {
  if (AudioGamePlay::Ins == nullptr) {
    log.Error(std::string(operation) + ": no match audio player in the scene");
  }
  return AudioGamePlay::Ins;
}

}  // namespace

void AudioGameplayControll::PrepareTrack(Track& track, const std::string& path) {
  auto* audio = GetEngine().GetSystem<engine::AudioSystem>();
  // A matching path alone is not enough: after a failed open the path is stored with a null clip,
  // and the next call must try again. An empty path needs no clip, so it counts as done.
  if (track.path == path && (track.clip != nullptr || path.empty())) {
    // A replay: the decoder goes back to the start while the loading steps run.
    if (track.clip != nullptr && audio != nullptr) audio->Mixer().Cue(track.clip, 0);
    return;
  }
  track.path = path;
  // The old clip is dropped before the new one is opened, so a failure below cannot leave another
  // song's clip under this path.
  track.clip = nullptr;
  if (path.empty()) return;
  auto* assets = GetEngine().GetSystem<engine::AssetDatabase>();
  if (assets == nullptr || audio == nullptr) {
    Log().Error("PrepareAudioGame: no asset database or audio system");
    return;
  }
  // A missing file is logged by the asset database; the track then keeps the clip it had.
  if (const auto file = assets->ResolveFile(path)) track.clip = audio->OpenTrack(*file);
}

bool AudioGameplayControll::PrepareAudioGame(int i) {
  if (!loadSongTracks) {
    Log().Error("PrepareAudioGame: no song catalog to load song " + std::to_string(i) + " from");
    return false;
  }
  const std::optional<SongTracks> tracks = loadSongTracks(i);
  if (!tracks) {
    Log().Error("PrepareAudioGame: song " + std::to_string(i) + " has no gameplay data");
    // Without this, the song prepared before would stay in place and could still be taken as
    // ready.
    prepared_.reset();
    return false;
  }
  // An existing entry is reused rather than replaced, since PrepareTrack compares the new paths
  // with the ones it holds.
  if (!prepared_) prepared_.emplace();
  prepared_->index = i;
  PrepareTrack(prepared_->beat, tracks->beat);
  PrepareTrack(prepared_->voice, tracks->voice);
  return true;
}

bool AudioGameplayControll::IsAudioGameReady() const {
  if (!prepared_) return true;
  for (const Track* track : {&prepared_->beat, &prepared_->voice}) {
    // A track with no clip, or with a clip that is not streamed, has no decoder to wait for and
    // counts as ready.
    const engine::TrackStream* stream = track->clip ? track->clip->Streamed() : nullptr;
    if (stream != nullptr && !stream->Ready()) return false;
  }
  return true;
}

void AudioGameplayControll::PlayAudioGame(int i) {
  AudioGamePlay* player = Player(Log(), "PlayAudioGame");
  if (player == nullptr) return;
  if (!prepared_ || prepared_->index != i) {
    Log().Warning("PlayAudioGame: song " + std::to_string(i) +
                  " was not prepared while loading; reading it now");
    if (!PrepareAudioGame(i)) return;
  }
  player->ChangeAudioClip(prepared_->beat.clip, prepared_->voice.clip);
  player->PlayAudioGamePlayFromStart();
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

std::optional<double> AudioGameplayControll::SongPosition() const {
  const auto* audio = GetEngine().GetSystem<engine::AudioSystem>();
  if (audio == nullptr || audio->FollowsGameClock() || AudioGamePlay::Ins == nullptr) {
    return std::nullopt;
  }
  return AudioGamePlay::Ins->HeardSongTime();
}

float AudioGameplayControll::OutputLagSeconds() const {
  const auto* audio = GetEngine().GetSystem<engine::AudioSystem>();
  if (audio == nullptr || audio->FollowsGameClock()) return 0.0f;
  // Frames rendered minus frames heard are still on their way out: 48000 rendered and 45600 heard
  // leave 2400, which is 0.05 s at 48000 Hz. A negative difference is raised to 0 below.
  const double held =
      static_cast<double>(audio->Mixer().FramesRendered()) - audio->Device().HeardFrames();
  return static_cast<float>(std::max(0.0, held) / audio->SampleRate());
}

}  // namespace game
