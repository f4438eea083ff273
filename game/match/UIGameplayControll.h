#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/Sprite.h"
#include "charts/ChartSchedule.h"
#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"
#include "core/Math.h"
#include "core/Random.h"
#include "core/Singleton.h"
#include "match/GameMode.h"
#include "match/MatchLinks.h"
#include "match/MatchRoutes.h"

namespace engine {
class AnalyticsService;
class AssetDatabase;
class GameObject;
class Image;
class PreferenceStore;
class Slider;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace game {

class ArrowButtonControll;
class UIMixPopup;
class UIRateControll;
class CamController;
class ObjectPooler;
class ReadSongData;

// The match screen's controller: the six set-up steps, the note schedule run on the physics
// tick, scoring and the health bar. Set-up, schedule, scoring and flow live in their own files.
//
// The schedule queues are the chart reader's own: step 3 points at them and the tick drains
// them, so a chart is read only while no match runs.
class UIGameplayControll : public engine::Singleton<UIGameplayControll> {
 public:
  UIGameplayControll();

  // ---- Note schedule (the reader's queues once step 3 ran) ----
  std::deque<Notes>* dataSong2;
  std::deque<Notes>* dataSongOpponent2;
  std::deque<float>* dataTime;
  std::deque<float>* dataTimeOpponent;
  std::deque<Section>* section;
  const SongData2* mySong2;
  const SongObject* songobj;
  bool isPlayGame = false;
  bool isMoveCam = false;
  int accuracyOpponent = 0;
  float unitSlide = 0.0f;
  // In PvP the bot plays nearly every note of its sections; each of them moves the bar by this
  // share of `unitSlide`, so a long run of them cannot end the match of a player who hits all.
  static constexpr float kPvPOpponentStepShare = 1.0f / 3.0f;
  float PvPOpponentSlide() const { return unitSlide * kPvPOpponentStepShare; }
  std::optional<InGameSongData> songInGamePlayCurrent;

  // ---- Scene references (wired by the scene builder) ----
  std::array<ArrowButtonControll*, 4> BtnArrow{};
  std::array<engine::GameObject*, 4> topArrow{};
  // Each lane's marker space (a marker's parent), squeezed per chart speed (LaneLayout).
  std::array<engine::GameObject*, 4> topArrowSpace{};
  engine::GameObject* GameplayPopup = nullptr;
  engine::GameObject* NormalGameplayUI = nullptr;
  engine::GameObject* PvPGameplayUI = nullptr;
  engine::GameObject* LoadingUI = nullptr;
  engine::GameObject* PauseUI = nullptr;
  engine::GameObject* RecoverUI = nullptr;
  engine::GameObject* RetryUI = nullptr;
  engine::GameObject* WinUI = nullptr;
  engine::GameObject* GamePlayParent = nullptr;
  engine::GameObject* winPvP = nullptr;
  engine::GameObject* losePvP = nullptr;
  engine::GameObject* blackPanel = nullptr;
  engine::GameObject* x2Btn = nullptr;
  engine::GameObject* claimBtn = nullptr;
  engine::GameObject* claimx2Btn = nullptr;
  engine::SpriteRenderer* BGSpiteRenderer = nullptr;  // the song's background, in the world
  CamController* camController = nullptr;
  engine::GameObject* talkPos = nullptr;
  engine::Text* textScoreAndMisses = nullptr;
  engine::Text* nameRapperAndSong = nullptr;
  engine::Text* textAccuracy = nullptr;
  engine::Text* playerScorePvP = nullptr;
  engine::Text* opponentScorePvP = nullptr;
  engine::Text* playerNameText = nullptr;
  engine::Text* opponentNameText = nullptr;
  engine::Slider* slider = nullptr;
  engine::Slider* pvpSlider = nullptr;
  engine::Image* iconBoy = nullptr;
  engine::Image* iconOpponent = nullptr;
  engine::Image* iconBoyPvP = nullptr;
  engine::Image* iconOpponentPvP = nullptr;
  std::vector<std::shared_ptr<const engine::Sprite>> talkSprite;  // sick, good, bad, shit
  std::vector<engine::GameObject*> checkMixCharObj;
  bool isAutoPlay = false;
  std::vector<engine::GameObject*> autoObjects;
  engine::GameObject* decor = nullptr;
  bool showAds = false;

  // ---- Collaborators (wired by the scene builder) ----
  ObjectPooler* objectPooler = nullptr;
  ReadSongData* readSongData = nullptr;
  engine::AssetDatabase* assets = nullptr;
  engine::PreferenceStore* prefs = nullptr;
  engine::AnalyticsService* analytics = nullptr;
  MatchLinks links;
  // Fills a new decoration object from the template named by a song record; false when there
  // is no such template.
  std::function<bool(const std::string& name, engine::GameObject& object)> decorTemplates;

