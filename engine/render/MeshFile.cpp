/*
 * Turns mesh JSON into a checked Mesh and writes a Mesh back as JSON text. Load and Parse differ
 * only in where the text and the name come from; both end in FromJson, which checks the header
 * keys, reads the arrays, validates the whole mesh and fills in normals if there are none. The
 * readers throw FieldError with a pointer to the bad element, and FromJson turns that into the
 * error string and a null result, so a half-read mesh never reaches the caller.
 */
#include "engine/render/MeshFile.h"

#include <cmath>
#include <limits>

#include "engine/fields/JsonFile.h"

namespace engine {

namespace {

// Reads an array of N-number arrays, stopping at the first bad element. The pointer grows with the
// depth, so a bad y in vertex 4 is reported at "/vertices/4/1".
template <int N, class V>
std::vector<V> ReadVectors(const Json& j, const std::string& key) {
  const std::string at = "/" + key;
  if (!j.is_array())
    throw FieldError(
        "expected an array of [" + std::string(N == 3 ? "x, y, z" : "u, v") + "] arrays", at);
  std::vector<V> out;
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    const std::string here = at + "/" + std::to_string(i);
    if (!e.is_array() || e.size() != static_cast<std::size_t>(N))
      throw FieldError("expected an array of " + std::to_string(N) + " numbers", here);
    V v{};
    for (int c = 0; c < N; ++c) {
      const Json& number = e[static_cast<std::size_t>(c)];
      if (!number.is_number() || !std::isfinite(number.get<double>()))
        throw FieldError("expected a finite number", here + "/" + std::to_string(c));
      v[c] = number.get<float>();
    }
    out.push_back(v);
  }
  return out;
}

// Tests the range on the 64-bit value before narrowing it: 4294967295 passes, 4294967296 is
// refused instead of wrapping to 0. Whether an index fits the vertex count is left to Validate,
// because the vertices may not have been read yet.
std::vector<std::uint32_t> ReadIndices(const Json& j) {
  if (!j.is_array())
    throw FieldError("expected an array of vertex indices, three per triangle", "/indices");
  std::vector<std::uint32_t> out;
  out.reserve(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    const Json& e = j[i];
    if (!e.is_number_integer() || e.get<std::int64_t>() < 0 ||
        e.get<std::int64_t>() > std::numeric_limits<std::uint32_t>::max())
      throw FieldError("expected a vertex index (a whole number from 0)",
                       "/indices/" + std::to_string(i));
    out.push_back(static_cast<std::uint32_t>(e.get<std::int64_t>()));
  }
  return out;
}

}  // namespace

std::shared_ptr<Mesh> MeshFile::Load(const std::string& path, std::string& error) {
  Json json;
  if (!ReadJsonFile(path, json, error)) return nullptr;
  return FromJson(json, path, AssetNameFromPath(path), error);
}

std::shared_ptr<Mesh> MeshFile::Parse(std::string_view text, const std::string& source,
                                      std::string name, std::string& error) {
  Json json;
  if (!ParseJsonText(text, source, json, error)) return nullptr;
  return FromJson(json, source, std::move(name), error);
}

std::shared_ptr<Mesh> MeshFile::FromJson(const Json& json, const std::string& source,
                                         std::string name, std::string& error) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name);
  try {
    if (!json.is_object())
      throw FieldError("expected a mesh object with \"format\": \"plugs-mesh\"");
    if (!json.contains("format") || json["format"] != kFormat)
      throw FieldError("expected \"format\": \"plugs-mesh\"; this is not a mesh file", "/format");
    // The integer test comes first because a JSON 1.0 would compare equal to 1.
    if (!json.contains("version") || !json["version"].is_number_integer() ||
        json["version"] != kVersion)
      throw FieldError("expected \"version\": 1; re-export the mesh with this version", "/version");
    // The loop below sees only keys that are present, so the required ones are checked here.
    if (!json.contains("vertices")) throw FieldError("expected \"vertices\": [[x, y, z], ...]");
    if (!json.contains("indices")) throw FieldError("expected \"indices\": [a, b, c, ...]");
    for (const auto& [key, value] : json.items()) {
      if (key == "format" || key == "version") continue;
      if (key == "vertices") {
        mesh->vertices = ReadVectors<3, Vec3>(value, key);
      } else if (key == "normals") {
        mesh->normals = ReadVectors<3, Vec3>(value, key);
      } else if (key == "uvs") {
        mesh->uvs = ReadVectors<2, Vec2>(value, key);
      } else if (key == "indices") {
        mesh->indices = ReadIndices(value);
      } else {
        throw FieldError(
            "unknown key \"" + key + "\" (known: format, version, vertices, normals, uvs, indices)",
            "/" + key);
      }
    }
    // Runs once all arrays are in, since counts and index range depend on several of them, and
    // before the normals are computed through those indices.
    if (const std::string problem = mesh->Validate(); !problem.empty())
      throw FieldError("the mesh " + problem);
    // An empty "normals" array is treated like an absent one.
    if (mesh->normals.empty()) mesh->RecalculateNormals();
  } catch (const FieldError& e) {
    error = AssetFileError(source, e.Pointer(), e.what());
    return nullptr;
  }
  return mesh;
}

std::string MeshFile::ToText(const Mesh& mesh) {
  Json json = Json::object();
  json["format"] = kFormat;
  json["version"] = kVersion;
  auto& vertices = json["vertices"] = Json::array();
  for (const Vec3& v : mesh.vertices) vertices.push_back({v.x, v.y, v.z});
  // Empty optional arrays are left out, so a mesh without normals gets computed ones when it is
  // loaded again.
  if (!mesh.normals.empty()) {
    auto& normals = json["normals"] = Json::array();
    for (const Vec3& n : mesh.normals) normals.push_back({n.x, n.y, n.z});
  }
  if (!mesh.uvs.empty()) {
    auto& uvs = json["uvs"] = Json::array();
    for (const Vec2& uv : mesh.uvs) uvs.push_back({uv.x, uv.y});
  }
  json["indices"] = mesh.indices;
  return json.dump();
}

}  // namespace engine
