/*
 * Checks the layout of generated identifier text and that two calls in a row give different text.
 */
#include "engine/core/Guid.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GuidTest, IdsHaveTheStandardFormAndDiffer) {
  const std::string a = Guid::NewText();
  ASSERT_EQ(a.size(), 36u);
  EXPECT_EQ(a[8], '-');
  EXPECT_EQ(a[14], '4');
  EXPECT_NE(a, Guid::NewText());
}

}  // namespace
}  // namespace engine
