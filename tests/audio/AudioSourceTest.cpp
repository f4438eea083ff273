// Sources on the headless device: timing follows the game clock, the play contract, loops,
// mute, one-shots, and what deactivation and destruction do.
#include <gtest/gtest.h>

#include "AudioFixture.h"

using engine::AudioEventKind;
using Kinds = std::vector<std::string>;

namespace {
// In seconds. At 48 kHz this is just under five sample frames, so a source that is off by even one
// 10 ms frame (480 samples) fails.
constexpr float kTol = 1e-4f;
}  // namespace

// Each test gets its own engine, device and journal from the fixture, so journal indexes and
// counts start from nothing.
class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, TimeFollowsTheGameClockThroughPauseResumeAndStop) {
  auto& src = Source("beat");
  src.SetClip(Constant("song", 10.0f, 0.1f));
  src.Play();
  Run(1.0f);
  EXPECT_TRUE(src.IsPlaying());
  EXPECT_NEAR(src.Time(), 1.0f, kTol);

  src.Pause();
  Run(0.5f);
  EXPECT_TRUE(src.IsPaused());
  EXPECT_NEAR(src.Time(), 1.0f, kTol);

  src.Play();  // resumes where it was paused
  Run(0.5f);
  EXPECT_NEAR(src.Time(), 1.5f, kTol);

  src.Stop();
  Run(0.5f);
  EXPECT_FALSE(src.IsPlaying());
  EXPECT_FLOAT_EQ(src.Time(), 0.0f);
  // The second Play is journaled as "resume" because it found the source paused. Running the clock
  // between commands adds no entries of its own.
  EXPECT_EQ(JournalKinds(), (Kinds{"play", "pause", "resume", "stop"}));
  const auto& j = device->Journal();
  EXPECT_NEAR(j[1].time, 1.0, 1e-6);
  EXPECT_NEAR(j[2].time, 1.5, 1e-6);
  EXPECT_EQ(j[3].clip, "song");
  EXPECT_EQ(j[3].source, "beat");
  // The stop entry keeps the position the sound had reached (1.0 s before the pause plus 0.5 s
  // after it), although Time() already reads 0 by then.
  EXPECT_NEAR(j[3].position, 1.5f, kTol);
}

TEST_F(AudioSourceTest, TimeScaleSlowsSourcesAndACommandInATickLandsAtThatTick) {
  auto& src = Source("beat");
  src.SetClip(Constant("song", 10.0f, 0.1f));
  engine.SetTimeScale(0.5f);
  src.Play();
  Run(1.0f);
  EXPECT_NEAR(src.Time(), 0.5f, kTol);

  // A frame of 0.05 s runs two ticks of 0.02 s; a pause in the second tick stops at its time.
  engine.SetTimeScale(1.0f);
  // Issues the pause from inside a tick, so the test can tell a pause placed at the tick's own
  // time from one placed at the start or end of the frame.
  struct PauseOnSecondTick : engine::Component {
    engine::AudioSource* target = nullptr;
    int ticks = 0;
    void FixedUpdate() override {
      if (++ticks == 2) target->Pause();
    }
  };
  auto& pauser = engine.CreateObject("pauser").AddComponent<PauseOnSecondTick>();
  pauser.target = &src;
  engine.Step(0.0f);  // its Start
  const double before = engine.GetTime().timeExact;
  // Worked out from the tick count so that the check doesn't assume how many ticks have already
  // run. With 25 ticks done at 0.5 s, the second tick from here is at 27 * 0.02 = 0.54 s, and the
  // source must stop there and not at the frame's end, 0.55 s.
  const double tick2 = (engine.GetTime().tickCount + 2) * 0.02;
  engine.Step(0.05f);
  EXPECT_TRUE(src.IsPaused());
  EXPECT_NEAR(src.Time(), 0.5f + static_cast<float>(tick2 - before), kTol);
}

