#pragma once
// Text placed in the 3D scene (the value on an end line, labels on props),
// laid out by the front end with the named font at the node's transform,
// facing along the node's -Z (towards a camera looking along +Z): one line is
// `characterSize` world units high, and `anchor` sits at the node's origin.

#include <string>

#include "engine/fields/EnumNames.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

/// How lines of different widths line up within the block.
enum class TextAlignment { Left, Center, Right };

class TextMesh : public Renderer {
  COMPONENT_TYPE(TextMesh)
 public:
  std::string text;
  /// Font asset name; empty for the front end's default font.
  std::string font;
  /// Pixel size the glyphs are rasterised at (sharpness, not size); 0 for the front end's choice.
  int fontSize = 0;
  /// World height of one line.
  float characterSize = 1.0f;
  /// Distance between baselines in lines.
  float lineSpacing = 1.0f;
  TextAnchor anchor = TextAnchor::UpperLeft;
  TextAlignment alignment = TextAlignment::Left;
  Color color{1.0f};

  /// One text block at the node's world matrix (nothing for empty text).
  void Gather(RenderFrame& frame) const override;
};

}  // namespace engine

ENUM_NAMES(engine::TextAlignment, {engine::TextAlignment::Left, "Left"},
           {engine::TextAlignment::Center, "Center"}, {engine::TextAlignment::Right, "Right"})
