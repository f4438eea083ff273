#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "audio/MixerRender.h"
#include "audio/SpscQueue.h"
#include "audio/VoiceChange.h"
#include "audio/VoiceState.h"
#include "audio/VoiceStatusBoard.h"

namespace engine {

class AudioClip;
class TrackStream;

// Sums every playing voice into one interleaved stereo float stream and limits it.
//
// Threading: the game thread changes voices through the commands below; the device thread
// calls Render. They share no lock. Each command updates the game side's own view of the voice
// at once (so a query right after it sees its effect) and queues the voice's new word for the
// render side, which takes every queued command at the start of its next buffer, in order; a
// command that moves several voices (PlayTogether) arrives whole, so they all move on the same
// mix frame. The render side posts where its voices are after every buffer, and queries read
// that once it has caught up with the voice's last command. Render never allocates, frees,
// locks or waits: the game side holds every clip the render side may read and lets it go only
// once the render side has applied the command that stopped it reading (at the next command,
// CollectEnded, or Sync), so a clip's last reference always goes on the game thread.
//
// A full command queue (the device stopped pulling, or has not started) never blocks a command
// and loses none: the voices it changed keep their latest word and are sent together as soon as
// there is room for all of them, at a later command or CollectEnded. TakeNewBacklogs tells the
// caller it happened, to log it.
//
// A streamed clip's frames come from its TrackStream's ring, which its decoder thread fills.
// Every command that moves a streamed voice moves its decoder at once, so decoding starts before
// the render side gets the command: the game side cues the stream itself when the render side
// can't be reading it (its voice is posted as not playing, with every change applied), and
// otherwise announces the move to the decoder and the render side cues it with the command.
//
// A voice is either a source's main voice (clip, loop, mute, volume, position) or a one-shot
// that belongs to a main voice and follows its mute, volume, pause and stop.
class AudioMixer {
 public:
  using VoiceId = std::uint32_t;  // 0 is no voice
  using VoiceState = engine::VoiceState;
  // What Play did.
  enum class PlayResult : std::uint8_t { NoClip, Started, Restarted, Resumed };

  struct Status {
    VoiceState state = VoiceState::Stopped;
    std::int64_t frame = 0;  // position in the clip, in device frames
    // Playing voices: the frame of the mix (as FramesRendered counts them) that carries the
    // clip's frame 0, so that the clip frame in the mix's frame n is n - startFrame.
    std::int64_t startFrame = 0;
  };

  // Main voices and one-shots together.
  static constexpr std::size_t kMaxVoices = 256;
  // Commands the render side has not taken yet; at least kMaxVoices, so that every voice's
  // held-back word fits at once.
  static constexpr std::size_t kQueuedCommands = 512;

  explicit AudioMixer(int sampleRate);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int SampleRate() const { return sampleRate_; }

  // Game thread.
  // 0 when all kMaxVoices are taken.
  VoiceId AddVoice();
  // Frees the voice and its one-shots.
  void RemoveVoice(VoiceId id);
  // A different clip stops the voice and moves it to the start; the same clip changes nothing.
  // False, leaving the voice as it was, when the clip is a stream another voice plays.
  bool SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip);
  void SetLoop(VoiceId id, bool loop);
  void SetMute(VoiceId id, bool mute);
  void SetVolume(VoiceId id, float volume);
  // Paused: resumes (with its one-shots). Playing: back to the start. Stopped: plays on from the
  // current position (the start, unless it was moved since the stop).
  PlayResult Play(VoiceId id);
  // True when the voice was playing (paused) and now is paused (playing).
  bool Pause(VoiceId id);
  bool UnPause(VoiceId id);
  // Back to the start, its one-shots dropped. True when anything was sounding or paused.
  bool Stop(VoiceId id);
  // Clamped to the clip; a position at the clip's end ends the voice on the next buffer (loops
  // wrap to the start).
  void Seek(VoiceId id, std::int64_t frame);
  // Every voice plays from `frame` (clamped to its clip), all starting on the same mix frame
  // whatever they did before (a paused voice's one-shots resume). One result per voice.
  std::vector<PlayResult> PlayTogether(std::span<const VoiceId> ids, std::int64_t frame);
  // Plays `clip` once on top of whatever the voice plays (held until it resumes when the voice
  // is paused); false when the clip is empty or streamed, or no voice is free for it.
  bool PlayOneShot(VoiceId owner, std::shared_ptr<const AudioClip> clip, float volumeScale);
  Status GetStatus(VoiceId id) const;
  // A streamed clip's decoder moves to `frame` now, ahead of a voice playing it from there.
  void Cue(const std::shared_ptr<const AudioClip>& clip, std::int64_t frame);
  // Main voices whose clip ran out since the last call go to `ended`; finished one-shots are
  // freed. Clips the render side is done with are released here, on the caller's thread.
  void CollectEnded(std::vector<VoiceId>& ended);
  void SetMasterVolume(float volume) { render_.SetMasterVolume(volume); }
  // Whether commands are waiting for room in the queue now, and how many times that began
  // since the last call.
  bool Backlogged() const { return !dirty_.empty(); }
  int TakeNewBacklogs();

