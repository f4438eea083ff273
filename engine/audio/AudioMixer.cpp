/*
 * Keeps the game side's copy of every voice, edits it at once and sends the edits to the render
 * side in batches. A playback command finds its voice, refreshes its view from the status board,
 * updates that view, merges a move into the pending one and calls Flush, which numbers and commits
 * whatever is dirty. The render side answers through the board and the Applied and Ends counters.
 * Sequence numbers tie the two directions together: a post replaces the view only once it has
 * caught up with the voice's last change, and a clip is held until the change that replaced it is
 * applied.
 */
#include "audio/AudioMixer.h"

#include <algorithm>
#include <utility>

#include "audio/AudioClip.h"
#include "audio/TrackStream.h"

namespace engine {

namespace {
TrackStream* StreamOf(const std::shared_ptr<const AudioClip>& clip) {
  return clip ? clip->Streamed() : nullptr;
}

// The state is given twice because only a Switch move tells `from` and `to` apart.
VoiceMove SetTo(VoiceState state, std::int64_t frame = VoiceMove::kStay,
                std::int64_t cue = VoiceMove::kStay) {
  return {VoiceMove::Op::Set, state, state, frame, cue};
}

VoiceMove SwitchFrom(VoiceState from, VoiceState to) {
  return {VoiceMove::Op::Switch, from, to, VoiceMove::kStay, VoiceMove::kStay};
}
}  // namespace

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate),
      changes_(kQueuedCommands),
      board_(kMaxVoices),
      render_(sampleRate, kMaxVoices, changes_, board_),
      voices_(kMaxVoices) {
  // The dirty flag lets a voice be listed once at most, so this capacity is enough and Change does
  // not reallocate.
  dirty_.reserve(kMaxVoices);
}

// An id is the slot's index plus one, which leaves 0 for "no voice". Once a slot is taken again,
// the same id means the new voice.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id == 0 || id > voices_.size() || !voices_[id - 1].inUse) return nullptr;
  return &voices_[id - 1];
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  if (id == 0 || id > voices_.size() || !voices_[id - 1].inUse) return nullptr;
  return &voices_[id - 1];
}

// Takes the lowest free slot, or returns 0 when they are all in use.
AudioMixer::VoiceId AudioMixer::Allocate() {
  for (std::size_t i = 0; i < voices_.size(); ++i) {
    Voice& v = voices_[i];
    if (v.inUse) continue;
    // What the render side holds for the slot stays tracked; the rest starts afresh.
    std::shared_ptr<const AudioClip> sent = std::move(v.sent);
    const std::uint64_t lastSeq = v.lastSeq;
    // A new life makes posts about the slot's previous voice stale, as Current compares the two.
    const std::uint32_t life = v.life + 1;
    // The slot may still be listed in dirty_ from its last voice; clearing the flag would list it
    // twice.
    const bool dirty = v.dirty;
    v = Voice{};
    v.sent = std::move(sent);
    v.lastSeq = lastSeq;
    v.life = life;
    v.dirty = dirty;
    v.inUse = true;
    // A high-water mark that bounds the scans over voices_; freeing a slot does not lower it.
    used_ = std::max(used_, i + 1);
    const auto id = static_cast<VoiceId>(i + 1);
    Change(id);
    return id;
  }
  return 0;
}

// With lastSeq 12, a post that has applied 11 predates the last command and is ignored; one at 12
// or later is taken.
bool AudioMixer::Current(const Voice& voice, const VoiceStatusBoard::Post& post) {
  return voice.pending.Empty() && post.life == voice.life && post.applied >= voice.lastSeq;
}

bool AudioMixer::Posted(const Voice& voice, VoiceId id, VoiceStatusBoard::Post& post) const {
  if (!voice.pending.Empty()) return false;
  post = board_.Read(id - 1);
  return Current(voice, post);
}

// When the post is behind, the view stays as the last command left it, so an older report can't
// undo that command.
void AudioMixer::Refresh(Voice& voice, VoiceId id) {
  VoiceStatusBoard::Post post;
  if (Posted(voice, id, post)) voice.view = {post.state, post.frame, post.startFrame};
}

