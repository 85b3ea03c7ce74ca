/*
 * Copies a tree in two passes: CopyInto clones nodes and components and maps each original to its
 * copy, then CopyDetached remaps the references through the finished map.
 */
#include "engine/assets/DetachedCopy.h"

#include "engine/core/Ref.h"

namespace engine {

namespace {

std::unique_ptr<Node> CopyInto(const Node& original, CloneContext& context) {
  auto copy = Node::CreateDetached(original.Name());
  copy->SetTag(original.Tag());
  copy->SetLayer(original.Layer());
  copy->SetActive(original.ActiveSelf());
  copy->SetLocalPosition(original.LocalPosition());
  copy->SetLocalRotation(original.LocalRotation());
  copy->SetLocalScale(original.LocalScale());
  context.Map(&original, copy.get());
  for (const auto& component : original.Components()) {
    Component* cloned = copy->AttachComponent(component->Clone());
    context.Map(component.get(), cloned);
  }
  for (const auto& child : original.Children()) copy->AddChild(CopyInto(*child, context));
  return copy;
}

}  // namespace

std::unique_ptr<Node> CopyDetached(const Node& original) {
  CloneContext context;
  std::unique_ptr<Node> copy = CopyInto(original, context);
  // Has to wait for the whole tree, since a component may refer to a node or component that is
  // copied after it.
  context.RemapAll();
  return copy;
}

}  // namespace engine
