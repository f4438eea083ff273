// The song of a match: both tracks start together at 0, pause and resume together, keep their
// clips when a song lacks one; the miss sound.
#include <optional>
#include <set>

#include "MatchAudioFixture.h"
#include "audio/AudioGamePlay.h"
#include "audio/AudioGameplayControll.h"

using game::AudioGamePlay;
using game::AudioGameplayControll;
using game::SongTracks;

namespace {

// Puts the player and its three sources in one object tree and the control in an object of its
// own. The tests give commands through the control and read the result from the player's sources.
class AudioGameplayControllTest : public MatchAudioFixture {
 protected:
  AudioGameplayControllTest() {
    engine::GameObject& root = engine.CreateObject("AudioGamePlay");
    player = &root.AddComponent<AudioGamePlay>();
    player->audioBeast = &root.CreateChild("beat").AddComponent<engine::AudioSource>();
    player->audioLyrics = &root.CreateChild("voice").AddComponent<engine::AudioSource>();
    player->audioSFX = &root.CreateChild("sfx").AddComponent<engine::AudioSource>();
    player->SFX = {Clip("miss1", 0.5f), Clip("miss2", 0.5f), Clip("miss3", 0.5f)};
    control = &engine.CreateObject("AudioGameplayControll").AddComponent<AudioGameplayControll>();
    WriteWav("songs/tutorial/beat.wav", 10.0f);
    WriteWav("songs/tutorial/voice.wav", 10.0f);
    // This catalog knows song 0 and gives nothing for other indices, which the test asking for
    // song 5 relies on. Tests that need a different song replace the whole function.
    control->loadSongTracks = [](int index) -> std::optional<SongTracks> {
      if (index != 0) return std::nullopt;
      return SongTracks{"songs/tutorial/beat.wav", "songs/tutorial/voice.wav"};
    };
  }

  // Both tracks must be playing as well as in position, so this check fails on paused tracks. The
  // tolerance of 1e-3 seconds is 48 frames at 48000 Hz.
  void ExpectTracksAt(float seconds) const {
    EXPECT_TRUE(player->audioBeast->IsPlaying());
    EXPECT_TRUE(player->audioLyrics->IsPlaying());
    EXPECT_NEAR(player->audioBeast->Time(), seconds, 1e-3f);
    EXPECT_NEAR(player->audioLyrics->Time(), seconds, 1e-3f);
  }

  AudioGamePlay* player = nullptr;
  AudioGameplayControll* control = nullptr;
};

TEST_F(AudioGameplayControllTest, TracksStartTogetherFromZeroAlsoAfterAPausePartWay) {
  // The engine clock is moved off zero first. A track position taken from that clock instead of
  // from the start of the song would then read 0.25, not 0.
  Run(0.25f);
  control->PlayAudioGame(0);
  EXPECT_EQ(player->audioBeast->Clip()->Name(), "beat");
  EXPECT_EQ(player->audioLyrics->Clip()->Name(), "voice");
  ExpectTracksAt(0.0f);
  EXPECT_TRUE(engine.Log().HasCaptured("reset audio time"));
  Run(1.5f);
  ExpectTracksAt(1.5f);

  control->PauseAudioGame();
  // Half a second passes while the tracks are paused. After the resume they must still stand at
  // 1.5, not at 2.0.
  Run(0.5f);
  EXPECT_TRUE(player->audioBeast->IsPaused());
  EXPECT_TRUE(player->audioLyrics->IsPaused());
  control->ResumeAudioGame();
  ExpectTracksAt(1.5f);
  Run(0.5f);
  ExpectTracksAt(2.0f);

  // A retry part way: paused tracks go back to 0, both of them.
  control->PauseAudioGame();
  // There is no resume before this call, so starting the song has to lift the pause as well as
  // rewind.
  control->PlayAudioGame(0);
  ExpectTracksAt(0.0f);
  Run(1.0f);
  ExpectTracksAt(1.0f);

  control->StopAudioGame();
  EXPECT_FALSE(player->audioBeast->IsPlaying());
  EXPECT_FALSE(player->audioLyrics->IsPlaying());
}

// The loading steps prepare the song; starting it then decodes nothing, a second preparation of
// the same files keeps what was decoded, and a song nobody prepared is decoded at the start
// with a warning.
TEST_F(AudioGameplayControllTest, PreparedTracksStartWithoutDecodingAndUnpreparedOnesWarn) {
  ASSERT_TRUE(control->PrepareAudioGame(0));
  EXPECT_TRUE(control->IsAudioGameReady());
  // Taken after the preparation, this count is the baseline for the checks below: it must stay the
  // same through two starts and a second preparation.
  const int decoded = audio->ClipsLoaded();
  EXPECT_EQ(player->audioBeast->Clip(), nullptr) << "preparing must not touch the tracks";
  control->PlayAudioGame(0);
  ExpectTracksAt(0.0f);
  EXPECT_EQ(player->audioBeast->Clip()->Name(), "beat");
  ASSERT_TRUE(control->PrepareAudioGame(0));
  control->PlayAudioGame(0);
  EXPECT_EQ(audio->ClipsLoaded(), decoded);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "not prepared"), 0);

  WriteWav("songs/other/beat.wav", 3.0f);
  control->loadSongTracks = [](int) {
    // The beat path is new, while the voice path is one that was already decoded. Starting this
    // song therefore raises the decode count by one, not two.
    return std::optional<SongTracks>({"songs/other/beat.wav", "songs/tutorial/voice.wav"});
  };
  control->PlayAudioGame(1);
  EXPECT_NEAR(player->audioBeast->Clip()->Length(), 3.0f, 1e-3f);
  EXPECT_EQ(audio->ClipsLoaded(), decoded + 1) << "only the new file decodes";
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "not prepared"), 1);
}

