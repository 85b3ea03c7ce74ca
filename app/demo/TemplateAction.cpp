/*
 * Runs one configured action, chosen by its kind, on other components of the scene. A button
 * click, a player entering the trigger or the scene's start all lead to Run, which finds the
 * component the action needs and calls it. Each path through Run ends in a log line, either what
 * was done or what was not found. Most kinds look on the target node, while the camera, shake and
 * final box kinds can use a shared instance.
 */
#include "app/demo/TemplateAction.h"

#include <cstdio>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/fields/FieldCodec.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "game/camera/CameraManager.h"
#include "game/camera/CameraType.h"
#include "game/common/NameCode.h"
#include "game/core/FuncManager.h"
#include "game/demo/CameraShake.h"
#include "game/demo/CollisionCoinBox.h"
#include "game/demo/FinalPart.h"
#include "game/demo/NextLevelPanel.h"
#include "game/demo/ScrollViewController.h"
#include "game/ui/Star.h"
#include "game/demo/TransitionPanel.h"
#include "game/demo/UIArrow.h"
#include "game/demo/WallParent.h"
#include "game/props/BrokenBrick.h"
#include "game/props/CollisonBaseModel.h"
#include "game/props/EndLineParent.h"
#include "game/ui/BaseUIManager.h"

// KindName reads this table, so a kind left out of it would be logged as a bare number.
ENUM_NAMES(app::TemplateAction::Kind, {app::TemplateAction::Kind::ShowPanel, "ShowPanel"},
           {app::TemplateAction::Kind::HidePanel, "HidePanel"},
           {app::TemplateAction::Kind::ShowStars, "ShowStars"},
           {app::TemplateAction::Kind::PlayTransition, "PlayTransition"},
           {app::TemplateAction::Kind::Shake, "Shake"},
           {app::TemplateAction::Kind::SlowMotion, "SlowMotion"},
           {app::TemplateAction::Kind::BreakEndLine, "BreakEndLine"},
           {app::TemplateAction::Kind::ResetEndLine, "ResetEndLine"},
           {app::TemplateAction::Kind::OpenFinalBox, "OpenFinalBox"},
           {app::TemplateAction::Kind::Rainbow, "Rainbow"},
           {app::TemplateAction::Kind::FrameWalls, "FrameWalls"},
           {app::TemplateAction::Kind::FollowPlayer, "FollowPlayer"},
           {app::TemplateAction::Kind::PointArrow, "PointArrow"},
           {app::TemplateAction::Kind::SizeScrollGrid, "SizeScrollGrid"})

namespace app {

namespace {

constexpr float kShakeStrength = 0.4f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kSlowMotionDegrees = 10.0f;
constexpr float kSlowMotionSeconds = 0.3f;
constexpr int kStars = 3;
constexpr float kTransitionSeconds = 0.5f;

// Zero and negative amounts both select the fallback, so an amount cannot ask for "none".
float OrDefault(float amount, float fallback) {
  return amount > 0.0f ? amount : fallback;
}

std::string Decimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return text;
}

// What the line shows now: its label, the cubes standing and the debris flying.
std::string EndLineState(const game::EndLineParent& line) {
  // Cubes count by their own active flag, so they still count as standing under a hidden parent.
  // Debris must be active all the way up the hierarchy. Empty slots in the cube list are skipped.
  int standing = 0;
  for (const auto& prop : line.endLineCollision)
    if (prop && prop->GetNode().ActiveSelf()) ++standing;
  int debris = 0;
  for (const game::BrokenBrick* brick : line.GetNode().GetComponentsInChildren<game::BrokenBrick>())
    if (brick->GetNode().ActiveInHierarchy()) ++debris;
  const engine::TextMesh* label = line.textMesh.Get();
  const bool shown = label && label->GetNode().ActiveSelf();
  return "label " + (shown ? "\"" + label->text + "\"" : std::string("hidden")) + ", " +
         std::to_string(standing) + " cubes standing, " + std::to_string(debris) + " debris flying";
}

}  // namespace

void TemplateAction::Register(engine::ComponentRegistry& registry) {
  registry.Register<TemplateAction>()
      .Field("action", &TemplateAction::action)
      .Field("target", &TemplateAction::target)
      .Field("button", &TemplateAction::button)
      .Field("amount", &TemplateAction::amount)
      .Field("runAtStart", &TemplateAction::runAtStart);
}

std::string TemplateAction::KindName(Kind kind) {
  // A value outside the table comes back as its number, so a log line can still be written for it.
  for (const auto& [value, name] : engine::EnumNames<Kind>::Values())
    if (value == kind) return std::string(name);
  return std::to_string(static_cast<int>(kind));
}

void TemplateAction::Start() {
  if (!button) button = GetNode().GetComponent<engine::Button>();
  // listening_ keeps a repeated Start from adding a second listener, which would run the action
  // twice per click.
  if (engine::Button* own = button.Get(); own && !listening_) {
    own->onClick.AddListener(*this, [this] { Run(); });
    listening_ = true;
  }
  if (runAtStart) Run();
}

void TemplateAction::OnTriggerEnter(engine::Collider& other) {
  if (other.GetNode().Tag() != game::NameCode::Player) return;
  // A trigger entry is ignored while the component is off; a direct call to Run does not make this
  // check.
  if (!IsActiveAndEnabled()) return;
  Run();
}

