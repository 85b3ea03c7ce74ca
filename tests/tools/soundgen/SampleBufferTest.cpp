/*
 * Checks how a sample buffer treats writes outside its range, samples too loud for 16 bits, and
 * normalising when there is nothing to scale.
 */
#include "tools/soundgen/SampleBuffer.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(SampleBuffer, LoopingBufferFoldsTailsOntoItsStartAndOneShotDropsThem) {
  struct Case {
    bool loops;
    float expectedAtStart;
  };
  for (const Case& c : {Case{true, 0.5f}, Case{false, 0.0f}}) {
    SCOPED_TRACE(c.loops ? "looping" : "one-shot");
    SampleBuffer buffer(10, 1.0, c.loops);
    ASSERT_EQ(buffer.Size(), 10u);
    // With ten samples, index 10 wraps to 0 and index -1 to 9 when looping; a one-shot must ignore
    // both.
    buffer.Add(10, 0.5f);   // one past the end
    buffer.Add(-1, 0.25f);  // one before the start
    EXPECT_FLOAT_EQ(buffer.Samples()[0], c.expectedAtStart);
    EXPECT_FLOAT_EQ(buffer.Samples()[9], c.loops ? 0.25f : 0.0f);
  }
}

TEST(SampleBuffer, QuantisesWithoutWrappingAroundOnOverload) {
  SampleBuffer buffer(4, 1.0);
  buffer.Add(0, 1.0f);
  buffer.Add(1, -3.0f);
  buffer.Add(2, 0.5f);
  const auto pcm = buffer.ToPcm16();
  EXPECT_GT(pcm[0], 29000);
  EXPECT_LE(pcm[0], 32767);
  EXPECT_LT(pcm[1], -29000);
  EXPECT_GE(pcm[1], -32767);
  // Half scale is 0.5 * 32767 = 16383.5, rounded up to 16384.
  EXPECT_EQ(pcm[2], 16384);
  EXPECT_EQ(pcm[3], 0);
}

TEST(SampleBuffer, NormalizeLeavesSilenceSilent) {
  SampleBuffer buffer(8, 1.0);
  // Silence has a peak of zero, so a plain division by the peak would give NaN, which fails the
  // comparison below.
  buffer.Normalize(0.8f);
  for (float s : buffer.Samples()) EXPECT_EQ(s, 0.0f);
}

}  // namespace
}  // namespace soundgen
