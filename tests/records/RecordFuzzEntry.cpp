// libFuzzer entry for the readers of the game's JSON data assets: song list entries, gameplay
// records (plain and mixed characters), skin, bot, daily-reward and spin databases, skeletons,
// vector sprites and the remote values file. Every input goes to every reader. Each must read
// or refuse cleanly, and keep what it promises:
// - a refused record names its file first ("<file>: <key path>: <problem>"); a read one leaves
//   no error behind;
// - reading the same text again gives the same answer, and the skeleton reader the game keeps
//   reads as a fresh one, logging an error naming the asset exactly when it refuses;
// - skeletons and sprites read from the text (simdjson) are those read from the nlohmann tree,
//   to the last bit of every number, or both are refused with the same error;
// - what a read record holds is what the game relies on: four lanes per arrow skin list, bones
//   whose parents come before them, slots on existing bones, numbers of remote values as read.
// Anything else stops the process so the fuzzer keeps the input; the corpus test runs the same
// entry in every build.
#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/SpriteReader.h"
#include "charts/InGameSongData.h"
#include "charts/InGameSongDataMixChar.h"
#include "charts/InUISongData.h"
#include "charts/RecordReader.h"
#include "core/Logger.h"
#include "core/Time.h"
#include "json/JsonDocument.h"
#include "profile/AnimSkinDatabase.h"
#include "profile/ArrowSkinDatabase.h"
#include "profile/BotDatabase.h"
#include "profile/DailyRewardDatabase.h"
#include "profile/SpinDatabase.h"
#include "services/RemoteConfigService.h"
#include "skeleton/BoneData.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonJsonReader.h"
#include "skeleton/Skin.h"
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

// Everything a reader made, numbers by their bits, for comparing two reads of one text.
class Dump {
 public:
  Dump& operator<<(float f) {
    out_ << std::bit_cast<std::uint32_t>(f) << ' ';
    return *this;
  }
  Dump& operator<<(engine::Vec2 v) { return *this << v.x << v.y; }
  Dump& operator<<(engine::Color c) { return *this << c.r << c.g << c.b << c.a; }
  Dump& operator<<(const std::string& text) {
    out_ << text.size() << ':' << text << ' ';
    return *this;
  }
  Dump& operator<<(int n) {
    out_ << n << ' ';
    return *this;
  }
  std::string Text() const { return out_.str(); }

 private:
  std::ostringstream out_;
};

template <class Key>
void DumpKeys(Dump& d, const std::vector<Key>& keys) {
  d << static_cast<int>(keys.size());
  for (const Key& key : keys) {
    d << key.time;
    if constexpr (requires { key.stepped; }) d << key.value << static_cast<int>(key.stepped);
    if constexpr (requires { key.name; }) d << key.name;
  }
}

std::string Describe(const engine::SkeletonData& data) {
  Dump d;
  for (const engine::BoneData& b : data.Bones()) {
    d << b.name << b.parent << b.x << b.y << b.rotation << b.scaleX << b.scaleY;
  }
  for (const engine::SlotData& s : data.Slots()) {
    d << s.name << s.bone << s.attachment << s.color << static_cast<int>(s.separator);
  }
  for (const engine::Skin& skin : data.Skins()) {
    d << skin.name;
    for (const engine::Skin::Attachments& slot : skin.bySlot) {
      std::map<std::string, const engine::Attachment*> sorted;
      for (const auto& [name, a] : slot) sorted[name] = &a;
      for (const auto& [name, a] : sorted) {
        d << name << static_cast<int>(a->type) << a->color << a->spritePath;
        for (const engine::Vec2 v : a->vertices) d << v;
        for (const engine::Vec2 v : a->uvs) d << v;
        for (const std::uint16_t t : a->triangles) d << static_cast<int>(t);
      }
    }
  }
  for (const engine::Animation& anim : data.Animations()) {
    d << anim.name << anim.duration;
    for (const auto& t : anim.boneTimelines) {
      d << t.bone << static_cast<int>(t.property);
      DumpKeys(d, t.keys);
    }
    for (const auto& t : anim.colorTimelines) {
      d << t.slot;
      DumpKeys(d, t.keys);
    }
    for (const auto& t : anim.attachmentTimelines) {
      d << t.slot;
      DumpKeys(d, t.keys);
    }
  }
  return d.Text();
}

std::string Describe(const engine::Sprite& sprite) {
  Dump d;
  d << sprite.name << static_cast<int>(sprite.source) << sprite.imagePath << sprite.nativeSize
    << sprite.pivot << sprite.pixelsPerUnit;
  for (const engine::VectorShape& s : sprite.shapes) {
    d << static_cast<int>(s.kind) << s.fill << s.outline << s.outlineWidth << s.min << s.max
      << s.cornerRadius << s.rotation;
    for (const engine::Vec2 p : s.points) d << p;
  }
  return d.Text();
}

// The errors a read logged.
std::string Errors(const engine::Logger& log) {
  std::string errors;
  for (const engine::LogLine& line : log.Captured()) {
    if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
  }
  return errors;
}

void ReadSkeleton(std::string_view text, const nlohmann::json& doc) {
  engine::Logger& log = QuietLog();
  log.ClearCaptured();
  // As the game reads a skeleton file: from its text.
  const auto fromText = engine::SkeletonData::FromText(text, "fuzz-skeleton", log);
  const std::string textErrors = Errors(log);
  Require((fromText == nullptr) == !textErrors.empty());
  if (doc.is_discarded()) {
    Require(fromText == nullptr);
    return;
  }
  // One reader for every input, as the asset database keeps one per asset.
  static engine::SkeletonJsonReader kept("fuzz-skeleton", log);
  log.ClearCaptured();
  const auto read = kept.Read(doc);
  const bool refusalLogged =
      log.CountCapturedContaining(engine::LogLevel::Error, "fuzz-skeleton") > 0;
  Require((read == nullptr) == refusalLogged);
  Require(Errors(log) == textErrors);
  if (read != nullptr) Require(SkeletonHolds(*read) && Describe(*read) == Describe(*fromText));
  engine::SkeletonJsonReader fresh("fuzz-skeleton", log);
  const auto again = fresh.Read(doc);
  Require((read == nullptr) == (again == nullptr));
  if (read != nullptr) Require(Describe(*read) == Describe(*again));
}

void ReadSprite(std::string_view text, const nlohmann::json& doc) {
  // No image files: a sprite of an image is refused, a vector one read.
  const engine::SpriteReader::ImageResolver noImages = [](const std::string&) {
    return std::optional<std::filesystem::path>();
  };
  // As the asset database reads a sprite description: its text into a document it reuses.
  static engine::JsonDocument document;
  std::string textError;
  std::optional<engine::Sprite> fromText;
  const bool parsed = document.Parse(text);
  Require(parsed == !doc.is_discarded());
  if (!parsed) return;
  fromText = engine::SpriteReader::FromView(document.Root(), "fuzz-sprite", noImages, textError);
  std::string error;
  std::string again;
  const auto first = engine::SpriteReader::FromJson(doc, "fuzz-sprite", noImages, error);
  const auto second = engine::SpriteReader::FromJson(doc, "fuzz-sprite", noImages, again);
  Require(first.has_value() == error.empty() && first.has_value() == second.has_value() &&
          error == again && error == textError && first.has_value() == fromText.has_value());
  if (first) Require(Describe(*first) == Describe(*fromText));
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
  ReadSkeleton(text, doc);
  ReadSprite(text, doc);
  ReadRemoteValues(text);
  return 0;
}
