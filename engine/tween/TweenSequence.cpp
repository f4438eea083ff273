/*
 * Turns calls on a sequence handle into changes to the SequenceCore behind it. Each call looks the
 * core up again; if it is gone, nothing is placed and the handle is still returned, so a chain can
 * go on. Tweens pass through Place to TweenRegistry::Nest, which checks whether they may be
 * nested, while intervals and callbacks go straight to the core after a Locked check here.
 */
#include "tween/TweenSequence.h"

#include "core/Logger.h"
#include "tween/SequenceCore.h"
#include "tween/TweenRegistry.h"

namespace engine {

namespace {
SequenceCore* AsSequence(TweenCore* core) {
  // A null core gives null too, so callers need one test for both cases.
  return dynamic_cast<SequenceCore*>(core);
}
}  // namespace

void TweenSequence::Place(double at, const Tween& tween) {
  const auto registry = Registry();
  if (!registry) return;
  SequenceCore* seq = AsSequence(Core());
  TweenCore* child = registry->Find(tween.Id());
  if (seq == nullptr || child == nullptr) {
    registry->Log().Warning("A tween that has ended can't be placed in a sequence");
    return;
  }
  registry->Nest(*seq, *child, at);
}

TweenSequence& TweenSequence::Append(const Tween& tween) {
  // End is read before the tween is added: with an end of 2.0 the tween starts at 2.0.
  if (SequenceCore* seq = AsSequence(Core())) Place(seq->End(), tween);
  return *this;
}

TweenSequence& TweenSequence::Join(const Tween& tween) {
  if (SequenceCore* seq = AsSequence(Core())) Place(seq->LastStart(), tween);
  return *this;
}

TweenSequence& TweenSequence::Insert(float seconds, const Tween& tween) {
  // A negative time becomes 0, the start of the sequence.
  Place(seconds > 0.0f ? seconds : 0.0, tween);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  SequenceCore* seq = AsSequence(Core());
  if (seq != nullptr && !seq->Locked()) seq->AddInterval(seconds);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
  SequenceCore* seq = AsSequence(Core());
  if (seq != nullptr && !seq->Locked()) seq->AddCallback(seq->End(), std::move(callback));
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float seconds, std::function<void()> callback) {
  SequenceCore* seq = AsSequence(Core());
  if (seq == nullptr || seq->Locked()) return *this;
  seq->AddCallback(seconds > 0.0f ? seconds : 0.0, std::move(callback));
  return *this;
}

}  // namespace engine
