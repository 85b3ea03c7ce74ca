/*
 * Checks how a collision matrix is read from JSON and written back, and how malformed input is
 * refused. Good input is tested through layer queries and a round trip; bad input comes from a
 * table that gives both the place and the wording of the error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/CollisionMatrix.h"

namespace {

using engine::CollisionMatrix;
using engine::FieldError;
using engine::Json;

TEST(CollisionMatrixTest, ReadsIgnoredPairsBothWaysAndKeepsTheRest) {
  const CollisionMatrix m =
      CollisionMatrix::FromJson(Json::parse(R"({"ignore": [[3, 7], [9, 8], [5, 5]]})"));
  EXPECT_FALSE(m.LayersMeet(3, 7));
  EXPECT_FALSE(m.LayersMeet(7, 3));
  EXPECT_FALSE(m.LayersMeet(8, 9));
  EXPECT_FALSE(m.LayersMeet(5, 5));
  EXPECT_TRUE(m.LayersMeet(3, 8));
  EXPECT_TRUE(m.LayersMeet(0, 31));
  EXPECT_TRUE(m.LayersMeet(7, 7));
  // Writing puts the pairs in a fixed order, lower layer first and then sorted, so [9, 8] returns
  // as [8, 9].
  EXPECT_EQ(m.ToJson(), Json::parse(R"({"ignore": [[3, 7], [5, 5], [8, 9]]})"));
  EXPECT_EQ(CollisionMatrix::FromJson(m.ToJson()), m);
  EXPECT_EQ(CollisionMatrix::FromJson(Json::parse(R"({"ignore": []})")), CollisionMatrix());
}

struct BadMatrix {
  std::string name;
  std::string json;
  // In "/ignore/1/1" the indices count from zero: second pair, second layer. An empty pointer
  // means the matrix value itself.
  std::string pointer;  // where the error points, below the matrix value
  std::string says;     // a fragment of the message
  friend void PrintTo(const BadMatrix& c, std::ostream* os) { *os << c.name; }
};

class BadMatrixTest : public ::testing::TestWithParam<BadMatrix> {};

TEST_P(BadMatrixTest, IsRefusedWithPlaceAndExpectation) {
  const BadMatrix& c = GetParam();
  try {
    CollisionMatrix::FromJson(Json::parse(c.json));
    // Reached only if the bad input was accepted. An exception of another type passes the catch
    // below and fails the test as well.
    FAIL() << "accepted " << c.json;
  } catch (const FieldError& e) {
    EXPECT_EQ(e.Pointer(), c.pointer);
    EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, BadMatrixTest,
    ::testing::Values(
        BadMatrix{"NotAnObject", "[[3, 7]]", "", "expected an object"},
        BadMatrix{"UnknownKey", R"({"allow": []})", "/allow", "unknown key"},
        BadMatrix{"PairsNotAList", R"({"ignore": 3})", "/ignore", "array of layer pairs"},
        BadMatrix{"ThreeLayers", R"({"ignore": [[1, 2, 3]]})", "/ignore/0", "pair"},
        BadMatrix{"LayerTooHigh", R"({"ignore": [[3, 7], [8, 32]]})", "/ignore/1/1",
                  "0..31, found 32"},
        BadMatrix{"NegativeLayer", R"({"ignore": [[-1, 2]]})", "/ignore/0/0", "0..31"},
        BadMatrix{"LayerByName", R"({"ignore": [["Water", 2]]})", "/ignore/0/0", "layer number"},
        BadMatrix{"FractionalLayer", R"({"ignore": [[2.5, 2]]})", "/ignore/0/0", "layer number"}),
    [](const auto& param) { return param.param.name; });

}  // namespace
