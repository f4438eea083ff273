// The chart tool as content scripts call it: output that reads back exactly, and exit statuses.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ChartText.h"
#include "charts/ChartReader.h"
#include "core/Logger.h"

namespace game {
namespace {

// Runs the chart tool as a child process and checks what a calling script can see: its standard
// output, its exit status and, for files it cannot take, its error line. Write stores chart text
// in the test temp directory and returns the path; RunTool puts that into a shell command and
// returns the result as a ToolRun. The schedule test also reads the same text through ChartReader
// in this process, and the two results must agree float for float.
struct ToolRun {
  // Kept when the pipe cannot be opened or the child does not exit normally. An exit status lies
  // in 0 to 255, so -1 matches no expected one.
  int status = -1;
  std::string out;
};

// The arguments reach the shell as they stand, so any quoting is up to the caller.
ToolRun RunTool(const std::string& arguments) {
  ToolRun run;
  const std::string command = std::string(SINGBACK_CHART_TOOL) + " " + arguments + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // Reached only after end of file: closing the pipe on a tool that is still writing could end it
  // by SIGPIPE and hide its own status.
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class ChartToolTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    // The unnamed stream closes at the end of this statement, so the text is written out before a
    // tool is started on it.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
};

TEST_F(ChartToolTest, PrintsTheScheduleSoThatEveryFloatReadsBackExactly) {
  // In a must-hit section, codes above 3 belong to the opponent: type 6 fills that side, 1 and 2
  // the player's. The empty section only adds its false to "sections".
  const std::string chart = testing::ChartJson(
      testing::SectionJson(true, "[1000.1234,1,0],[333.3333,6,123.4567],[0.1,2]") + "," +
      testing::SectionJson(false, ""));
  const ToolRun run = RunTool("schedule " + Write("tool-good.json", chart));
  ASSERT_EQ(run.status, 0);
  const nlohmann::json printed = nlohmann::json::parse(run.out);

  engine::Logger log;
  log.SetEcho(false);
  ChartReader reader;
  ChartSchedule expected;
  ASSERT_TRUE(reader.Read("tool-good.json", chart, expected, log));
  EXPECT_EQ(printed["bpm"], 150);
  EXPECT_EQ(printed["speed"].get<float>(), expected.song.speed);
  EXPECT_EQ(printed["sections"], nlohmann::json::parse("[true,false]"));
  auto expectSide = [](const nlohmann::json& side, const std::deque<Notes>& notes,
                       const std::deque<float>& spawns) {
    // Leaves only the lambda when the sizes differ, which keeps the indexing below within both
    // arrays.
    ASSERT_EQ(side.size(), notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(side[i]["time"].get<float>(), notes[i].time);
      EXPECT_EQ(side[i]["type"].get<int>(), notes[i].type);
      EXPECT_EQ(side[i]["length"].get<float>(), notes[i].length);
      EXPECT_EQ(side[i]["spawn"].get<float>(), spawns[i]);
    }
  };
  expectSide(printed["player"], expected.dataSong, expected.dataTime);
  expectSide(printed["opponent"], expected.dataSongOpponent, expected.dataTimeOpponent);
  // The float nearest 1000.1234 is 1000.1234130859375. Printed with all those digits it would
  // still pass the comparisons above, so the text itself is searched.
  EXPECT_NE(run.out.find("\"time\":1000.1234"), std::string::npos) << run.out;  // shortest form
}

// 1e39 exceeds the largest float, about 3.4e38, and becomes infinite. The first and last entries
// have such a time and drop out; those at 5 and 7 stay with infinite lengths, printed as strings
// because JSON has no number for them.
TEST_F(ChartToolTest, InfinitiesKeepTheirSignAndNotesThatNeverComeAreLeftOut) {
  const ToolRun run =
      RunTool("schedule " +
              Write("tool-inf.json", testing::ChartJson(testing::SectionJson(
                                         true, "[1e39,1,0],[5,1,1e39],[7,2,-1e39],[-1e39,3]"))));
  ASSERT_EQ(run.status, 0);
  const nlohmann::json printed = nlohmann::json::parse(run.out);
  ASSERT_EQ(printed["player"].size(), 2u) << run.out;
  EXPECT_EQ(printed["player"][0]["length"], "inf");
  EXPECT_EQ(printed["player"][1]["length"], "-inf");
}

// A path that is not a chart file at all ends at once with status 1, never a hang or a crash.
TEST_F(ChartToolTest, ReadsRegularFilesUpToTheGamesLimitOnly) {
  const std::string fifo = ::testing::TempDir() + "/tool-fifo.json";
  // mkfifo fails on a path that exists, such as one left by an interrupted run.
  std::filesystem::remove(fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string large = Write("tool-large.json", "");
  std::filesystem::resize_file(large, 64u * 1024u * 1024u + 1u);
  for (const std::string& path : {std::string("/dev/zero"), fifo, large}) {
    // Redirections apply from left to right: stderr joins the pipe first, then stdout alone is
    // discarded. The other way round, both would vanish.
    const std::string command =
        std::string(SINGBACK_CHART_TOOL) + " schedule '" + path + "' 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[512] = {};
    const bool said = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << path;
    EXPECT_TRUE(said &&
                std::string(line).rfind("singback-chart: cannot read " + path + ": it is", 0) == 0)
        << path << ": " << line;
  }
  std::filesystem::remove(fifo);
  std::filesystem::remove(large);
}

TEST_F(ChartToolTest, ExitStatusSaysWhetherTheChartReadOrTheCallWasWrong) {
  struct Case {
    std::string arguments;
    int status;
  };
  // The binary text gives its length because it starts with a null byte, which would otherwise end
  // it at once.
  const Case cases[] = {
      {"schedule " + Write("tool-bad.json", "{\"song\":{\"notes\":[{}]}}"), 1},
      {"schedule " + Write("tool-binary.json", std::string("\0\xff{[", 4)), 1},
      {"schedule " + ::testing::TempDir() + "/does-not-exist.json", 1},
      {"schedule " + ::testing::TempDir(), 1},
      {"", 2},
      {"schedule", 2},
      {"transpose x.json", 2},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.arguments;
    EXPECT_TRUE(run.out.empty()) << c.arguments;
  }
}

}  // namespace
}  // namespace game