// What Play does in each state, and where the source is afterwards.
TEST_F(AudioSourceTest, PlayRestartsResumesOrStartsFromTheSetTime) {
  // Each case starts from a source that has played for 2 s. `prepare` then brings it into the
  // state in which Play is called, so an empty one means "still playing".
  struct Case {
    const char* name;
    void (*prepare)(engine::AudioSource&);
    float expected;  // time right after Play
    const char* event;
  };
  const Case cases[] = {
      {"playing restarts", [](engine::AudioSource&) {}, 0.0f, "play"},
      {"paused resumes", [](engine::AudioSource& s) { s.Pause(); }, 2.0f, "resume"},
      {"stopped starts at 0", [](engine::AudioSource& s) { s.Stop(); }, 0.0f, "play"},
      {"stopped starts at the set time",
       [](engine::AudioSource& s) {
         s.Stop();
         s.SetTime(3.25f);
       },
       3.25f, "play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& src = Source(c.name);
    src.SetClip(Constant("song", 10.0f, 0.1f));
    src.Play();
    Run(2.0f);
    c.prepare(src);
    // Drops the entries of the setup, so the last one can only come from the Play under test.
    device->ClearJournal();
    src.Play();
    EXPECT_TRUE(src.IsPlaying());
    EXPECT_NEAR(src.Time(), c.expected, kTol);
    ASSERT_FALSE(device->Journal().empty());
    EXPECT_EQ(engine::ToString(device->Journal().back().kind), std::string(c.event));
    // The cases share one engine, so a source left playing would go on sounding through the next
    // ones.
    src.Stop();
  }
}

TEST_F(AudioSourceTest, UnPauseResumesOnlyAPausedSource) {
  auto& src = Source("beat");
  src.SetClip(Constant("song", 10.0f, 0.1f));
  src.UnPause();
  EXPECT_FALSE(src.IsPlaying());
  src.Play();
  Run(1.0f);
  src.UnPause();  // playing: nothing changes
  EXPECT_NEAR(src.Time(), 1.0f, kTol);
  src.Pause();
  // No time passes between the two calls, so the position stays at 1.0 s and the next second must
  // bring it to exactly 2.0 s.
  src.UnPause();
  Run(1.0f);
  EXPECT_NEAR(src.Time(), 2.0f, kTol);
}

TEST_F(AudioSourceTest, SetTimeIsClampedToTheClipAndIgnoredWithoutOne) {
  auto& src = Source("beat");
  src.SetTime(1.0f);
  EXPECT_FLOAT_EQ(src.Time(), 0.0f);
  src.SetClip(Constant("song", 2.0f, 0.1f));
  src.SetTime(-1.0f);
  EXPECT_FLOAT_EQ(src.Time(), 0.0f);
  src.SetTime(1.5f);
  EXPECT_NEAR(src.Time(), 1.5f, kTol);
  src.Play();
  Run(0.2f);
  // Seeking doesn't stop a playing source: it goes on from the new position and reads 0.1 s after
  // the next run.
  src.SetTime(0.0f);  // how a match puts both tracks back to the start
  Run(0.1f);
  EXPECT_NEAR(src.Time(), 0.1f, kTol);
  src.SetTime(99.0f);  // past the end: the clip runs out on the next buffer
  Run(0.02f);
  EXPECT_FALSE(src.IsPlaying());
}

TEST_F(AudioSourceTest, ANonLoopingClipEndsAtZeroAndALoopWraps) {
  auto& once = Source("once");
  auto& looped = Source("looped");
  const auto clip = Constant("jingle", 1.0f, 0.1f);
  once.SetClip(clip);
  looped.SetClip(clip);
  looped.SetLoop(true);
  once.Play();
  looped.Play();
  Run(1.4f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_FLOAT_EQ(once.Time(), 0.0f);
  EXPECT_TRUE(looped.IsPlaying());
  EXPECT_NEAR(looped.Time(), 0.4f, kTol);
  // 3.4 s in all, three whole passes of the 1 s clip and 0.4 s of the fourth. The wraps are not
  // journaled as ends, which is why one End is expected below.
  Run(2.0f);
  EXPECT_NEAR(looped.Time(), 0.4f, kTol);

  int ends = 0;
  for (const auto& e : device->Journal()) {
    if (e.kind == AudioEventKind::End) {
      ++ends;
      EXPECT_EQ(e.source, "once");
      EXPECT_NEAR(e.time, 1.0, 0.021);  // reported within the frame it ran out in
    }
  }
  EXPECT_EQ(ends, 1);
}

TEST_F(AudioSourceTest, MuteSilencesButKeepsTimeAndIsJournaled) {
  // Capturing starts before the first frame is run, so an index into the samples is also a time
  // from the start of the test.
  device->StartCapture();
  auto& src = Source("voice");
  src.SetClip(Constant("lyrics", 5.0f, 0.5f));
  src.Play();
  Run(1.0f);
  src.SetMute(true);
  src.SetMute(true);  // no change, no entry
  Run(1.0f);
  EXPECT_NEAR(src.Time(), 2.0f, kTol);
  src.SetMute(false);
  Run(1.0f);

  const auto& out = device->Captured();
  ASSERT_EQ(out.size(), static_cast<std::size_t>(3 * kRate * 2));
  // Samples are interleaved stereo, so frame * 2 is the left channel. Each check reads the middle
  // of its second, well away from the mute changes.
  EXPECT_FLOAT_EQ(out[kRate / 2 * 2], 0.5f);
  EXPECT_FLOAT_EQ(out[(kRate + kRate / 2) * 2], 0.0f);
  EXPECT_FLOAT_EQ(out[(2 * kRate + kRate / 2) * 2], 0.5f);
  EXPECT_EQ(JournalKinds(), (Kinds{"play", "mute", "unmute"}));
  EXPECT_NEAR(device->Journal()[1].time, 1.0, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheClipAndFollowTheSource) {
  device->StartCapture();
  auto& src = Source("ui");
  src.SetClip(Constant("music", 5.0f, 0.1f));
  src.Play();
  const auto click = Constant("click", 1.0f, 0.2f);
  src.PlayOneShot(click);
  Run(0.5f);
  // At half volume this shot adds 0.2 * 0.5 = 0.1. It plays from 0.5 s to 1.0 s, is held by the
  // pause until 1.5 s, and ends at 2.0 s.
  src.PlayOneShot(click, 0.5f);
  Run(0.25f);
  EXPECT_NEAR(src.Time(), 0.75f, kTol);  // one-shots leave the clip's time alone
  // Applies to sounds already playing as well: clip and both shots are halved from 0.75 s on.
  src.SetVolume(0.5f);
  Run(0.25f);
  src.Pause();  // pauses the one-shots too
  Run(0.5f);
  src.UnPause();
  Run(0.75f);

  // Kept as a reference because the out.back() checks at the end must see samples rendered after
  // this line.
  const auto& out = device->Captured();
  auto at = [&](float seconds) { return out[static_cast<std::size_t>(seconds * kRate) * 2]; };
  EXPECT_FLOAT_EQ(at(0.25f), 0.1f + 0.2f);
  EXPECT_FLOAT_EQ(at(0.6f), 0.1f + 0.2f + 0.1f);
  EXPECT_FLOAT_EQ(at(0.9f), 0.5f * (0.1f + 0.2f + 0.1f));
  EXPECT_FLOAT_EQ(at(1.2f), 0.0f);                  // paused
  EXPECT_FLOAT_EQ(at(1.6f), 0.5f * (0.1f + 0.1f));  // first shot over, second still on
  EXPECT_FLOAT_EQ(at(2.2f), 0.5f * 0.1f);           // both shots over

  src.Pause();
  src.PlayOneShot(click);  // waits for the source to resume
  Run(0.1f);
  EXPECT_FLOAT_EQ(out.back(), 0.0f);
  src.Stop();  // drops one-shots too
  Run(0.1f);
  EXPECT_FLOAT_EQ(out.back(), 0.0f);
}

TEST_F(AudioSourceTest, WithEveryMixerVoiceTakenSoundsAreSkippedAndSaidOnceAndCanPlayAgain) {
  const auto tone = Constant("tone", 1.0f, 0.1f);
  std::vector<engine::AudioSource*> sources;
  // None of these sources plays: having them set up is enough to take every voice, which leaves
  // none for "late".
  for (std::size_t i = 0; i < engine::AudioMixer::kMaxVoices; ++i) {
    sources.push_back(&Source("source " + std::to_string(i)));
    sources.back()->SetClip(tone);
  }
  auto& late = Source("late");
  late.SetClip(tone);
  late.Play();
  late.Play();
  EXPECT_FALSE(late.IsPlaying());
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error,
                                                 "\"late\" stays silent: all 256 mixer voices"),
            1);
  // This source has a voice for its clip, but a one-shot needs another one. Only the shot is
  // skipped, with a warning where "late" got an error.
  sources[0]->Play();
  sources[0]->PlayOneShot(tone);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning,
                                                 "skips \"tone\": every mixer voice is taken"),
            1);

  engine.Destroy(sources[1]->GetGameObject());
  // The destroyed source's voice is tried again only after a frame has run. The earlier refusals
  // must not keep "late" from playing now.
  engine.StepFrames(1);
  late.Play();
  EXPECT_TRUE(late.IsPlaying());
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingStopsTheSoundForGood) {
  device->StartCapture();
  auto& a = Source("a");
  auto& b = Source("b");
  a.SetClip(Constant("x", 5.0f, 0.1f));
  b.SetClip(Constant("y", 5.0f, 0.2f));
  a.Play();
  b.Play();
  b.PlayOneShot(Constant("shot", 5.0f, 0.3f));
  Run(0.5f);
  // All the clips last 5 s, so the silence at 1.5 s can't come from a sound running out.
  // Reactivating "a" must not bring its sound back.
  a.GetGameObject().SetActive(false);
  engine.Destroy(b.GetGameObject());
  Run(0.5f);
  a.GetGameObject().SetActive(true);
  Run(0.5f);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FLOAT_EQ(device->Captured().back(), 0.0f);
  // One stop for each source; the one-shot cut off with "b" gets no entry of its own.
  EXPECT_EQ(JournalKinds(), (Kinds{"play", "play", "oneshot", "stop", "stop"}));
}

