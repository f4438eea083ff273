// Which folder the player's data lives in.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "TempFolder.h"
#include "prefs/DataFolder.h"

using engine::DataFolder;

namespace {

// One row of the table: a flag value and an environment go in, and the chosen path and the name of
// its source come out.
struct FolderCase {
  const char* name;
  // Empty stands for no flag given.
  const char* flag;
  // Replaces the real environment, so results do not depend on the machine. A missing name is
  // unset, while an empty value is present but must be treated as unset.
  std::map<std::string, std::string> environment;
  const char* expected;
  const char* source;
};

class DataFolderChoice : public ::testing::TestWithParam<FolderCase> {};

}  // namespace

TEST_P(DataFolderChoice, FirstSetSourceWins) {
  const FolderCase& c = GetParam();
  const DataFolder folder = DataFolder::Resolve(c.flag, [&](const char* name) {
    auto it = c.environment.find(name);
    return it == c.environment.end() ? std::optional<std::string>() : it->second;
  });
  EXPECT_EQ(folder.Path(), std::filesystem::path(c.expected));
  EXPECT_EQ(folder.Source(), c.source);
}

// The order is flag, SINGBACK_DATA_DIR, XDG_DATA_HOME, HOME, then the working folder. The first
// two are used as given; "/x" from XDG becomes "/x/singback", and "/h" from HOME gains
// "/.local/share/singback".
INSTANTIATE_TEST_SUITE_P(
    Sources, DataFolderChoice,
    ::testing::Values(
        FolderCase{"Flag", "/d/flag", {{"SINGBACK_DATA_DIR", "/d/env"}}, "/d/flag", "--data-dir"},
        FolderCase{"Variable",
                   "",
                   {{"SINGBACK_DATA_DIR", "/d/env"}, {"XDG_DATA_HOME", "/x"}},
                   "/d/env",
                   "SINGBACK_DATA_DIR"},
        FolderCase{
            "Xdg", "", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/singback", "XDG_DATA_HOME"},
        FolderCase{"RelativeXdgIsIgnored",
                   "",
                   {{"XDG_DATA_HOME", "rel"}, {"HOME", "/h"}},
                   "/h/.local/share/singback",
                   "HOME"},
        FolderCase{"EmptyVariableIsUnset",
                   "",
                   {{"SINGBACK_DATA_DIR", ""}, {"HOME", "/h"}},
                   "/h/.local/share/singback",
                   "HOME"},
        FolderCase{"NoHome", "", {}, "singback-data", "working folder"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ensure has to create two missing levels, a and b. The second folder lies beneath x, which is
// written as a plain file, so no directory can be made there. Writing x relies on the first Ensure
// having created its parent.
TEST(DataFolder, EnsureCreatesTheFolderOrSaysWhyNot) {
  TempFolder temp;
  engine::Logger log;
  log.SetEcho(false);
  log.StartCapture();
  const DataFolder nested = DataFolder::Resolve((temp.Path() / "a" / "b").string());
  EXPECT_TRUE(nested.Ensure(log));
  EXPECT_TRUE(std::filesystem::is_directory(nested.Path()));
  EXPECT_EQ(nested.File("prefs.sqlite3"), temp.Path() / "a" / "b" / "prefs.sqlite3");
  const DataFolder underFile = DataFolder::Resolve((nested.File("x") / "y").string());
  std::ofstream(nested.File("x")) << "file";
  EXPECT_FALSE(underFile.Ensure(log));
  // The message names the source of the path, so the player knows which setting to change.
  EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Error, "--data-dir"), 1);
}