TEST_F(AudioGameplayControllTest, ASongWithoutAVoiceTrackKeepsThePreviousVoiceClip) {
  control->PlayAudioGame(0);
  WriteWav("songs/solo/beat.wav", 4.0f);
  control->loadSongTracks = [](int) {
    // An empty path stands for a track the song lacks. The voice source keeps the clip of the song
    // before it and is still restarted at 0 along with the beat.
    return std::optional<SongTracks>({"songs/solo/beat.wav", ""});
  };
  control->PlayAudioGame(1);
  EXPECT_NEAR(player->audioBeast->Clip()->Length(), 4.0f, 1e-3f);
  EXPECT_EQ(player->audioLyrics->Clip()->Name(), "voice");
  ExpectTracksAt(0.0f);
}

TEST_F(AudioGameplayControllTest, NoSongOrNoCatalogIsLoggedAndPlaysNothing) {
  control->PlayAudioGame(5);
  EXPECT_EQ(Errors("song 5"), 1);
  control->loadSongTracks = nullptr;
  control->PlayAudioGame(0);
  EXPECT_EQ(Errors("no song catalog"), 1);
  // The journal covers the test from its beginning, so neither failed call may have sent the
  // device a command of any kind.
  EXPECT_TRUE(device->Journal().empty());
  EXPECT_EQ(player->audioBeast->Clip(), nullptr);
}

TEST_F(AudioGameplayControllTest, MatchTracksAndMissSoundsIgnoreTheSoundAndMusicSwitches) {
  // Both switches are off before anything plays. The same keys mute the menu music and the
  // interface sounds in the audio manager's tests, but must have no effect on the match sources.
  store->SetInt("BGM", 0);
  store->SetInt("SE", 0);
  control->PlayAudioGame(0);
  player->PlayAudioSFX("missnote");
  ExpectTracksAt(0.0f);
  EXPECT_TRUE(player->audioSFX->IsPlaying());
  EXPECT_FALSE(player->audioSFX->Mute());
}

TEST_F(AudioGameplayControllTest, MissSoundsArePickedAmongTheThreeAndCutEachOtherOff) {
  player->SFX.push_back(Clip("never", 0.5f));  // only entries 0-2 are miss sounds
  std::set<std::string> heard;
  // Sixty draws make a missed clip very unlikely: with even draws among three, one given clip
  // stays unheard with a chance of (2/3)^60, about 3 in 10^11.
  for (int i = 0; i < 60; ++i) {
    player->PlayAudioSFX("missnote");
    heard.insert(player->audioSFX->Clip()->Name());
    // A step of 0.1 seconds is shorter than the 0.5 second clips, so each sound is still playing
    // when the next one cuts it off. Without a restart the second pass would read 0.2.
    Run(0.1f);
    EXPECT_NEAR(player->audioSFX->Time(), 0.1f, 1e-3f);  // each one starts from its beginning
  }
  EXPECT_EQ(heard, (std::set<std::string>{"miss1", "miss2", "miss3"}));
}

TEST_F(AudioGameplayControllTest, ShortMissListPlaysWhatThereIsAndAnEmptyOneIsLogged) {
  // With one entry in the list the pick has to stay within its real size, not within the usual
  // three.
  player->SFX = {Clip("onlyMiss", 0.5f)};
  player->PlayAudioSFX("missnote");
  EXPECT_EQ(EventsOf("sfx"), (std::vector<std::string>{"play onlyMiss"}));
  player->SFX.clear();
  player->PlayAudioSFX("missnote");
  EXPECT_EQ(Errors("no miss sound"), 1);
}

TEST_F(AudioGameplayControllTest, OtherSoundNamesWarnAndPlayNothing) {
  player->PlayAudioSFX("hitnote");
  EXPECT_TRUE(EventsOf("sfx").empty());
  // An unknown name is a warning here, whereas the audio manager's tests expect an error for one.
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "hitnote is null"), 1);
}

TEST_F(AudioGameplayControllTest, VoiceMuteLeavesTheBeat) {
  control->PlayAudioGame(0);
  // The mute is a flag on the voice source alone, so the test reads the flags of both sources and
  // not the mixed sound.
  player->ControlMuteLyrics(true);
  EXPECT_TRUE(player->audioLyrics->Mute());
  EXPECT_FALSE(player->audioBeast->Mute());
  player->ControlMuteLyrics(false);
  EXPECT_FALSE(player->audioLyrics->Mute());
}

}  // namespace