// Moves made before a flush merge into one. Volume, loop, mute and clip are not part of the move:
// Flush reads them from the voice, so their latest values are sent.
void AudioMixer::Change(VoiceId id, const VoiceMove& move) {
  Voice& v = voices_[id - 1];
  v.pending.Then(move);
  if (!v.dirty) {
    v.dirty = true;
    dirty_.push_back(id);
  }
}

void AudioMixer::Flush() {
  // Done even when nothing is dirty, so that clips are let go without waiting for another command.
  ReleaseRetired();
  if (dirty_.empty()) return;
  // All or nothing: with 5 dirty voices and 3 free places nothing is sent, and the voices stay
  // dirty for the next Flush. Sending a part would break up voices meant to start together.
  if (changes_.Free() < dirty_.size()) {
    // Counts a run of failed flushes as one backlog, until a flush gets through.
    if (!backlogged_) ++backlogs_;
    backlogged_ = true;
    return;
  }
  backlogged_ = false;
  for (const VoiceId id : dirty_) {
    Voice& v = voices_[id - 1];
    VoiceChange change;
    change.seq = ++seq_;
    // The change holds a bare pointer; `sent` and then retired_ keep the clip alive while the
    // render side may use it.
    change.clip = v.clip.get();
    change.move = v.pending;
    change.volume = v.volume;
    change.slot = id - 1;
    change.life = v.life;
    change.owner = v.owner;
    change.inUse = v.inUse;
    change.loop = v.loop;
    change.mute = v.mute;
    if (v.sent != v.clip) {
      if (v.sent) retired_.push_back({change.seq, std::move(v.sent)});
      v.sent = v.clip;
    }
    v.pending = {};
    v.dirty = false;
    v.lastSeq = change.seq;
    changes_.Stage(change);
  }
  changes_.Commit();
  dirty_.clear();
}

// Looking at the front is enough because retired_ is in rising order: Flush adds each new number
// and CollectEnded the latest one given out.
void AudioMixer::ReleaseRetired() {
  const std::uint64_t applied = render_.Applied();
  while (!retired_.empty() && retired_.front().seq <= applied) retired_.pop_front();
}

int AudioMixer::TakeNewBacklogs() {
  const int fresh = backlogs_ - backlogsReported_;
  backlogsReported_ = backlogs_;
  return fresh;
}

// Sets the mix frame at which the clip's frame 0 would have fallen. With 48000 frames rendered and
// the voice at 12000, that is 36000; when 60000 are rendered, the difference gives 24000.
void AudioMixer::Anchor(Voice& voice) const {
  voice.view.startFrame = FramesRendered() - voice.view.frame;
}

// True while a change that takes this stream away from a voice is sent but not yet applied, so the
// render side may still be reading it.
bool AudioMixer::InFlight(const TrackStream& stream) {
  ReleaseRetired();
  return std::any_of(retired_.begin(), retired_.end(),
                     [&](const Retired& r) { return StreamOf(r.clip) == &stream; });
}

// Whether the game side may move the stream's reader itself. Unsent moves don't matter, since the
// render side hasn't seen them; what counts is that it has applied the last change sent and is not
// playing.
bool AudioMixer::ConsumerIdle(const Voice& voice, VoiceId id, const TrackStream& stream) {
  if (InFlight(stream)) return false;
  if (StreamOf(voice.sent) != &stream) return true;  // the render side has another clip here
  const VoiceStatusBoard::Post post = board_.Read(id - 1);
  return post.life == voice.life && post.applied >= voice.lastSeq &&
         post.state != VoiceState::Playing;
}

// A busy reader is only told where it will go; the cue frame in the voice's move then has the
// render side take it there.
void AudioMixer::MoveConsumer(TrackStream& stream, std::int64_t frame, bool idle) {
  if (!idle) {
    stream.Announce(frame);
  } else if (stream.Cue(frame)) {
    stream.Wake();
  }
}

// `parkedAt` is the frame where a resting reader stands, which saves a second cue. SetClip parks a
// stream at 0, so a Play from 0 finds it there and only marks it as moving.
void AudioMixer::CueStream(const Voice& voice, VoiceId id, std::int64_t frame, bool parks) {
  TrackStream* stream = voice.owner == 0 ? StreamOf(voice.clip) : nullptr;
  if (stream == nullptr) return;
  if (stream->parkedAt != frame) MoveConsumer(*stream, frame, ConsumerIdle(voice, id, *stream));
  stream->parkedAt = parks ? frame : TrackStream::kMoving;
}

