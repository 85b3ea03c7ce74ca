/*
 * Turns the component's fields into one TextDraw record for the frame, with the text translated on
 * the way; layout is left to whoever reads the record.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/RenderFrame.h"
#include "engine/text/TextCatalog.h"

namespace engine {

void TextMesh::Gather(RenderFrame& frame) const {
  if (text.empty()) return;
  TextDraw draw;
  const Engine* engine = GetNode().GetEngine();
  const TextCatalog* catalog = engine ? engine->FindService<TextCatalog>() : nullptr;
  // The lookup runs anew on each Gather and `text` keeps its source wording; without an engine or
  // a catalog that wording is shown as it stands.
  if (catalog)
    catalog->Translate(text, draw.text);
  else
    draw.text = text;
  draw.font = font;
  draw.fontSize = fontSize;
  draw.characterSize = characterSize;
  draw.lineSpacing = lineSpacing;
  draw.anchor = anchor;
  draw.alignment = alignment;
  draw.color = color;
  draw.localToWorld = GetNode().LocalToWorldMatrix();
  draw.material = DrawMaterial();
  draw.layer = GetNode().Layer();
  draw.sortingOrder = sortingOrder;
  frame.texts.push_back(std::move(draw));
}

}  // namespace engine
