// Which libraries a headless run opens: a match opens none of SDL's (the window, sound and font
// libraries and the fifty they bring) nor libsndfile and its codecs (its clips are timed from
// their headers); a screenshot opens SDL when it is taken. Read from the dynamic loader's own
// account of the files it maps (glibc's LD_DEBUG).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "GameRun.h"
#include "RunnerDataDir.h"

namespace runnertest {
namespace {

// The loader's report of one headless run with `args`.
std::string LoaderReport(const DataDir& data, const std::string& args) {
  const std::string report = data / "loader.txt";
  const GameRun run =
      GameRun::Of(std::string("LD_DEBUG=files '") + SINGBACK_GAME +
                      "' --headless --autoplay --data-dir '" + data.Path() + "' " + args,
                  report);
  EXPECT_EQ(run.status, 0) << run.out;
  std::ifstream in(report);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(LoadedLibrariesRunTest, AHeadlessMatchOpensNeitherSdlNorTheDecoderAndAScreenshotOpensSdl) {
  const DataDir data("libraries");
  const std::string match = LoaderReport(data, "--song Tutorial --difficulty 0 --quit-after 20");
  ASSERT_NE(match.find("file=libsqlite3"), std::string::npos) << "the loader reports its files";
  EXPECT_EQ(match.find("libSDL2"), std::string::npos);
  EXPECT_EQ(match.find("libX11"), std::string::npos);
  EXPECT_EQ(match.find("libpulse"), std::string::npos);
  EXPECT_EQ(match.find("libsndfile"), std::string::npos);
  EXPECT_EQ(match.find("libvorbis"), std::string::npos);

  const std::string shot = data / "shot.png";
  const std::string picture =
      LoaderReport(data, "--song Tutorial --quit-after 2 --screenshot 1 '" + shot + "'");
  EXPECT_NE(picture.find("file=libSDL2-2.0.so.0"), std::string::npos);
  EXPECT_NE(picture.find("file=libSDL2_ttf-2.0.so.0"), std::string::npos);
  EXPECT_TRUE(std::ifstream(shot).good());
}

}  // namespace
}  // namespace runnertest
