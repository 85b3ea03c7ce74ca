#pragma once
// An end line of a level template: a row of cubes with its value written on
// it ("4K" from 4000 up) that can shatter into pooled debris and be put back.
// A level finds the first one below its root.
//
// Reset brings back the cubes as walls with the wall material and shows the
// value again, so a line that was broken looks as it did before.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"

namespace game {

class CollisonBaseModel;

class EndLineParent : public engine::Component {
  COMPONENT_TYPE(EndLineParent)

 public:
  /// The value shown on the line and handed to its cubes.
  std::int32_t breakValue = 0;
  /// Every node below the line (inactive ones too) but the label's.
  std::vector<engine::Ref<engine::Node>> endLineCubes;
  /// Every grid prop below the line, inactive ones too.
  std::vector<engine::Ref<CollisonBaseModel>> endLineCollision;
  /// The first 3D text below the line, or none.
  engine::Ref<engine::TextMesh> textMesh;
  /// The material the cubes get back when the line is reset (the first wall colour).
  std::shared_ptr<engine::Material> wallMaterial;

  /// Writes the value and gathers the cubes and their props.
  void Start() override;
  /// Shatters every cube into debris from the pool.
  void Break();
  /// Puts the cubes back as walls.
  void ResetEndLine();

  /// The label for a value: the number, or whole thousands and "K" from 4000 up.
  static std::string ValueText(std::int32_t value);
};

}  // namespace game
