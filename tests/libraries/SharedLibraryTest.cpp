// Libraries opened at run time: a missing one is a clear, lasting refusal; a present one gives
// its functions, and SDL's load on this machine.
#include <gtest/gtest.h>

#include <string>

#include "core/Logger.h"
#include "libraries/SdlRuntime.h"
#include "libraries/SharedLibrary.h"

namespace {

TEST(SharedLibraryTest, AMissingLibraryIsRefusedWithTheLoadersReasonEveryTime) {
  // Constructing only names the library; the attempt to load it comes with Open.
  engine::SharedLibrary missing("libsingback-not-here.so.0");
  std::string error;
  EXPECT_FALSE(missing.Open(error));
  EXPECT_NE(error.find("libsingback-not-here.so.0"), std::string::npos) << error;
  std::string again;
  // Symbol on a library that failed to open gives null and the same reason as Open did, so a
  // caller may skip Open and still learn the cause.
  EXPECT_EQ(missing.Symbol("anything", again), nullptr);
  EXPECT_EQ(again, error);
  EXPECT_FALSE(missing.IsOpen());
}

TEST(SharedLibraryTest, APresentLibraryGivesItsFunctionsAndNamesOneItLacks) {
  engine::SharedLibrary maths("libm.so.6");
  std::string error;
  EXPECT_FALSE(maths.IsOpen());
  using Cosine = double (*)(double);
  // Symbol opens the library on first use, with no call to Open. The cast is unchecked: Cosine
  // must match the C signature of cos exactly.
  const auto cosine = reinterpret_cast<Cosine>(maths.Symbol("cos", error));
  ASSERT_NE(cosine, nullptr) << error;
  EXPECT_TRUE(maths.IsOpen());
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(maths.Symbol("no_such_function_here", error), nullptr);
  EXPECT_NE(error.find("no_such_function_here"), std::string::npos) << error;
}

TEST(SdlRuntimeTest, LoadsSdlAndItsFontLibrary) {
  engine::Logger log;
  log.SetEcho(false);
  log.StartCapture();
  EXPECT_TRUE(engine::SdlRuntime::Load(log));
  EXPECT_TRUE(engine::SdlRuntime::Loaded());
  EXPECT_NE(engine::SdlRuntime::SdlFunction("SDL_GetTicks"), nullptr);
  EXPECT_NE(engine::SdlRuntime::TtfFunction("TTF_Init"), nullptr);
  // Capture began before Load, so an empty log shows that loading had nothing to report.
  EXPECT_TRUE(log.Captured().empty());
}

}  // namespace
