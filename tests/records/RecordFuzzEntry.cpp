// libFuzzer entry for the readers of the game's JSON data assets: song list entries, gameplay
// records (plain and mixed characters), skin, bot, daily-reward and spin databases, skeletons,
// vector sprites and the remote values file. Every input goes to every reader. Each must read
// or refuse cleanly, and keep what it promises:
// - a refused record names its file first ("<file>: <key path>: <problem>"); a read one leaves
//   no error behind;
// - reading the same text again gives the same answer, and the skeleton reader the game keeps
//   reads as a fresh one, logging an error naming the asset exactly when it refuses;
// - what a read record holds is what the game relies on: four lanes per arrow skin list, bones
//   whose parents come before them, slots on existing bones, numbers of remote values as read.
// Anything else stops the process so the fuzzer keeps the input; the corpus test runs the same
// entry in every build.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "assets/SpriteReader.h"
#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"
#include "charts/InUISongData.h"
#include "charts/RecordReader.h"
#include "core/Logger.h"
#include "core/Time.h"
#include "profile/AnimSkinDatabase.h"
#include "profile/ArrowSkinDatabase.h"
#include "profile/BotDatabase.h"
#include "profile/DailyRewardDatabase.h"
#include "profile/SpinDatabase.h"
#include "services/RemoteConfigService.h"
#include "skeleton/BoneData.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/SlotData.h"

namespace {

constexpr std::string_view kFile = "fuzz.json";

void Require(bool holds) {
  if (!holds) std::abort();
}

engine::Logger& QuietLog() {
  static engine::Logger log = [] {
    engine::Logger quiet;
    quiet.SetEcho(false);
    quiet.SetInfoEnabled(false);
    quiet.StartCapture();
    return quiet;
  }();
  return log;
}

// A read or a refusal, with the error as the reader left it.
template <class Record>
void CheckOutcome(const std::optional<Record>& record, const std::string& error) {
  if (record) {
    Require(error.empty());
  } else {
    Require(error.rfind(std::string(kFile) + ":", 0) == 0);
  }
}

// T::FromText where there is one, else the shared text reader; twice, with the same answer.
template <class T, class Check>
void ReadTwice(std::string_view text, const Check& holds) {
  std::string error;
  std::string again;
  std::optional<T> first;
  std::optional<T> second;
  if constexpr (requires { T::FromText(text, kFile, error); }) {
    first = T::FromText(text, kFile, error);
    second = T::FromText(text, kFile, again);
  } else {
    first = game::RecordFromText<T>(text, kFile, error);
    second = game::RecordFromText<T>(text, kFile, again);
  }
  CheckOutcome(first, error);
  Require(first.has_value() == second.has_value() && error == again);
  if (first) holds(*first);
}

void ReadRecords(std::string_view text) {
  const auto any = [](const auto&) {};
  ReadTwice<game::InUISongData>(text, any);
  ReadTwice<game::InGameSongData>(text, any);
  ReadTwice<game::InGameSongDataMixChar>(text, any);
  ReadTwice<game::AnimSkinDatabase>(text, any);
  ReadTwice<game::BotDatabase>(text, any);
  ReadTwice<game::DailyRewardDatabase>(text, any);
  ReadTwice<game::SpinDatabase>(text, any);
  ReadTwice<game::ArrowSkinDatabase>(text, [](const game::ArrowSkinDatabase& db) {
    for (const game::ArrowSkinData& skin : db.ArrowData) {
      for (const auto* lanes : {&skin.ArrowSprite, &skin.LineSprite, &skin.OpponentArrowSprite,
                                &skin.OpponentLineSprite, &skin.ArrowAnimator}) {
        Require(lanes->size() == 4);
      }
    }
  });
}

bool SkeletonHolds(const engine::SkeletonData& data) {
  const auto& bones = data.Bones();
  for (std::size_t i = 0; i < bones.size(); ++i) {
    if (bones[i].parent < -1 || bones[i].parent >= static_cast<int>(i)) return false;
  }
  for (const engine::SlotData& slot : data.Slots()) {
    if (slot.bone < 0 || slot.bone >= static_cast<int>(bones.size())) return false;
  }
  return true;
}

void ReadSkeleton(const nlohmann::json& doc) {
  engine::Logger& log = QuietLog();
  // One reader for every input, as the asset database keeps one per asset.
  static engine::SkeletonJsonReader kept("fuzz-skeleton", log);
  log.ClearCaptured();
  const auto read = kept.Read(doc);
  const bool refusalLogged =
      log.CountCapturedContaining(engine::LogLevel::Error, "fuzz-skeleton") > 0;
  Require((read == nullptr) == refusalLogged);
  if (read != nullptr) Require(SkeletonHolds(*read));
  engine::SkeletonJsonReader fresh("fuzz-skeleton", log);
  const auto again = fresh.Read(doc);
  Require((read == nullptr) == (again == nullptr));
  if (read != nullptr) {
    Require(read->Bones().size() == again->Bones().size() &&
            read->Slots().size() == again->Slots().size() &&
            read->Skins().size() == again->Skins().size() &&
            read->Animations().size() == again->Animations().size());
  }
}

void ReadSprite(const nlohmann::json& doc) {
  // No image files: a sprite of an image is refused, a vector one read.
  const engine::SpriteReader::ImageResolver noImages = [](const std::string&) {
    return std::optional<std::filesystem::path>();
  };
  std::string error;
  std::string again;
  const auto first = engine::SpriteReader::FromJson(doc, "fuzz-sprite", noImages, error);
  const auto second = engine::SpriteReader::FromJson(doc, "fuzz-sprite", noImages, again);
  Require(first.has_value() == error.empty() && first.has_value() == second.has_value() &&
          error == again);
}

// The remote values "server" is a file; a numbered one per process, so fuzzers side by side
// keep apart.
void ReadRemoteValues(std::string_view text) {
  static const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("singback-fuzz-remote-" + std::to_string(::getpid()) + ".json");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  static engine::Time time;
  engine::RemoteConfigService kept(QuietLog(), time, {file, 0.0f});
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  for (const char* key : {"house_ads_fill_rate", "is_alphabet", "bg_sound_index"}) {
    const auto value = kept.ServerValue(key);
    const bool present = doc.is_object() && doc.contains(key) &&
                         (doc[key].is_number() || doc[key].is_boolean() || doc[key].is_string());
    Require(value.has_value() == present);
    if (value && doc[key].is_number()) {
      const double number = std::get<double>(*value);
      Require(number == doc[key].get<double>() || (number != number));
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  QuietLog().ClearCaptured();
  ReadRecords(text);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_discarded()) {
    ReadSkeleton(doc);
    ReadSprite(doc);
  }
  ReadRemoteValues(text);
  return 0;
}