  // ---- Set-up steps, in this order; each is true when done, false when the set-up stops ----
  bool GetDataSong(int i);
  bool SetDataSong();
  bool SetOtherVariable();
  bool SetDataPlayGame();
  bool ResetVariable(int i);
  bool StartPlayGame(int i);
  // The song's tracks, which step 1 started decoding, are ready: step 6 waits for this, so that
  // starting the song is cheap and never late.
  bool IsSongAudioReady() const;

  // ---- Schedule ----
  void SpawnArrow(bool isOpponent);
  void MoveBg();
  // The bot's decision for the next opponent note to reach a button (PvP).
  bool CanBotHitNote();
  void SetArrowSkin();
  void CheckSpawnDecor(const InGameSongData& songData);
  void SpawnDecor(const std::string& decorTemplate);
  void DestroyCurrentDecor();
  void ChangeBGEffect(engine::GameObject& obj2);
  // Arms the start of song i's music: it starts on the physics tick at which the clock reaches
  // the song's time 0 less what the sound device still holds (the player's offset included), so
  // its first sample is heard at clock 0.
  void PlayAudio(int i);

  // ---- Scoring ----
  void PlusScore(int s);
  void PlusOpponentScore(int s);
  void PlusMisses(int m);
  void CalculateAccuracy();
  void PlusSlider(float sl);
  void Talking(const std::string& str);

  // ---- Flow (the parts the match itself needs) ----
  engine::Sequence WinGame();
  void RecoverGame();
  void LosePvP();

  // ---- Read access for other parts and tests ----
  GameMode CurGameMode() const;
  int Score() const { return score_; }
  int Misses() const { return misses_; }
  float AccuracyValue() const { return accuracy_; }
  int OpponentScore() const { return opponentScore_; }
  int SumNote() const { return sumNote_; }
  float Timer() const { return timer_; }
  // Every draw the match makes (the bot's plan, the opponent's health swings) comes from here:
  // a stream of the run's seed numbered by the match, so a match replays the same whatever else
  // drew random numbers before it.
  engine::Random& MatchRandom() { return matchRandom_; }
  // The player's audio offset this match follows, in seconds (read at step 5).
  float AudioOffsetSeconds() const { return audioOffset_; }
  float TimeSpawn() const { return timeSpawn_; }
  bool IsSA() const { return isSA_; }
  bool IsSAO() const { return isSAO_; }
  int WinGameStarts() const { return winGameStarts_; }
  const std::deque<bool>& BotHitableNote() const { return botHitableNote_; }
  const std::array<std::shared_ptr<const engine::Sprite>, 2>& SpriteBoy() const {
    return spriteBoy_;
  }
  const std::array<std::shared_ptr<const engine::Sprite>, 2>& SpriteOpponent() const {
    return spriteOpponent_;
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  // Set-up helpers.
  engine::Sequence FirstLaunchSetUp();
  engine::Sequence ApplyArrowSkinWhenProfileLoaded();
  // Steps 1 to 5 of the first-launch set-up; step 6 follows once the song has decoded.
  bool RunSetUpSteps(int i);
  bool GetDataSongNormal(int i);
  // Step 1's song audio: the tracks start decoding while the loading steps go on.
  void PrepareSongAudio(int i);
  // Pulls the clocks towards the song the player hears; a no-op headless.
  void FollowSong(float tick);
  void StartSongWhenDue(float tick);
  void StartSong();
  // Reads the chart of `difficulty` (0 easy, 1 normal, 2 hard) into the chart reader.
  bool ReadChart(int difficulty, const std::string& easy, const std::string& normal,
                 const std::string& hard, const char* operation);
  // Step 5 but the camera: counters, clocks, bars, texts, icons, idle, markers, turn areas.
  bool ResetMatchState(int i, bool mix);
  void BuildBotPlan();
  void SeedMatchRandom();
  std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) const;
  std::shared_ptr<engine::SkeletonDataAsset> LoadSkeleton(const std::string& path) const;
  std::optional<CharacterSkin> Skin(const std::function<std::optional<CharacterSkin>()>& link,
                                    const char* what) const;
  std::string SongId(int index) const;
  // Scoring helpers.
  engine::Slider* Bar() const;
  void ShowScoreAndMisses();
  void SetIcons(bool playerHurt);
  // Flow helpers.
  void StopMatch();
  void StartWinGame();

  ChartSchedule empty_;  // what the schedule points at before the first chart is taken over
  float timeSpawn_ = 0.0f;
  float timeSpawnOpponent_ = 0.0f;
  bool isSA_ = false;
  bool isSAO_ = false;
  float timer_ = -2.0f;
  float audioOffset_ = 0.0f;
  std::optional<int> pendingSong_;  // the song PlayAudio armed, until it starts
  int sumNote_ = 0;
  float sectionTime_ = 0.0f;
  float sectionTimer_ = 0.0f;
  float timerCam_ = 0.0f;
  std::deque<bool> botHitableNote_;
  std::array<std::shared_ptr<const engine::Sprite>, 2> spriteBoy_{};
  std::array<std::shared_ptr<const engine::Sprite>, 2> spriteOpponent_{};
  int score_ = 0;
  int misses_ = 0;
  float accuracy_ = 0.0f;
  int opponentScore_ = 0;
  int winGameStarts_ = 0;
  bool winSequenceStarted_ = false;  // in this match; the health bar can no longer end it
  engine::Random matchRandom_;
  std::uint64_t matchesSeeded_ = 0;
  // Flags kept by StopMatch for the continuation.
  bool stoppedPlayGame_ = false;
  bool stoppedSA_ = false;
  bool stoppedSAO_ = false;