void AudioMixer::Unclaim(Voice& voice) {
  if (TrackStream* stream = StreamOf(voice.clip)) {
    stream->claimed = false;
    stream->SetLooping(false);
  }
}

AudioMixer::VoiceId AudioMixer::AddVoice() {
  const VoiceId id = Allocate();
  Flush();
  return id;
}

// `owner` must not be 0, the value main voices carry. The slots are free at once, but the caller
// has to flush.
int AudioMixer::DropOneShots(VoiceId owner) {
  int dropped = 0;
  for (std::size_t i = 0; i < used_; ++i) {
    Voice& v = voices_[i];
    if (!v.inUse || v.owner != owner) continue;
    v.inUse = false;
    v.clip = nullptr;
    Change(static_cast<VoiceId>(i + 1));
    ++dropped;
  }
  return dropped;
}

void AudioMixer::SwitchOneShots(VoiceId owner, VoiceState from, VoiceState to) {
  for (std::size_t i = 0; i < used_; ++i) {
    Voice& v = voices_[i];
    if (!v.inUse || v.owner != owner || v.view.state != from) continue;
    v.view.state = to;
    Change(static_cast<VoiceId>(i + 1), SwitchFrom(from, to));
  }
}

void AudioMixer::RemoveVoice(VoiceId id) {
  Voice* v = Find(id);
  if (v == nullptr || v->owner != 0) return;
  // One-shots go before their owner's slot is freed; otherwise a later voice with the same id
  // would own them.
  DropOneShots(id);
  Unclaim(*v);
  v->inUse = false;
  v->clip = nullptr;
  Change(id);
  Flush();
}

bool AudioMixer::SetClip(VoiceId id, std::shared_ptr<const AudioClip> clip) {
  Voice* v = Find(id);
  if (v == nullptr) return false;
  // Setting the clip it already has neither stops nor rewinds the voice.
  if (v->clip == clip) return true;
  TrackStream* stream = StreamOf(clip);
  // Refused before anything is changed, so the voice keeps its old clip and state.
  if (stream != nullptr && stream->claimed) return false;  // a stream has one reader
  Unclaim(*v);
  v->clip = std::move(clip);
  v->view.state = VoiceState::Stopped;
  v->view.frame = 0;
  if (stream != nullptr) {
    stream->claimed = true;
    stream->SetLooping(v->loop);
    // Comes after the clip is stored, because CueStream takes the stream from the voice.
    CueStream(*v, id, 0, true);
  }
  Change(id, SetTo(VoiceState::Stopped, 0, stream != nullptr ? 0 : VoiceMove::kStay));
  Flush();
  return true;
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
  Voice* v = Find(id);
  if (v == nullptr) return;
  v->loop = loop;
  if (v->owner == 0) {
    if (TrackStream* stream = StreamOf(v->clip)) stream->SetLooping(loop);
  }
  Change(id);
  Flush();
}

void AudioMixer::SetMute(VoiceId id, bool mute) {
  Voice* v = Find(id);
  if (v == nullptr) return;
  v->mute = mute;
  Change(id);
  Flush();
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  Voice* v = Find(id);
  if (v == nullptr) return;
  v->volume = volume;
  Change(id);
  Flush();
}

AudioMixer::PlayResult AudioMixer::Play(VoiceId id) {
  Voice* v = Find(id);
  if (v == nullptr || !v->clip) return PlayResult::NoClip;
  // A sound that has just run out must count as stopped here, or the result would be Restarted
  // instead of Started.
  Refresh(*v, id);
  PlayResult result = PlayResult::Started;
  switch (v->view.state) {
    // No cue: the stream's reader is still where the pause left it.
    case VoiceState::Paused:
      SwitchOneShots(id, VoiceState::Paused, VoiceState::Playing);
      Change(id, SwitchFrom(VoiceState::Paused, VoiceState::Playing));
      result = PlayResult::Resumed;
      break;
    case VoiceState::Playing:
      v->view.frame = 0;
      CueStream(*v, id, 0, false);
      Change(id, SetTo(VoiceState::Playing, 0, 0));
      result = PlayResult::Restarted;
      break;
    case VoiceState::Stopped:
      // Starts at the view's frame, so a Seek made while stopped holds: after a seek to 24000 the
      // reader is already parked there and is not cued again.
      CueStream(*v, id, v->view.frame, false);
      Change(id, SetTo(VoiceState::Playing, VoiceMove::kStay, v->view.frame));
      break;
  }
  v->view.state = VoiceState::Playing;
  Anchor(*v);
  Flush();
  return result;
}

