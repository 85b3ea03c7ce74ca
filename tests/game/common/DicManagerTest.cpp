/*
 * Checks the two direction tables that the manager fills when it wakes: one gives the unit step
 * for a direction, the other the rotation in degrees that faces it.
 */
#include "game/common/DicManager.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/StandardTestEngine.h"

namespace game {
namespace {

TEST(DicManagerTest, TablesAreFilledOnWakeAndLeaveOutUpOrRight) {
  testsupport::StandardTestEngine engine;
  engine.GetScene().CreateRoot("Dic")->AddComponent<DicManager>();
  const DicManager* dic = DicManager::Instance();
  ASSERT_NE(dic, nullptr);
  const struct {
    MoveDirectionEnum direction;
    engine::Vec3 step, rotation;
  } cases[] = {
      {MoveDirectionEnum::Up, {0, 0, 1}, {0, 0, 0}},
      {MoveDirectionEnum::Down, {0, 0, -1}, {0, 180, 0}},
      {MoveDirectionEnum::Left, {-1, 0, 0}, {0, -90, 0}},
      {MoveDirectionEnum::Right, {1, 0, 0}, {0, 90, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dic->DirectionDic.at(c.direction), c.step) << static_cast<int>(c.direction);
    EXPECT_EQ(dic->RotationDic.at(c.direction), c.rotation) << static_cast<int>(c.direction);
  }
  EXPECT_EQ(dic->DirectionDic.size(), 4u);
  // UpOrRight names no single direction and has no entry, so looking it up with at() would throw.
  // Its number, 4, follows those of the four real directions.
  EXPECT_EQ(dic->RotationDic.count(MoveDirectionEnum::UpOrRight), 0u);
  EXPECT_EQ(static_cast<int>(MoveDirectionEnum::UpOrRight), 4);
}

}  // namespace
}  // namespace game
