// Random streams: fixed by the seed and their number, whatever was drawn before.
#include <gtest/gtest.h>

#include <vector>

#include "core/Random.h"

namespace {

std::vector<int> Draws(engine::Random random) {
  std::vector<int> out;
  for (int i = 0; i < 8; ++i) out.push_back(random.Range(0, 1000));
  return out;
}

TEST(RandomTest, AStreamDependsOnTheSeedAndItsNumberOnly) {
  engine::Random quiet(7);
  engine::Random busy(7);
  for (int i = 0; i < 100; ++i) busy.Range(0, 10);
  EXPECT_EQ(Draws(quiet.Stream(3)), Draws(busy.Stream(3)));
  EXPECT_NE(Draws(quiet.Stream(3)), Draws(quiet.Stream(4)));
  EXPECT_NE(Draws(quiet.Stream(3)), Draws(engine::Random(8).Stream(3)));
  // Reseeding moves the streams with the seed.
  busy.Seed(8);
  EXPECT_EQ(Draws(busy.Stream(3)), Draws(engine::Random(8).Stream(3)));
}

}  // namespace
