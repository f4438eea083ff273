#pragma once

#include <memory>
#include <vector>

#include "sequence/Sequence.h"
#include "sequence/SequenceFramePool.h"

namespace engine {

class Component;
struct Time;

// Runs the sequences of every component. Owned by the Engine, which resumes them once per frame
// after the updates and stops a component's sequences when its object leaves the scene.
class SequenceScheduler {
 public:
  explicit SequenceScheduler(const Time& time) : time_(time) {}
  SequenceScheduler(const SequenceScheduler&) = delete;
  SequenceScheduler& operator=(const SequenceScheduler&) = delete;
  ~SequenceScheduler();

  // Runs `sequence` at once up to its first wait; returns 0 when it already ended.
  SequenceHandle Start(Component* owner, Sequence sequence);
  void Stop(SequenceHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(SequenceHandle handle) const;
  std::size_t RunningCount() const;

  // Resumes every sequence whose wait is over (one step each).
  void ResumeDue();

  // Where the frames of the components' sequences come from.
  SequenceFramePool& Frames() { return frames_; }

 private:
  struct Entry {
    SequenceHandle id = 0;
    Component* owner = nullptr;
    Sequence::Handle root;
    Sequence::Handle leaf;  // innermost running sequence; its promise holds the wait
    bool stopped = false;
    bool running = false;
  };
  bool Due(const Entry& entry) const;
  // Resumes one entry; afterwards destroys it if it ended or was stopped meanwhile.
  void Resume(std::size_t index);
  void Finish(Entry& entry);
  void Compact();

  const Time& time_;
  // Declared first so that it outlives the frames the destructor ends.
  SequenceFramePool frames_;
  // Entries are heap-held so that a promise's pointer to its entry's leaf slot stays valid;
  // finished ones are kept in `spare_` for the next Start.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::vector<std::unique_ptr<Entry>> spare_;
  SequenceHandle nextId_ = 1;
  int resumeDepth_ = 0;
  bool needsCompact_ = false;
};

}  // namespace engine
