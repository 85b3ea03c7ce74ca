/*
 * Checks how the window's options are taken from the command line before the shared parser sees
 * it. Extract edits the argument list in place, fills the options, and reports a bad value through
 * its result and an error text.
 */
#include <gtest/gtest.h>

#include "app/window/WindowOptions.h"

namespace {

TEST(WindowOptionsTest, TakesOutTheWindowsOwnOptions) {
  std::vector<std::string> args = {"--size", "540x960", "--frames", "12", "--seed", "3"};
  app::WindowOptions options;
  std::string error;
  ASSERT_TRUE(app::WindowOptions::Extract(args, options, error)) << error;
  EXPECT_EQ(options.frameLimit, 12);
  // Extract notes that a size was given but leaves --size and its value in the list.
  EXPECT_TRUE(options.sizeGiven);
  EXPECT_EQ(args, (std::vector<std::string>{"--size", "540x960", "--seed", "3"}))
      << "the shared options are left for the shared parser";
}

TEST(WindowOptionsTest, RefusesABadFrameCountSayingWhatItGot) {
  for (const auto& bad : std::vector<std::vector<std::string>>{
           {"--frames"}, {"--frames", "0"}, {"--frames", "x2"}, {"--frames", "-4"}}) {
    SCOPED_TRACE(bad.size() > 1 ? bad[1] : "(none)");
    // Extract changes the list it is given, so it gets a copy.
    std::vector<std::string> args = bad;
    app::WindowOptions options;
    std::string error;
    EXPECT_FALSE(app::WindowOptions::Extract(args, options, error));
    EXPECT_NE(error.find("--frames needs"), std::string::npos) << error;
  }
}

}  // namespace