TEST_F(AudioSourceTest, PlayIsRefusedOnAnInactiveSourceOrWithoutAClip) {
  auto& parent = engine.CreateObject("panel");
  parent.SetActive(false);
  // The source's own object is never deactivated; the inactive parent alone makes it refuse.
  auto& src = engine.CreateObject("music", &parent).AddComponent<engine::AudioSource>();
  src.SetClip(Constant("menu", 1.0f, 0.1f));
  src.Play();
  src.PlayOneShot(Constant("click", 1.0f, 0.1f));
  EXPECT_FALSE(src.IsPlaying());
  auto& empty = Source("empty");
  empty.Play();
  empty.PlayOneShot(nullptr);
  EXPECT_TRUE(device->Journal().empty());
  // One warning for Play and one for PlayOneShot, and the same again for the source without a
  // clip.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "\"music\""), 2);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "\"empty\""), 2);
}

TEST_F(AudioSourceTest, ANewClipStopsTheSourceAndTheSameClipChangesNothing) {
  auto& src = Source("music");
  const auto menu = Constant("menu", 5.0f, 0.1f);
  src.SetClip(menu);
  src.SetLoop(true);
  src.Play();
  Run(1.0f);
  src.SetClip(menu);
  EXPECT_TRUE(src.IsPlaying());
  src.SetClip(Constant("gameover", 5.0f, 0.1f));
  EXPECT_FALSE(src.IsPlaying());
  EXPECT_FLOAT_EQ(src.Time(), 0.0f);
  EXPECT_TRUE(src.Loop());
  EXPECT_EQ(device->Journal().back().kind, AudioEventKind::Stop);
  // The stop names the clip that was sounding, so the source has to stop before the new clip takes
  // its place.
  EXPECT_EQ(device->Journal().back().clip, "menu");
}

TEST(AudioSourceWithoutSystem, StaysSilentAndWarnsOnce) {
  // A bare engine in place of the fixture's, since the fixture adds an audio system.
  engine::Engine engine;
  engine.Log().SetEcho(false);
  engine.Log().StartCapture();
  auto& src = engine.CreateObject("music").AddComponent<engine::AudioSource>();
  src.SetClip(engine::AudioClip::Empty("menu", 48000));
  src.Play();
  src.SetMute(true);
  engine.StepFrames(3);
  EXPECT_FALSE(src.IsPlaying());
  // The mute setting is held by the source itself, so it can be read back with no system to apply
  // it.
  EXPECT_TRUE(src.Mute());
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "no audio system"), 1);
}