  // ==== Match flow: pause, leaving, loss, revival and victory (UIGameplayControllFlow.cpp) ====
 public:
  // Win screen parts; x2Btn, claimBtn and claimx2Btn are above.
  engine::Text* scoreWin = nullptr;
  engine::Text* cointWin = nullptr;
  engine::GameObject* nextBtn = nullptr;
  engine::GameObject* homeBtn = nullptr;
  engine::GameObject* songsBtn = nullptr;
  UIRateControll* RatePopup = nullptr;
  UIMixPopup* MixPopup = nullptr;
  MatchRoutes routes;
  int coint = 0;         // the reward of the last win
  int numLevelPlay = 0;  // wins outside PvP in this run, cycling 1..5 and back to 0

  // Pausing: PauseGame only while the clock runs past its first 4 seconds, Pause always.
  void PauseGame();
  void Pause();
  void Resume();
  void ResumeGame();
  // Ends the match for the mode's song list; ExitGame shows an interstitial first.
  void PauseGameClick();
  void ExitGame();
  // The revival and what follows a refusal.
  void RecoveredGame();
  void RetryGame();
  void Replay();
  // Shows the win interstitial 2 seconds after it starts.
  engine::Sequence ShowAds();
  // Win screen buttons.
  void NextBtn();
  void HomeBtn();
  void SongsBtn();
  void X2Btn();
  void ClaimBtn();
  void ClaimX2Btn();

 private:
  void PauseSteps();
  void ContinueMatch();
  void AfterWinFade();
  void EndByMode();
  void StoryChain();
  void ShowWinScreen();
  void CreditReward(int coins);
  void DoubleReward();
  void CountText(engine::Text* text, const std::string& prefix, int to);
  void LeaveWinScreen(const std::function<void()>& destination, const char* name);
  MatchChoice Choice() const;
  void SaveChoice(const MatchChoice& choice) const;
  // ==== End of match flow ====

  // ==== Mixed-character matches (UIGameplayControllMixChar.cpp) ====
  // One song against several opponents in turn: the opponent keeps its skeleton and changes
  // skin, icons and background whenever the singing passes from the player back to it. The
  // four lists come from the song's record, index-aligned, at least one entry each.
 public:
  std::vector<std::string> listCharName;  // skin names of the opponents in turn order
  std::vector<std::shared_ptr<const engine::Sprite>> listSpriteOpponent;
  std::vector<std::shared_ptr<const engine::Sprite>> listSpriteOpponentAttacked;
  std::vector<std::shared_ptr<const engine::Sprite>> listBGSprites;
  int stageIndex = 0;  // the opponent on stage, or next on stage once the player sang
  // True while the player's notes are the last to have crossed the turn areas.
  bool turnPlayer = true;
  std::optional<InGameSongDataMixChar> songInGamePlayMixCharCurrent;

  // Brings in the opponent at `stageIndex`: skin, icons, background.
  void ChangeCharFont();
  // Moves `stageIndex` on to the next opponent, back to the first after the last.
  void ChangeCharBack();
  // Step 1 without keeping the record: loads mix song i and reads the chart of its difficulty.
  bool GetDataSongMixCharStep1(int i);
  // The lists, tuning, skeletons and scales of step 2, without placements, drawing order or
  // decoration.
  bool GetDataSongMixCharStep2(const InGameSongDataMixChar& song);
  // Starts the clock, the song and the turn state for the catalog's current mix record, with no
  // start event and the loading panel left as it is.
  void PlayGameMixChar(int i);

 private:
  // The mixed-character branches of the set-up steps.
  bool GetDataSongMixChar(int i);
  bool SetDataSongMixChar();
  bool SetOtherVariableMixChar();
  bool SetDataPlayGameMixChar();
  bool ResetVariableMixChar();
  // Lists, tuning, skeletons and scales; false (logged) when the record can't be staged.
  bool TakeMixCharRecord(const InGameSongDataMixChar& song);
  // The opponent lists have one entry per name of the turn order, and every name is a skin of
  // the opponent's skeleton.
  bool MixCharListsUsable(const InGameSongDataMixChar& song,
                          const std::shared_ptr<engine::SkeletonDataAsset>& opponent);
  void ResetMixCharTurns();
  void ShowStageBackground(int index);
  // ==== End of mixed-character matches ====
};

}  // namespace game
