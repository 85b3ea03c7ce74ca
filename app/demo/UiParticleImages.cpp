/*
 * Draws a particle system with interface images, one per live particle. Awake collects the child
 * images as a hidden pool, and LateUpdate assigns them in particle order each frame, asking
 * MoreImages for a copy when the pool runs short.
 */
#include "app/demo/UiParticleImages.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app {

void UiParticleImages::Register(engine::ComponentRegistry& registry) {
  registry.Register<UiParticleImages>().Field("system", &UiParticleImages::system);
}

void UiParticleImages::Awake() {
  if (!system) system = GetNode().GetComponent<engine::ParticleSystem>();
  images_.clear();
  // Inactive children are included, and an image on this node itself is left out, since hiding it
  // would switch off this whole node.
  for (engine::Image* image : GetNode().GetComponentsInChildren<engine::Image>(true))
    if (&image->GetNode() != &GetNode()) images_.emplace_back(image);
  for (const auto& image : images_) image->GetNode().SetActive(false);
}

engine::Image* UiParticleImages::MoreImages() {
  // A burst larger than this is drawn in part rather than growing the panel without end.
  constexpr std::size_t kMostImages = 64;
  // The first image is the template for copies, so an empty pool cannot grow.
  if (images_.empty() || images_.size() >= kMostImages || !images_.front()) return nullptr;
  engine::Engine* running = GetEngine();
  if (!running) return nullptr;
  engine::Node* copy = running->Instantiate(images_.front()->GetNode(), &GetNode());
  engine::Image* image = copy ? copy->GetComponent<engine::Image>() : nullptr;
  if (image) images_.emplace_back(image);
  return image;
}

void UiParticleImages::LateUpdate() {
  const engine::ParticleSystem* shown = system.Get();
  std::size_t used = 0;
  if (shown)
    shown->ForEachParticle(
        [&](const engine::Vec3& position, float size, const engine::Color& color) {
          // A new copy is appended at index used, so pool order and particle order stay matched.
          engine::Image* image = used < images_.size() ? images_[used].Get() : MoreImages();
          // Counts undrawn particles too: with 70 particles and 64 images it ends at 70, and the
          // hiding loop below has nothing to do.
          ++used;
          if (!image) return;
          engine::Node& node = image->GetNode();
          if (!node.ActiveSelf()) node.SetActive(true);
          engine::RectTransform& rect = engine::RectTransform::Require(node);
          rect.SetAnchoredPosition(engine::Vec2(position.x, position.y));
          rect.SetSizeDelta(engine::Vec2(size));
          image->SetColor(color);
        });
  for (std::size_t i = used; i < images_.size(); ++i)
    if (engine::Image* image = images_[i].Get(); image && image->GetNode().ActiveSelf())
      image->GetNode().SetActive(false);
}

}  // namespace app