  // Device thread: the next `frames` frames of the mix, interleaved stereo, each sample within
  // [-1, 1].
  void Render(float* out, int frames) { render_.Render(out, frames); }
  // The next `frames` frames go by unheard: voices move on, end and loop exactly as Render
  // would have them, and nothing is summed (the headless device).
  void Advance(int frames) { render_.Render(nullptr, frames); }
  // Frames rendered so far (any thread). A command takes effect at the count the render side
  // reaches next, or later.
  std::int64_t FramesRendered() const { return render_.FramesRendered(); }

 private:
  // The game side's voice: what the game asked for and where it believes the voice is.
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    Status view;
    VoiceMove pending;  // not yet sent
    float volume = 1.0f;
    std::uint32_t life = 0;
    std::uint32_t endsSeen = 0;
    VoiceId owner = 0;
    bool inUse = false;
    bool loop = false;
    bool mute = false;
    bool dirty = false;  // has a word for the render side that is not queued yet
    // What the render side holds, or will once the queue delivers the last change sent.
    std::shared_ptr<const AudioClip> sent;
    std::uint64_t lastSeq = 0;  // the last change sent
  };
  // A clip the render side may still read until it has applied change `seq`.
  struct Retired {
    std::uint64_t seq;
    std::shared_ptr<const AudioClip> clip;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  VoiceId Allocate();
  // Whether `post` tells where the voice is: the render side has applied every change of the
  // voice, and the voice has no move waiting.
  static bool Current(const Voice& voice, const VoiceStatusBoard::Post& post);
  // Reads the voice's post into `post`; Current.
  bool Posted(const Voice& voice, VoiceId id, VoiceStatusBoard::Post& post) const;
  // The view catches up with the render side's post.
  void Refresh(Voice& voice, VoiceId id);
  // `move` joins the voice's word for the render side.
  void Change(VoiceId id, const VoiceMove& move = {});
  // Every voice with a word is queued in one batch if they all fit; see the class comment.
  void Flush();
  void ReleaseRetired();
  // The voice goes on from its frame with the next buffer rendered.
  void Anchor(Voice& voice) const;
  // The voice's stream (if any) is cued to `frame`, unless it is parked there already: here, when
  // the render side can't be reading it, else by the render side with the command, its decoder
  // told at once. `parks`: the voice does not play on from there. Before the command's Change.
  void CueStream(const Voice& voice, VoiceId id, std::int64_t frame, bool parks);
  // Whether the render side can't touch the stream until it gets a new command: `voice` (which
  // has or is taking it) is not playing there with every change applied, and no voice that let
  // go of it has a change on the way.
  bool ConsumerIdle(const Voice& voice, VoiceId id, const TrackStream& stream);
  // A voice that let go of the stream has a change on the way to the render side.
  bool InFlight(const TrackStream& stream);
  // Cues the stream's consumer here when `idle`, else tells its decoder where to go.
  static void MoveConsumer(TrackStream& stream, std::int64_t frame, bool idle);
  // Frees `owner`'s one-shots; how many there were.
  int DropOneShots(VoiceId owner);
  void SwitchOneShots(VoiceId owner, VoiceState from, VoiceState to);
  bool Switch(VoiceId id, VoiceState from, VoiceState to);
  void Unclaim(Voice& voice);

  const int sampleRate_;
  SpscQueue<VoiceChange> changes_;
  VoiceStatusBoard board_;
  MixerRender render_;
  std::vector<Voice> voices_;
  std::size_t used_ = 0;  // slots past this one have never held a voice
  std::vector<VoiceId> dirty_;
  std::deque<Retired> retired_;
  std::uint64_t seq_ = 0;            // the last change queued
  std::uint64_t endsCollected_ = 0;  // the render side's end count at the last look
  bool backlogged_ = false;
  int backlogs_ = 0;
  int backlogsReported_ = 0;
};

}  // namespace engine