void TemplateAction::Run() {
  // Returns void, so "return missing(...)" logs and leaves Run in one statement.
  const auto missing = [this](const char* what) {
    engine::Log::Error("TemplateAction on \"" + GetNode().Path() + "\": its target has no " + what +
                       ", so the action does nothing; name a node that carries one");
  };
  // One line per action, so a person reading the log (or a scenario) sees what ran.
  const auto said = [this](const std::string& detail) {
    engine::Log::Info("TemplateAction \"" + GetNode().Path() + "\": " + KindName(action) +
                      (detail.empty() ? "" : ": " + detail));
  };
  // Null when no target is named; each kind that needs one checks it before use.
  engine::Node* on = target.Get();
  switch (action) {
    case Kind::ShowPanel:
    case Kind::HidePanel: {
      auto* panel = on ? on->GetComponent<game::BaseUIManager>() : nullptr;
      if (!panel) return missing("panel");
      if (action == Kind::ShowPanel)
        panel->Show();
      else
        panel->Hide();
      return said(on->Path());
    }
    case Kind::ShowStars: {
      auto* panel = on ? on->GetComponent<game::NextLevelPanel>() : nullptr;
      if (!panel) return missing("NextLevelPanel");
      panel->Show();
      // The fraction is cut off: 2.7 lights 2 stars and 0 takes the default 3, but 0.5 passes as
      // positive and becomes 0.
      const int stars = static_cast<int>(OrDefault(amount, kStars));
      panel->ShowStar(stars);
      return said(std::to_string(stars) + " stars");
    }
    case Kind::PlayTransition: {
      auto* panel = on ? on->GetComponent<game::TransitionPanel>() : nullptr;
      if (!panel) return missing("TransitionPanel");
      const float seconds = OrDefault(amount, kTransitionSeconds);
      // The effect draws only while its panel is shown: open it for the run, close it after.
      const engine::Ref<game::TransitionPanel> held(panel);
      // The cast selects the base panel's plain Show, which opens the panel, rather than the timed
      // Show that runs the effect.
      static_cast<game::BaseUIManager*>(panel)->Show();
      // Show's callback starts the timed Hide, and that one's callback closes the panel. Both get
      // the same seconds, so an amount of 0 means 0.5 for each half.
      panel->Show(seconds, [held, seconds] {
        if (game::TransitionPanel* p = held.Get())
          p->Hide(seconds, [held] {
            if (game::TransitionPanel* done = held.Get())
              static_cast<game::BaseUIManager*>(done)->Hide();
          });
      });
      return said("");
    }
    case Kind::Shake:
    case Kind::SlowMotion: {
      game::CameraShake* shake = game::CameraShake::Instance();
      // Has its own message, as the shake is looked up scene-wide and the target plays no part.
      if (!shake) {
        engine::Log::Error("TemplateAction on \"" + GetNode().Path() +
                           "\": no CameraShake in the scene; place one beside the camera");
        return;
      }
      if (action == Kind::Shake) {
        // The amount sets the strength equally on all three axes; the duration is fixed.
        shake->Shake(engine::Vec3(OrDefault(amount, kShakeStrength)), kShakeSeconds);
        return said("");
      }
      shake->ChangeTimeScale(OrDefault(amount, kSlowMotionDegrees), kSlowMotionSeconds);
      // The scale is read back after the call, so the log shows the engine's value and not the
      // amount, which is in degrees.
      return said("time runs at " + Decimal(OwnEngine().time.TimeScale()));
    }
    case Kind::BreakEndLine:
    case Kind::ResetEndLine: {
      auto* line = on ? on->GetComponent<game::EndLineParent>() : nullptr;
      if (!line) return missing("EndLineParent");
      if (action == Kind::BreakEndLine)
        line->Break();
      else
        line->ResetEndLine();
      // Described after the call, so the line reports the end line as the action left it.
      return said(EndLineState(*line));
    }
    case Kind::OpenFinalBox: {
      // The shared instance is used only when no target is named. A target without a FinalPart is
      // reported, not replaced by the instance.
      auto* box = on ? on->GetComponent<game::FinalPart>() : game::FinalPart::Instance();
      if (!box) return missing("FinalPart");
      box->OpenCoinBox();
      return said("");
    }
    case Kind::Rainbow: {
      auto* box = on ? on->GetComponent<game::CollisionCoinBox>() : nullptr;
      if (!box) return missing("CollisionCoinBox");
      box->PlayWinRainbow();
      return said("");
    }
    case Kind::FrameWalls: {
      auto* walls = on ? on->GetComponent<game::WallParent>() : nullptr;
      if (!walls) return missing("WallParent");
      // The walls may not have been set up yet when this runs, for instance at scene start, so
      // Init is called if the camera target is still unset.
      if (!walls->carmeraTarget) walls->Init();
      auto* cameras = game::FuncManager::GetManager<game::CameraManager>();
      if (!cameras) return missing("CameraManager under the FuncManager");
      if (engine::Node* frame = walls->carmeraTarget.Get())
        cameras->SetFollowTarget(game::CameraType::MainCamera, frame);
      return said("view size " + Decimal(walls->ViewSize()));
    }
    case Kind::FollowPlayer: {
      auto* cameras = game::FuncManager::GetManager<game::CameraManager>();
      if (!cameras) return missing("CameraManager under the FuncManager");
      cameras->HaulBackVirtualCameraByDampingZero();
      return said("");
    }
    case Kind::PointArrow: {
      // The arrow sits on the action's own node, and the target is what it points at, so both must
      // be present.
      auto* arrow = GetNode().GetComponent<game::UIArrow>();
      if (!arrow || !on) return missing("UIArrow beside the action, or the action no target,");
      arrow->Init(*on);
      return said(on->Path());
    }
    case Kind::SizeScrollGrid: {
      auto* grid = on ? on->GetComponent<game::ScrollViewController>() : nullptr;
      if (!grid) return missing("ScrollViewController");
      grid->RefreshGridLayoutGroup();
      return said(std::to_string(grid->imageCount) + " rows");
    }
  }
}

}  // namespace app
