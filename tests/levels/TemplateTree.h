#pragma once
// Reads a level template as plain JSON for the tests: finds nodes by path,
// components by type, and world positions (level templates turn nodes only
// about the vertical axis, by quarters), so the shape of a template can be
// checked without the game's classes.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace levelstest {

struct WorldPoint {
  double x = 0, y = 0, z = 0;
};

class TemplateTree {
 public:
  explicit TemplateTree(nlohmann::ordered_json file);
  /// Reads a template file; an unreadable file gives an empty tree.
  static TemplateTree Load(const std::string& path);

  const nlohmann::ordered_json& Root() const { return file_["root"]; }
  /// The node at `path` ("Level01/PlugManager/Plug1"), or null.
  const nlohmann::ordered_json* Find(const std::string& path) const;
  /// The first component of `type` on `node`, or null.
  static const nlohmann::ordered_json* Component(const nlohmann::ordered_json& node,
                                                 const std::string& type);
  /// The node's children, or an empty list.
  static std::vector<const nlohmann::ordered_json*> Children(const nlohmann::ordered_json& node);
  /// World position of the node at `path`.
  std::optional<WorldPoint> World(const std::string& path) const;
  /// Paths of every node carrying a component of `type`, in hierarchy order.
  std::vector<std::string> WithComponent(const std::string& type) const;

 private:
  nlohmann::ordered_json file_;
};

}  // namespace levelstest
