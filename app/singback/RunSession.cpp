/*
 * Ties the script, the match clock, the report and the repeats to the frame loop. BeforeFrame
 * moves the script or the walk into the next match on and gathers what they ask; AfterFrame
 * updates the clock, then lets the report judge the match. Their shared state is outcome_ and
 * walking_: a finished match with more to come sets both back for another round. Finish comes
 * after the last frame and turns what is left into a printed line and an exit status.
 */
#include "RunSession.h"

#include <cstdio>
#include <utility>

#include "ResidentMemory.h"
#include "core/Engine.h"
#include "core/Logger.h"
#include "prefs/PlayerPrefs.h"
#include "prefs/PreferenceStore.h"
#include "profile/Constants.h"
#include "script/InputRecorder.h"
#include "script/ScriptInput.h"
#include "script/ScriptPlayer.h"
#include "sdl_video/AppState.h"
#include "ui/PointerInput.h"

namespace singback {

namespace {
// Script failures end the run with this status (after the result line).
constexpr int kScriptFailed = 3;
}  // namespace

std::unique_ptr<RunSession> RunSession::Open(engine::Engine& engine, const LaunchOptions& options,
                                             std::unique_ptr<game::ScriptInput> input) {
  std::unique_ptr<RunSession> session(new RunSession(engine, options, std::move(input)));
  if (options.recordInputFile.empty()) return session;
  auto* pointers = engine.GetSystem<engine::PointerInput>();
  if (pointers == nullptr) {
    engine.Log().Error("--record-input: the game has no input to record");
    return nullptr;
  }
  std::string error;
  // The recorder is handed the session's own clock_, which is declared before recorder_ and so
  // outlives it.
  session->recorder_ = game::InputRecorder::Open(
      options.recordInputFile, *pointers, session->clock_,
      [&engine] { return engine.GetTime().realtimeExact; }, RecordingHeader(options), engine.Log(),
      error);
  if (session->recorder_ == nullptr) {
    engine.Log().Error("--record-input: " + error);
    return nullptr;
  }
  engine.Log().Info("Recording the input to " + options.recordInputFile);
  return session;
}

RunSession::RunSession(engine::Engine& engine, const LaunchOptions& options,
                       std::unique_ptr<game::ScriptInput> input)
    : engine_(engine),
      scripted_(!options.inputFile.empty()),
      launchSong_(!options.songId.empty()),
      input_(std::move(input)) {
  if (scripted_ && input_ != nullptr) {
    player_ =
        std::make_unique<game::ScriptPlayer>(options.script, options.inputFile, engine, *input_);
  }
  // A song played in a window without a script keeps no report, so AfterFrame never ends that run.
  if (scripted_ || (options.headless && launchSong_)) report_.emplace(options);
  reportMemory_ = options.reportMemory;
  if (report_ && !scripted_ && options.repeat > 1 && input_ != nullptr) {
    // The launched match counts as the first: with a repeat of 3, two are left, and the third one
    // over ends the run.
    matchesLeft_ = options.repeat - 1;
    repeat_ = std::make_unique<MatchRepeat>(engine, *input_, options.rotate);
  }
}

// Defined here because the unique_ptr members need complete types, which the header only
// forward-declares.
RunSession::~RunSession() = default;

std::string RunSession::RecordingHeader(const LaunchOptions& options) {
  // What a replay needs to start the same way; the rest of the session is in the lines below.
  std::string args;
  if (options.seed) args += " --seed " + std::to_string(*options.seed);
  if (!options.songId.empty()) args += " --song '" + options.songId + "'";
  if (options.difficulty) args += " --difficulty " + std::to_string(*options.difficulty);
  if (options.mode) {
    // A mode other than PvP or Mix is written as normal; with no mode given, the flag is left out.
    args += options.mode == GameModeChoice::PvP   ? " --mode pvp"
            : options.mode == GameModeChoice::Mix ? " --mode mix"
                                                  : " --mode normal";
  }
  if (!options.chartFile.empty()) args += " --chart '" + options.chartFile + "'";
  if (options.autoplay) args += " --autoplay";
  return "Singback input recording; replay with: singback --input FILE" + args;
}

RunSession::Asks RunSession::BeforeFrame(double now) {
  Asks asks;
  // walking_ is set only by RepeatMatch, which runs only when repeat_ and report_ exist, so
  // neither is checked here.
  if (walking_) {
    if (report_->Started()) {
      walking_ = false;
    } else if (!repeat_->Step(now)) {
      failure_ = repeat_->Failure();
      asks.stop = true;
    }
  } else if (repeat_ != nullptr) {
    repeat_->DismissPopups(now);
  }
  if (player_ == nullptr) return asks;
  // True until the clock has seen the match that the command line asked for; a script that starts
  // from the menus gets false throughout.
  const bool matchOnItsWay = launchSong_ && !clock_.SeenMatch();
  game::ScriptPlayer::Asks fired = player_->Advance(now, clock_, matchOnItsWay);
  asks.screenshots = std::move(fired.screenshots);
  asks.stop = fired.quit || player_->Failed();
  return asks;
}

bool RunSession::AfterFrame(double now) {
  // Comes before the early return because the script and the recorder use the clock even in a run
  // without a report.
  clock_.Update(engine_);
  if (!report_) return false;
  outcome_ = report_->Check(now);
  if (outcome_ == MatchReport::Status::Over && matchesLeft_ > 0) {
    RepeatMatch();
    return false;
  }
  // A script with events still to come goes on past its match's end (through the win screen
  // and back to the menus); the result keeps the match's figures.
  if (outcome_ == MatchReport::Status::Over && player_ != nullptr && !player_->Finished())
    return false;
  return outcome_ != MatchReport::Status::Running;
}

int RunSession::Coins() const {
  const auto* prefs = engine_.GetSystem<engine::PlayerPrefs>();
  return prefs != nullptr ? prefs->Store().GetInt(game::Constants::COIN, 0) : 0;
}

void RunSession::RepeatMatch() {
  PrintResult();
  const game::MatchChoice& choice = report_->Choice();
  // The choice is a reference into the report, so it and the loss are read before Next moves the
  // report on; the line above is printed first for the same reason.
  repeat_->Begin({choice.CurGameMode, choice.currentSongIndex, choice.freeDiff}, report_->Lost());
  report_->Next();
  --matchesLeft_;
  walking_ = true;
  // If the run stops during the walk, Finish then sees no finished match and does not print the
  // last one twice.
  outcome_ = MatchReport::Status::Running;
}

void RunSession::PrintResult() const {
  const std::size_t events = player_ != nullptr ? player_->Executed() : 0;
  std::optional<MatchReport::Memory> memory;
  if (reportMemory_) {
    // A figure that could not be read is passed on as 0.
    memory = MatchReport::Memory{ResidentMemory::KiB().value_or(0),
                                 ResidentMemory::PeakKiB().value_or(0),
                                 ResidentMemory::HeapKiB().value_or(0)};
  }
  std::printf("%s\n", report_->Json(Coins(), events, memory).c_str());
  // Flushed so that each match's line gets out at once, even into a pipe.
  std::fflush(stdout);
}

int RunSession::Finish(bool picturesFailed) {
  // The first cause that applies decides the status: a failed script gives 3 even when a picture
  // failed too, and the app's own exit code counts only when nothing else went wrong.
  if (!failure_.empty()) {
    engine_.Log().Error("--repeat: " + failure_);
    return 1;
  }
  if (outcome_ == MatchReport::Status::Failed) {
    std::fprintf(stderr, "singback: %s\n", report_->Failure().c_str());
    return 1;
  }
  // Earlier repeats have printed their lines already, so this one is for the last match.
  if (report_ && (scripted_ || outcome_ == MatchReport::Status::Over)) PrintResult();
  if (player_ != nullptr && player_->Failed()) return kScriptFailed;
  if (picturesFailed) return 1;
  const auto* app = engine_.GetSystem<engine::AppState>();
  return app != nullptr && app->QuitRequested() ? app->ExitCode() : 0;
}

}  // namespace singback