bool AudioMixer::Switch(VoiceId id, VoiceState from, VoiceState to) {
  Voice* v = Find(id);
  if (v == nullptr) return false;
  Refresh(*v, id);
  if (v->view.state != from) return false;
  v->view.state = to;
  SwitchOneShots(id, from, to);
  Change(id, SwitchFrom(from, to));
  // Frames rendered during the pause must not count. A voice that started at 5000 and paused at
  // its frame 1000 gets a start of 8000 when it resumes at 9000.
  if (to == VoiceState::Playing) Anchor(*v);
  Flush();
  return true;
}

bool AudioMixer::Pause(VoiceId id) {
  return Switch(id, VoiceState::Playing, VoiceState::Paused);
}
bool AudioMixer::UnPause(VoiceId id) {
  return Switch(id, VoiceState::Paused, VoiceState::Playing);
}

bool AudioMixer::Stop(VoiceId id) {
  Voice* v = Find(id);
  if (v == nullptr) return false;
  Refresh(*v, id);
  const int dropped = DropOneShots(id);
  // Worked out before the state is overwritten. One-shots count too, so a stopped voice with one
  // still in use gives true.
  const bool wasSounding = v->view.state != VoiceState::Stopped || dropped > 0;
  v->view.state = VoiceState::Stopped;
  v->view.frame = 0;
  CueStream(*v, id, 0, true);
  Change(id, SetTo(VoiceState::Stopped, 0, 0));
  Flush();
  return wasSounding;
}

void AudioMixer::Seek(VoiceId id, std::int64_t frame) {
  Voice* v = Find(id);
  if (v == nullptr || !v->clip) return;
  Refresh(*v, id);
  // The clip's length itself is allowed, which puts the voice at its very end.
  v->view.frame = std::clamp<std::int64_t>(frame, 0, v->clip->Frames());
  CueStream(*v, id, v->view.frame, v->view.state != VoiceState::Playing);
  // With Keep the voice goes on playing, paused or stopped as it was; the two states only fill the
  // fields.
  Change(id, {VoiceMove::Op::Keep, VoiceState::Stopped, VoiceState::Stopped, v->view.frame,
              v->view.frame});
  Anchor(*v);
  Flush();
}

// Gives one result per id, in the same order; a voice without a clip is reported and does not hold
// back the others.
std::vector<AudioMixer::PlayResult> AudioMixer::PlayTogether(std::span<const VoiceId> ids,
                                                             std::int64_t frame) {
  std::vector<PlayResult> results;
  results.reserve(ids.size());
  for (const VoiceId id : ids) {
    Voice* v = Find(id);
    if (v == nullptr || !v->clip) {
      results.push_back(PlayResult::NoClip);
      continue;
    }
    Refresh(*v, id);
    const VoiceState was = v->view.state;
    if (was == VoiceState::Paused) SwitchOneShots(id, VoiceState::Paused, VoiceState::Playing);
    v->view.state = VoiceState::Playing;
    v->view.frame = std::clamp<std::int64_t>(frame, 0, v->clip->Frames());
    CueStream(*v, id, v->view.frame, false);
    // Paused voices are set rather than switched, since they too must move to the common frame.
    Change(id, SetTo(VoiceState::Playing, v->view.frame, v->view.frame));
    Anchor(*v);
    results.push_back(was == VoiceState::Paused    ? PlayResult::Resumed
                      : was == VoiceState::Playing ? PlayResult::Restarted
                                                   : PlayResult::Started);
  }
  Flush();  // one batch: the render side starts them all in the same buffer
  return results;
}

