/*
 * Walks the node tree of every level template and collects the component types that a registry
 * filled with the engine's and the game's types does not know, or knows only without fields.
 */
#include "PendingComponentTypes.h"

#include <functional>
#include <set>

#include "LevelCatalogue.h"
#include "TemplateTree.h"
#include "engine/fields/ComponentRegistry.h"
#include "engine/standard/EngineComponents.h"
#include "game/GameComponents.h"

namespace levelstest {

std::string PendingComponentTypes::List() {
  engine::ComponentRegistry registry;
  engine::RegisterEngineComponents(registry);
  game::RegisterGameComponents(registry);
  std::set<std::string> missing;
  std::function<void(const nlohmann::ordered_json&)> walk = [&](const auto& node) {
    if (node.contains("components")) {
      for (const auto& component : node["components"]) {
        const std::string type = component.value("type", "");
        // The type name is itself one key, so a component with more than one key sets fields. A
        // bare {"type": "X"} is content with a field-less entry.
        const engine::ComponentType* known = registry.Find(type);
        // A stand-in is registered without fields; a template that sets some needs the real one.
        if (!known || (known->fields.empty() && component.size() > 1)) missing.insert(type);
      }
    }
    for (const auto* child : TemplateTree::Children(node)) walk(*child);
  };
  for (const LevelFiles& level : LevelCatalogue::All())
    walk(TemplateTree::Load(level.templateFile.string()).Root());
  std::string names;
  // The set has removed duplicates and sorted the names: A and B give " A B".
  for (const std::string& name : missing) names += " " + name;
  return names;
}

}  // namespace levelstest
