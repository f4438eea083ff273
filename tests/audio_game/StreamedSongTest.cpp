// A match song on a sound card, its tracks streamed from their files: both start together on
// one sample of the mix, a restart after a pause part way plays both from the top without a gap,
// and the end is the files' last samples and then silence. The card here pulls a buffer at every
// chance the game gives it, between any two source commands, the worst a real card can do.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "assets/AssetDatabase.h"
#include "audio/AudioClip.h"
#include "audio/AudioDevice.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioGameplayControll.h"
#include "audio/AudioMixer.h"
#include "audio/AudioSource.h"
#include "audio/AudioSystem.h"
#include "audio/TrackStream.h"
#include "core/Engine.h"
#include "core/GameObject.h"

namespace {

constexpr int kRate = 48000;
constexpr int kBuffer = 512;
constexpr std::int64_t kFrames = kRate;  // one second: the whole track fits in the ring

float Beat(std::int64_t f) {
  return 0.3f * static_cast<float>(f) / kFrames;
}
float Voice(std::int64_t f) {
  return 0.2f - 0.15f * static_cast<float>(f) / kFrames;
}

class EagerCard : public engine::AudioDevice {
 public:
  int SampleRate() const override { return kRate; }
  bool Start(engine::AudioMixer& mixer, engine::Logger&) override {
    mixer_ = &mixer;
    return true;
  }
  void AdvanceTo(double) override {
    std::vector<float> buffer(kBuffer * 2);
    mixer_->Render(buffer.data(), kBuffer);
    mix.insert(mix.end(), buffer.begin(), buffer.end());
  }
  double HeardFrames() const override { return static_cast<double>(mixer_->FramesRendered()); }

  std::vector<float> mix;  // left, right from the first pull

 private:
  engine::AudioMixer* mixer_ = nullptr;
};

void WriteTrack(const std::filesystem::path& file, float (*value)(std::int64_t)) {
  std::vector<float> mono(kFrames);
  for (std::int64_t f = 0; f < kFrames; ++f) mono[static_cast<std::size_t>(f)] = value(f);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  ASSERT_NE(out, nullptr);
  sf_writef_float(out, mono.data(), kFrames);
  sf_close(out);
}

class StreamedSongTest : public testing::Test {
 protected:
  StreamedSongTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    auto device = std::make_unique<EagerCard>();
    card = device.get();
    audio = &engine.AddSystem<engine::AudioSystem>(engine, std::move(device));
    std::filesystem::create_directories(content / "songs");
    WriteTrack(content / "songs/beat.wav", Beat);
    WriteTrack(content / "songs/voice.wav", Voice);
    engine.AddSystem<engine::AssetDatabase>(engine.Log(), content);
    engine::GameObject& root = engine.CreateObject("AudioGamePlay");
    player = &root.AddComponent<game::AudioGamePlay>();
    player->audioBeast = &root.CreateChild("Beat").AddComponent<engine::AudioSource>();
    player->audioLyrics = &root.CreateChild("Voice").AddComponent<engine::AudioSource>();
    control = &engine.CreateObject("Control").AddComponent<game::AudioGameplayControll>();
    control->loadSongTracks = [](int) {
      return std::optional<game::SongTracks>({"songs/beat.wav", "songs/voice.wav"});
    };
  }
  ~StreamedSongTest() override { std::filesystem::remove_all(content); }

  // The loading steps: prepare, wait until ready, and give the decoders time to fill the ring.
  void Load() {
    ASSERT_TRUE(control->PrepareAudioGame(0));
    for (int i = 0; i < 5000 && !control->IsAudioGameReady(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(control->IsAudioGameReady());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  // Starts the song and plays a few frames; the mix frame the sound starts on.
  std::int64_t Start() {
    const std::size_t before = card->mix.size();
    control->PlayAudioGame(0);
    engine.StepFrames(20);
    for (std::size_t at = before; at < card->mix.size(); at += 2) {
      if (card->mix[at] != 0.0f) return static_cast<std::int64_t>(at / 2);
    }
    ADD_FAILURE() << "the song did not sound";
    return 0;
  }

  // The mix from `startFrame` is both files together from their first sample.
  void ExpectBothFromTheTop(std::int64_t startFrame, std::int64_t frames) const {
    for (std::int64_t k = 0; k < frames; ++k) {
      const std::size_t at = static_cast<std::size_t>(startFrame + k) * 2;
      ASSERT_LT(at, card->mix.size());
      ASSERT_FLOAT_EQ(card->mix[at], Beat(k) + Voice(k)) << "track frame " << k;
    }
  }

  int Underruns() const {
    return player->audioBeast->Clip()->Streamed()->Underruns() +
           player->audioLyrics->Clip()->Streamed()->Underruns();
  }

  engine::Engine engine;
  EagerCard* card = nullptr;
  engine::AudioSystem* audio = nullptr;
  std::filesystem::path content =
      std::filesystem::temp_directory_path() / ("singback-streamed-" + std::to_string(::getpid()));
  game::AudioGamePlay* player = nullptr;
  game::AudioGameplayControll* control = nullptr;
};

TEST_F(StreamedSongTest, BothTracksStartOnOneSampleRestartFromTheTopAndEndInSilence) {
  Load();
  const std::int64_t first = Start();
  ASSERT_NE(player->audioBeast->Clip()->Streamed(), nullptr) << "the tracks were not streamed";
  ExpectBothFromTheTop(first, 10 * kBuffer);

  // Paused part way, then the same song again: the loading steps cue both decoders back.
  control->PauseAudioGame();
  engine.StepFrames(5);
  Load();
  const std::int64_t again = Start();
  ExpectBothFromTheTop(again, 10 * kBuffer);

  for (int i = 0; i < 200 && player->audioBeast->IsPlaying(); ++i) engine.StepFrames(1);
  ASSERT_FALSE(player->audioBeast->IsPlaying());
  ExpectBothFromTheTop(again, kFrames);
  const std::size_t end = static_cast<std::size_t>(again + kFrames) * 2;
  ASSERT_LT(end, card->mix.size());
  EXPECT_EQ(
      std::vector<float>(card->mix.begin() + static_cast<std::ptrdiff_t>(end), card->mix.end()),
      std::vector<float>(card->mix.size() - end, 0.0f))
      << "something sounded after the end";
  EXPECT_EQ(Underruns(), 0);
}

}  // namespace
