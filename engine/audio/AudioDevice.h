#pragma once

namespace engine {

class AudioMixer;
class Logger;
struct AudioEvent;

// Where the mix goes. A device pulls frames from the mixer at its own pace (the sound card's,
// or the game clock's for the headless device); source time follows what it pulled.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual int SampleRate() const = 0;
  // Begins pulling from `mixer`, which outlives the device. False, with a logged line, when the
  // device can't run.
  virtual bool Start(AudioMixer& mixer, Logger& log) = 0;
  // Game thread, before every source command and at the end of every frame: the game clock now
  // reads `gameSeconds`. Only a device driven by the game clock does anything here.
  virtual void AdvanceTo(double gameSeconds) { (void)gameSeconds; }
  // Game thread: something a source did (the headless device keeps these for tests).
  virtual void Record(const AudioEvent& event) { (void)event; }
  // Game thread: mix frames (counted as AudioMixer::FramesRendered counts them) that the
  // listener has heard by now, behind the render by what the device still holds.
  virtual double HeardFrames() const = 0;
  // True when the mix moves with the game clock (the headless device): source time then is
  // game time, and there is nothing to follow.
  virtual bool FollowsGameClock() const { return false; }
  // False when nobody listens (the headless runner): clips are then only read for their length,
  // and the mix is never summed, only moved on.
  virtual bool Mixes() const { return true; }
};

}  // namespace engine
