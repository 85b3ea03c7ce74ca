/*
 * Turns the component's fields into one TextDraw record per Gather call, unless the text is empty.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Node.h"
#include "engine/render/RenderFrame.h"

namespace engine {

void TextMesh::Gather(RenderFrame& frame) const {
  if (text.empty()) return;
  TextDraw draw;
  draw.text = text;
  draw.font = font;
  draw.fontSize = fontSize;
  draw.characterSize = characterSize;
  draw.lineSpacing = lineSpacing;
  draw.anchor = anchor;
  draw.alignment = alignment;
  draw.color = color;
  draw.localToWorld = GetNode().LocalToWorldMatrix();
  // The own copy once GetMaterial has made one, otherwise the shared asset, which may be null.
  draw.material = DrawMaterial();
  draw.layer = GetNode().Layer();
  draw.sortingOrder = sortingOrder;
  frame.texts.push_back(std::move(draw));
}

}  // namespace engine