bool AudioMixer::PlayOneShot(VoiceId owner, std::shared_ptr<const AudioClip> clip,
                             float volumeScale) {
  // One-shots are decoded sounds: a stream has one reader, its main voice.
  if (!clip || clip->IsEmpty() || clip->Streamed() != nullptr) return false;
  Voice* main = Find(owner);
  // A one-shot can't own another, which keeps the scans by owner one level deep.
  if (main == nullptr || main->owner != 0) return false;
  Refresh(*main, owner);
  // A one-shot on a paused source waits for it to resume, like the ones already playing.
  const VoiceState state =
      main->view.state == VoiceState::Paused ? VoiceState::Paused : VoiceState::Playing;
  const VoiceId id = Allocate();
  if (id == 0) return false;
  Voice& shot = voices_[id - 1];
  shot.clip = std::move(clip);
  shot.owner = owner;
  shot.volume = volumeScale;
  shot.view.state = state;
  Change(id, SetTo(state, 0));
  Flush();
  return true;
}

// Being const, it can't refresh the view, so it answers from a current post or else from the view.
// An unknown id gives a default Status.
AudioMixer::Status AudioMixer::GetStatus(VoiceId id) const {
  const Voice* v = Find(id);
  if (v == nullptr) return {};
  VoiceStatusBoard::Post post;
  if (Posted(*v, id, post)) return {post.state, post.frame, post.startFrame};
  return v->view;
}

void AudioMixer::Cue(const std::shared_ptr<const AudioClip>& clip, std::int64_t frame) {
  TrackStream* stream = StreamOf(clip);
  if (stream == nullptr) return;
  for (std::size_t i = 0; i < used_; ++i) {
    Voice& v = voices_[i];
    if (!v.inUse || v.owner != 0 || v.clip != clip) continue;
    const auto id = static_cast<VoiceId>(i + 1);
    Refresh(v, id);
    if (stream->parkedAt == frame) return;  // it will be there
    CueStream(v, id, frame, v.view.state != VoiceState::Playing);
    // Moves only the stream's reader. A voice stopped at 0 and cued to 48000 still starts from 0,
    // and Play then cues it back.
    Change(id, {VoiceMove::Op::Keep, VoiceState::Stopped, VoiceState::Stopped, VoiceMove::kStay,
                frame});
    Flush();
    return;
  }
  // No voice has it: cued here unless a voice that let go of it has a change on the way; the
  // next voice that takes it then cues it and takes what was decoded meanwhile.
  if (stream->parkedAt != frame) MoveConsumer(*stream, frame, !InFlight(*stream));
  stream->parkedAt = frame;
}

void AudioMixer::CollectEnded(std::vector<VoiceId>& ended) {
  // Also retries a batch that an earlier flush had no room for.
  Flush();
  // Read before the posts, so an end posted meanwhile is looked for next time.
  const std::uint64_t ends = render_.Ends();
  if (ends == endsCollected_) {
    ReleaseRetired();
    return;
  }
  endsCollected_ = ends;
  for (std::size_t i = 0; i < used_; ++i) {
    Voice& v = voices_[i];
    if (!v.inUse) continue;
    const VoiceStatusBoard::Post post = board_.Read(i);
    // Skips posts about the slot's previous voice and ends already handled.
    if (post.life != v.life || post.ends == v.endsSeen) continue;
    v.endsSeen = post.ends;
    const auto id = static_cast<VoiceId>(i + 1);
    if (v.owner != 0) {
      // The render side let go of it when it ended; what may still be queued for it is ignored
      // there, so its clip goes once everything sent so far is applied.
      v.inUse = false;
      v.clip = nullptr;
      if (v.sent) retired_.push_back({seq_, std::move(v.sent)});
      v.sent = nullptr;
      continue;
    }
    ended.push_back(id);
    // The end is still reported, but a newer command, such as a Play sent meanwhile, keeps its
    // view.
    if (!Current(v, post)) continue;
    v.view = {post.state, post.frame, post.startFrame};
    // The render side cued its stream back to the start when it ran out.
    TrackStream* stream = StreamOf(v.clip);
    if (stream != nullptr && post.state == VoiceState::Stopped) stream->parkedAt = 0;
  }
  ReleaseRetired();
}

}  // namespace engine
