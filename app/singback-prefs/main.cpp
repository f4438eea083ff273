// singback-prefs: looks into and edits the player's store, for support and our own checks. It
// opens the very file the game uses (same checks, same recovery), so run it while the game is
// closed when you mean to change something.
//
// Exit status: 0 done, 1 the key is not there, 2 bad arguments or unreadable text, 3 the store
// could not be opened or saved to.
#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "prefs/DataFolder.h"
#include "prefs/SqlitePreferenceStore.h"
#include "profile/JsonDateTime.h"

namespace {

constexpr int kBadArguments = 2;
constexpr int kStoreFailed = 3;

// Keys and texts may hold anything; JSON quoting keeps one entry on one line.
std::string Quote(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Describe(const engine::StoredPref& value) {
  switch (value.kind) {
    case engine::PrefKind::Integer:
      return "integer " + std::to_string(value.integer);
    case engine::PrefKind::Text:
      return "string " + Quote(value.text);
    case engine::PrefKind::Other:
      break;
  }
  return "other " + value.text;
}

const char* KindName(game::DateTimeKind kind) {
  switch (kind) {
    case game::DateTimeKind::Local:
      return "local";
    case game::DateTimeKind::Utc:
      return "utc";
    case game::DateTimeKind::Unspecified:
      break;
  }
  return "unspecified";
}

int Fail(const std::string& message, int status = kBadArguments) {
  std::cerr << "singback-prefs: " << message << "\n";
  return status;
}

// Decimal digits with an optional sign, within 32 bits: "010" is ten and "0x10" no number, so
// that a value typed for support is stored exactly as it reads.
std::optional<std::int32_t> DecimalInt(const std::string& text) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int32_t value = 0;
  const char* first = text.data() + (text.front() == '+' ? 1 : 0);
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// CLI11 names only "the following argument was not expected" for a word that is no
// subcommand; the first word that is not an option (or --data-dir's value) is named instead.
std::optional<std::string> UnknownSubcommand(int argc, char** argv, const CLI::App& app) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--data-dir") {
      ++i;
      continue;
    }
    if (word.rfind("-", 0) == 0) continue;
    for (const CLI::App* sub : app.get_subcommands({})) {
      if (sub->get_name() == word) return std::nullopt;
    }
    return word;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Looks into and edits Singback's preference store."};
  app.require_subcommand(1);
  std::string dataDir;
  app.add_option("--data-dir", dataDir, "the data folder (default: the game's own)");

  std::string key;
  std::string integer;
  std::string text;
  std::string kind;
  CLI::App* list = app.add_subcommand("list", "every key with its kind and value");
  CLI::App* get = app.add_subcommand("get", "the value of one key");
  get->add_option("KEY", key)->required();
  CLI::App* setInt = app.add_subcommand("set-int", "stores a 32-bit integer");
  setInt->add_option("KEY", key)->required();
  setInt->add_option("N", integer, "a decimal integer, optionally signed")->required();
  CLI::App* setString = app.add_subcommand("set-string", "stores a string");
  setString->add_option("KEY", key)->required();
  setString->add_option("TEXT", text)->required();
  CLI::App* encode = app.add_subcommand("encode-datetime", "prints the stored text of a date-time");
  encode->add_option("DATETIME", text, "\"YYYY-MM-DD HH:MM:SS.fffffff\"")->required();
  encode->add_option("KIND", kind)
      ->required()
      ->check(CLI::IsMember({"local", "utc", "unspecified"}));
  CLI::App* decode = app.add_subcommand("decode-datetime", "reads a stored date-time text");
  decode->add_option("TEXT", text)->required();

  // --data-dir is also taken after the subcommand.
  for (CLI::App* sub : app.get_subcommands({})) sub->fallthrough();
  if (const std::optional<std::string> unknown = UnknownSubcommand(argc, argv, app)) {
    return Fail("unknown subcommand " + Quote(*unknown) +
                " (list, get, set-int, set-string, encode-datetime or decode-datetime)");
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    const int status = app.exit(error);
    return status == 0 ? 0 : kBadArguments;
  }

  if (encode->parsed()) {
    const game::DateTimeKind dateKind = kind == "local" ? game::DateTimeKind::Local
                                        : kind == "utc" ? game::DateTimeKind::Utc
                                                        : game::DateTimeKind::Unspecified;
    const std::optional<game::DateTime> when = game::DateTime::Parse(text, dateKind);
    if (!when) return Fail("not a date-time between 0001-01-01 and 9999-12-31: " + Quote(text));
    std::cout << game::JsonDateTime(*when).ToJson() << "\n";
    return 0;
  }
  if (decode->parsed()) {
    std::string error;
    const std::optional<game::JsonDateTime> stored = game::JsonDateTime::FromJson(text, error);
    if (!stored) return Fail("not a stored date-time (" + error + "): " + Quote(text));
    const std::optional<game::DateTime> when = stored->Decode();
    if (!when) return Fail("the stored value is outside 0001-01-01 to 9999-12-31: " + text);
    std::cout << when->ToString() << " " << KindName(when->Kind()) << "\n";
    return 0;
  }

  std::optional<std::int32_t> number;
  if (setInt->parsed() && !(number = DecimalInt(integer))) {
    return Fail("not a decimal 32-bit integer: " + Quote(integer));
  }

  engine::Logger log;
  const engine::DataFolder folder = engine::DataFolder::Resolve(dataDir);
  // Looking must not rotate the player's backups: they may be the only copies from before a
  // fault.
  engine::SqlitePreferenceStore::Options options;
  options.backup = false;
  auto store = engine::SqlitePreferenceStore::Open(folder.Path(), log, options);
  if (!store->IsPersistent()) {
    return Fail("cannot use the store in " + folder.Path().string() + ": " +
                    store->NotKeptReason() + "; no file was changed",
                kStoreFailed);
  }

  if (list->parsed()) {
    for (const engine::PrefEntry& entry : store->Entries()) {
      std::cout << Quote(entry.key) << " " << Describe(entry.value) << "\n";
    }
    return 0;
  }
  if (get->parsed()) {
    const std::optional<engine::StoredPref> value = store->Read(key);
    if (!value) {
      std::cerr << "singback-prefs: no key " << Quote(key) << "\n";
      return 1;
    }
    std::cout << Describe(*value) << "\n";
    return 0;
  }
  const bool saved = setInt->parsed() ? store->SetInt(key, *number) : store->SetString(key, text);
  return saved ? 0 : Fail("could not save " + Quote(key), kStoreFailed);
}
