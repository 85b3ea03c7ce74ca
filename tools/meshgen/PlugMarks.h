#pragma once
// The marks that let a player read a plug from straight above: its pin layout
// as dark studs on its top (the socket faces' shapes, a little larger, so a
// plug and the socket it fits show the same picture), an arrow at its front
// edge (its forward axis, so every quarter turn shows), the outline that says
// "fits here", the crossed badge that says "does not fit", and the white cross
// on a blocker. Darkness comes from shape, not colour: a stud's top faces down,
// away from the light, so it reads dark on any body and in greyscale, as the
// socket faces' holes do.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace meshgen {

class PlugMarks {
 public:
  /// How much larger the studs are laid out than the holes of the socket faces.
  static constexpr float kScale = 1.2f;
  /// Where the arrow's tip and base sit along +z: it sticks out of the body's front edge
  /// (0.4), dark against the table, so it shows on every body; and how far the studs
  /// stand above the plug's top.
  static constexpr float kArrowTip = 0.52f;
  static constexpr float kArrowBase = 0.3f;
  static constexpr float kStudHeight = 0.02f;

  /// Studs where `layout` ("Two", "Three", "Four") has its pins; on y = 0.
  static std::shared_ptr<engine::Mesh> Face(const std::string& name, const std::string& layout);
  /// The arrow along +z, from kArrowBase to kArrowTip; on y = 0.
  static std::shared_ptr<engine::Mesh> Arrow(const std::string& name);
  /// A thin rounded-square ring around a plug body, 0.8 across inside.
  static std::shared_ptr<engine::Mesh> FitOutline(const std::string& name);
  /// A disc badge with a dark cross standing on it.
  static std::shared_ptr<engine::Mesh> MisfitBadge(const std::string& name);
  /// A flat X for the top of a 1 x 1 blocker, standing on y = 0.
  static std::shared_ptr<engine::Mesh> BlockerCross(const std::string& name);
};

}  // namespace meshgen
