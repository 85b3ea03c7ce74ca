#include "engine/render/Renderer.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"

namespace engine {

Renderer::Renderer(const Renderer& other)
    : Component(other),
      sharedMaterial(other.sharedMaterial),
      sortingOrder(other.sortingOrder),
      own_(other.own_ ? std::make_shared<Material>(*other.own_) : nullptr),
      ownSource_(other.ownSource_) {}

void Renderer::OnEnable() {
  if (Engine* engine = GetEngine())
    if (RenderService* service = engine->FindService<RenderService>()) service->AddRenderer(*this);
  OnRendererEnable();
}

void Renderer::OnDisable() {
  if (Engine* engine = GetEngine())
    if (RenderService* service = engine->FindService<RenderService>())
      service->RemoveRenderer(*this);
  OnRendererDisable();
}

Material& Renderer::GetMaterial() {
  if (!HasOwnMaterial()) {
    own_ =
        sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    if (sharedMaterial) own_->name = sharedMaterial->name + " (Instance)";
    ownSource_ = sharedMaterial;
  }
  return *own_;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  // Setting the material in use again (a plug tinted anew every frame while it
  // rests over a socket) restores the own copy in place: it draws as a fresh
  // copy would, and the renderer keeps one material object from frame to frame.
  if (material && material == sharedMaterial && HasOwnMaterial()) {
    std::string name = std::move(own_->name);
    *own_ = *material;
    own_->name = std::move(name);
    return;
  }
  sharedMaterial = std::move(material);
  own_.reset();
  ownSource_.reset();
}

bool Renderer::HasOwnMaterial() const {
  return own_ && ownSource_ == sharedMaterial;
}

std::shared_ptr<const Material> Renderer::DrawMaterial() const {
  if (HasOwnMaterial()) return own_;
  return sharedMaterial;
}

}  // namespace engine
