// singback-prefs as support runs it: numbers read as they are written, the data folder given
// anywhere, and a store it may not use left exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "prefs/SqlitePreferenceStore.h"

namespace {

// The status stays -1 when the tool could not be started or did not exit normally, which no
// expected exit code matches.
struct ToolRun {
  int status = -1;
  std::string out;  // stdout and stderr together
};

// The command goes through a shell, so args is shell text and callers must quote what needs it.
ToolRun Tool(const std::string& args) {
  ToolRun run;
  FILE* pipe = popen(("'" + std::string(SINGBACK_PREFS_TOOL) + "' " + args + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer{};
  std::size_t n = 0;
  // Reads to the end of the output before pclose, so a tool that prints more than a pipe holds can
  // still finish.
  while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), n);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

class PrefsTool : public ::testing::Test {
 protected:
  // The quotes keep a path with spaces in one argument.
  std::string Dir() const { return "--data-dir '" + folder_.Path().string() + "'"; }
  TempFolder folder_;
};

}  // namespace

// "010" must read as decimal 10, not octal 8, and 2147483648 is one past the largest 32-bit value.
// The inner quotes in "' 5'" and "''" are for the shell: the tool receives a leading space and an
// empty argument.
TEST_F(PrefsTool, SetIntTakesSignedDecimalsOnly) {
  struct Case {
    const char* text;
    int status;
    const char* stored;  // what `get` prints afterwards, when it was stored
  };
  for (const Case& c :
       {Case{"010", 0, "integer 10"}, Case{"-7", 0, "integer -7"},
        Case{"+2147483647", 0, "integer 2147483647"}, Case{"-2147483648", 0, "integer -2147483648"},
        Case{"0x10", 2, nullptr}, Case{"2147483648", 2, nullptr}, Case{"1e3", 2, nullptr},
        Case{"' 5'", 2, nullptr}, Case{"5x", 2, nullptr}, Case{"''", 2, nullptr},
        Case{"--", 2, nullptr}, Case{"+", 2, nullptr}}) {
    // Resets the key to 1, so a refused value must leave "integer 1" behind and not the previous
    // case's number.
    Tool(Dir() + " set-int k 1");
    const ToolRun run = Tool(Dir() + " set-int k " + c.text);
    EXPECT_EQ(run.status, c.status) << c.text << ": " << run.out;
    EXPECT_EQ(Tool(Dir() + " get k").out, std::string(c.stored ? c.stored : "integer 1") + "\n")
        << c.text;
  }
}

TEST_F(PrefsTool, TakesTheDataFolderAfterTheSubcommandAndNamesAnUnknownOne) {
  EXPECT_EQ(Tool("set-string name Ana " + Dir()).status, 0);
  EXPECT_EQ(Tool("get name " + Dir()).out, "string \"Ana\"\n");
  const ToolRun unknown = Tool(Dir() + " remove name");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.out.find("unknown subcommand \"remove\""), std::string::npos) << unknown.out;
}

TEST_F(PrefsTool, ALockedStoreIsAnErrorAndStaysAsItWas) {
  EXPECT_EQ(Tool(Dir() + " set-int coint 200").status, 0);
  const auto file = folder_.Path() / engine::SqlitePreferenceStore::kFileName;
  auto bytes = [&] {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string before = bytes();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // In exclusive locking mode SQLite keeps the lock after COMMIT, until the connection closes, so
  // the tool meets a locked store for its whole run.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  const ToolRun run = Tool(Dir() + " set-int coint 100");
  sqlite3_close(other);
  // Status 3 tells a store that cannot be used from the 2 given for bad arguments.
  EXPECT_EQ(run.status, 3);
  EXPECT_NE(run.out.find("another program is using the file"), std::string::npos) << run.out;
  EXPECT_EQ(bytes(), before);
  // The store file is the single entry: the refused run left no backup, log or set-aside copy.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
  EXPECT_EQ(Tool(Dir() + " get coint").out, "integer 200\n");
}

TEST_F(PrefsTool, AGameHoldingTheStoreOpenReadsWhatTheToolWrites) {
  engine::Logger log;
  log.SetEcho(false);
  const engine::SqlitePreferenceStore::Options options;
  auto game = engine::SqlitePreferenceStore::Open(folder_.Path(), log, options);
  ASSERT_TRUE(game->SetInt("coint", 10));
  ASSERT_EQ(game->GetInt("coint"), 10);
  ASSERT_EQ(Tool(Dir() + " set-int coint 500").status, 0);
  // The open store may answer from what it last read until this interval has passed, so reading
  // sooner could still give 10.
  std::this_thread::sleep_for(options.recheckEvery);
  EXPECT_EQ(game->GetInt("coint"), 500);
  ASSERT_TRUE(game->SetInt("coint", 510));
  // Searches instead of comparing whole output, since the tool may print more than the value while
  // the game has the store open.
  EXPECT_NE(Tool(Dir() + " get coint").out.find("integer 510\n"), std::string::npos);
}
