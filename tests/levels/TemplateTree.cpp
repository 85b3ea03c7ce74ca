/*
 * Answers questions about a level template straight from its JSON. Find and World walk a
 * slash-separated path from the root, whose own name is the first part; WithComponent goes the
 * other way and produces such paths. The node pointers handed out point into the JSON they were
 * taken from, so they are valid only while that tree lives.
 */
#include "TemplateTree.h"

#include <cmath>
#include <fstream>
#include <functional>

namespace levelstest {

using Json = nlohmann::ordered_json;

TemplateTree::TemplateTree(Json file) : file_(std::move(file)) {}

TemplateTree TemplateTree::Load(const std::string& path) {
  std::ifstream in(path);
  // Parsing without exceptions turns a missing or malformed file into a discarded value, which is
  // replaced by an empty root object so that Root stays usable.
  Json file = Json::parse(in, nullptr, false);
  if (file.is_discarded() || !file.contains("root")) file = Json{{"root", Json::object()}};
  return TemplateTree(std::move(file));
}

const Json* TemplateTree::Find(const std::string& path) const {
  const Json* node = &Root();
  std::size_t start = 0;
  bool first = true;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash - start);
    if (first) {
      if (node->value("name", "") != name) return nullptr;
      first = false;
    } else {
      const Json* next = nullptr;
      // The loop does not stop at a match, so among children of the same name the last one is
      // taken; World chooses alike.
      for (const Json* child : Children(*node))
        if (child->value("name", "") == name) next = child;
      if (!next) return nullptr;
      node = next;
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return node;
}

const Json* TemplateTree::Component(const Json& node, const std::string& type) {
  if (!node.contains("components")) return nullptr;
  for (const Json& c : node["components"])
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

std::vector<const Json*> TemplateTree::Children(const Json& node) {
  std::vector<const Json*> out;
  if (node.contains("children"))
    for (const Json& c : node["children"]) out.push_back(&c);
  return out;
}

std::optional<WorldPoint> TemplateTree::World(const std::string& path) const {
  WorldPoint at;
  double turn = 0;  // degrees about y of the parent frame
  const Json* node = &Root();
  std::size_t start = 0;
  bool first = true;
  while (true) {
    const std::size_t slash = path.find('/', start);
    const std::string name = path.substr(start, slash - start);
    if (!first) {
      const Json* next = nullptr;
      for (const Json* child : Children(*node))
        if (child->value("name", "") == name) next = child;
      if (!next) return std::nullopt;
      node = next;
    } else if (node->value("name", "") != name) {
      return std::nullopt;
    }
    first = false;
    const Json p = node->value("position", Json::array({0, 0, 0}));
    const double r = turn * M_PI / 180.0;
    const double lx = p[0].get<double>(), lz = p[2].get<double>();
    // Turns the local offset by the summed turns of the ancestors. Below a parent turned 90, a
    // child at local (1, 0, 0) adds (0, 0, -1).
    at.x += lx * std::cos(r) + lz * std::sin(r);
    at.z += -lx * std::sin(r) + lz * std::cos(r);
    at.y += p[1].get<double>();
    // The node's own turn is added after its position is placed, because it affects only its
    // children.
    if (node->contains("rotation")) turn += (*node)["rotation"][1].get<double>();
    if (slash == std::string::npos) return at;
    start = slash + 1;
  }
}

std::vector<std::string> TemplateTree::WithComponent(const std::string& type) const {
  std::vector<std::string> out;
  std::function<void(const Json&, const std::string&)> walk = [&](const Json& node,
                                                                  const std::string& path) {
    // A node is listed before its children.
    if (Component(node, type)) out.push_back(path);
    for (const Json* child : Children(node)) walk(*child, path + "/" + child->value("name", ""));
  };
  walk(Root(), Root().value("name", ""));
  return out;
}

}  // namespace levelstest
