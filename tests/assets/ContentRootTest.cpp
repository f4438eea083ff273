// Finding the content folder: an explicit choice, then the environment, then beside the program.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TempContent.h"
#include "assets/ContentRoot.h"
#include "core/Logger.h"

// The environment variable belongs to the whole process, so the constructor keeps its value and
// the destructor puts it back, or unsets it when nothing was saved. Otherwise a value set by one
// test would reach the next.
class ContentRootTest : public ::testing::Test {
 protected:
  ContentRootTest() {
    log.SetEcho(false);
    log.StartCapture();
    if (const char* env = std::getenv("SINGBACK_CONTENT_DIR")) saved = env;
  }
  ~ContentRootTest() override {
    if (saved.empty()) {
      unsetenv("SINGBACK_CONTENT_DIR");
    } else {
      setenv("SINGBACK_CONTENT_DIR", saved.c_str(), 1);
    }
  }
  engine::Logger log;
  std::string saved;
  TempContent a;
  TempContent b;
};

TEST_F(ContentRootTest, ChoiceBeatsEnvironmentWhichBeatsTheProgramFolder) {
  setenv("SINGBACK_CONTENT_DIR", b.Root().c_str(), 1);
  // Expected paths are made canonical because the temporary folder may itself be reached through a
  // symbolic link.
  EXPECT_EQ(engine::FindContentRoot(a.Root(), log), std::filesystem::canonical(a.Root()));
  EXPECT_EQ(engine::FindContentRoot(std::nullopt, log), std::filesystem::canonical(b.Root()));
  EXPECT_EQ(engine::FindContentRoot(a.Base() / "missing", log),
            std::filesystem::canonical(b.Root()))
      << "a choice naming no folder falls through";
}

TEST_F(ContentRootTest, NoFolderAnywhereIsOneLoggedError) {
  setenv("SINGBACK_CONTENT_DIR", (a.Base() / "missing").c_str(), 1);
  // The folder beside the program is the last place searched and is outside this test's control;
  // if it exists, the search succeeds and there is no failure to check.
  if (std::filesystem::is_directory(engine::ExecutableDir() / "content")) {
    GTEST_SKIP() << "the test program has a content folder beside it";
  }
  EXPECT_EQ(engine::FindContentRoot(a.Base() / "also-missing", log), std::nullopt);
  EXPECT_EQ(log.CountCapturedContaining(engine::LogLevel::Error, "also-missing"), 1);
}
