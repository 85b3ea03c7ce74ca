/*
 * Builds the JSON text by hand in a fixed key order, with the floats passing through one rounding
 * helper.
 */
#include "tools/meshgen/MeshText.h"

#include <cmath>
#include <cstdio>

namespace meshgen {

namespace {

// Rounds, prints four decimals, then trims: 0.25 goes through "0.2500", and -0.00003 rounds to
// minus zero and ends as "0".
std::string Number(float v) {
  double rounded = std::round(static_cast<double>(v) * 10000.0) / 10000.0;
  if (rounded == 0.0) rounded = 0.0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", rounded);
  std::string s(text);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Zero trimming stops at the point, so "10.0000" becomes "10." and then "10".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

template <class V>
void Vectors(std::string& out, const char* key, const std::vector<V>& list, int n) {
  out += "  \"";
  out += key;
  out += "\": [";
  for (std::size_t i = 0; i < list.size(); ++i) {
    out += i == 0 ? "\n    [" : ",\n    [";
    for (int c = 0; c < n; ++c) out += (c ? ", " : "") + Number(list[i][c]);
    out += "]";
  }
  // Leaves a trailing comma, so another key must follow; Write ends with the indices, which leave
  // none.
  out += "\n  ],\n";
}

}  // namespace

std::string MeshText::Write(const engine::Mesh& mesh) {
  std::string out = "{\n  \"format\": \"plugs-mesh\",\n  \"version\": 1,\n";
  Vectors(out, "vertices", mesh.vertices, 3);
  Vectors(out, "normals", mesh.normals, 3);
  Vectors(out, "uvs", mesh.uvs, 2);
  out += "  \"indices\": [";
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    if (i % 3 == 0)
      out += i == 0 ? "\n    " : ",\n    ";
    else
      out += ", ";
    out += std::to_string(mesh.indices[i]);
  }
  out += "\n  ]\n}\n";
  return out;
}

}  // namespace meshgen
