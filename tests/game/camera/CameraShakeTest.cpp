#include "game/demo/CameraShake.h"

#include <gtest/gtest.h>

#include "engine/camera/CameraShakeEffect.h"
#include "game/camera/CameraSceneFixture.h"

namespace game {
namespace {

class CameraShakeTest : public camera_test::CameraSceneFixture {
 protected:
  CameraShakeTest() {
    mainNode->AddComponent<engine::CameraShakeEffect>();
    virtualCamera = AddVirtualCamera("VCam");
  }

  /// Adds the shake to the main camera's node and lets the scene start.
  CameraShake* AddShake(CameraShake::CameraType type) {
    auto* shake = mainNode->AddComponent<CameraShake>();
    shake->m_CameraType = type;
    shake->mainCamera = camera;
    shake->mainVirtualCamera = virtualCamera;
    engine.Frame(0.02f);
    return shake;
  }

  engine::VirtualCamera* virtualCamera = nullptr;
};

// The brain writes the live lens into the camera every late update, so the
// punch must show on the camera whichever kind the shake is set to.
TEST_F(CameraShakeTest, ASlowMotionPunchNarrowsTheShownViewAndRestoresViewAndSpeed) {
  for (auto type :
       {CameraShake::CameraType::NormalCamera, CameraShake::CameraType::VirtualCamera}) {
    SCOPED_TRACE(static_cast<int>(type));
    CameraShake* shake = AddShake(type);
    EXPECT_FLOAT_EQ(shake->startView, 60.0f);
    shake->ChangeTimeScale(10.0f, 0.3f);
    EXPECT_FLOAT_EQ(engine.time.TimeScale(), 0.2f);
    Run(1.0f);  // 0.2 s of game time
    EXPECT_LT(camera->fieldOfView, 55.0f);
    EXPECT_GT(camera->fieldOfView, 50.0f);
    Run(0.48f);  // almost 0.3 s of game time
    EXPECT_NEAR(camera->fieldOfView, 50.0f, 0.1f);
    Run(0.1f);
    EXPECT_FLOAT_EQ(engine.time.TimeScale(), 1.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
    engine.DestroyImmediate(shake);
  }
}

TEST_F(CameraShakeTest, ARealCameraWithoutABrainIsTweenedItself) {
  engine.DestroyImmediate(brain);
  engine.DestroyImmediate(&virtualCamera->GetNode());
  virtualCamera = nullptr;
  camera->fieldOfView = 40.0f;
  CameraShake* shake = AddShake(CameraShake::CameraType::NormalCamera);
  EXPECT_FLOAT_EQ(shake->startView, 40.0f);
  shake->DOFieldOfView(40.0f, 20.0f, 0.2f);
  Run(0.26f);
  EXPECT_FLOAT_EQ(camera->fieldOfView, 20.0f);
}

TEST_F(CameraShakeTest, AShakeRunsForItsTimeAndASecondOneIsCutShortByTheFirstEnd) {
  CameraShake* shake = AddShake(CameraShake::CameraType::NormalCamera);
  engine::CameraShakeEffect* effect = shake->m_Effect.Get();
  ASSERT_NE(effect, nullptr);
  EXPECT_FALSE(effect->Enabled());  // no shake until asked
  shake->Shake(engine::Vec3(0.5f), 0.3f);
  EXPECT_TRUE(effect->Enabled());
  Run(0.2f);
  shake->Shake(engine::Vec3(1.0f, 2.0f, 3.0f), 0.3f);
  EXPECT_FLOAT_EQ(effect->strength.y, 2.0f);
  Run(0.12f);
  EXPECT_FALSE(effect->Enabled());
}

}  // namespace
}  // namespace game
