/*
 * Connects content folders to the code that reads their files. Four kinds go through FileLoader,
 * which turns a load function's null result into an exception, while sprites are read field by
 * field from JSON. Each loader adds its asset, under the file's name, to the library that arrives
 * with the file; the primitive meshes are built and added at once.
 */
#include "engine/standard/StandardAssetLoaders.h"

#include <stdexcept>

#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioClip.h"
#include "engine/fields/ContentError.h"
#include "engine/render/MaterialFile.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// The file loaders report with their own full message (file, place, what was
// expected); pass it on as it stands.
template <class A>
AssetFolderLoader FileLoader(std::string folder, std::string extension,
                             std::shared_ptr<A> (*load)(const std::string&, std::string&)) {
  // The lambda captures only the function pointer, by value, so it holds no reference to this
  // call's locals once it has been handed on.
  return {std::move(folder), std::move(extension), [load](const AssetFile& file) {
            std::string error;
            std::shared_ptr<A> asset = load(file.path.string(), error);
            // A null asset alone marks failure: error text beside a valid asset is dropped, and a
            // null without text gets the general message.
            if (!asset)
              throw std::runtime_error(error.empty() ? "the file could not be read" : error);
            file.library.Add<A>(file.name, std::move(asset));
          }};
}

}  // namespace

void RegisterStandardAssetLoaders(AssetLibrary& library) {
  library.RegisterFolderLoader(FileLoader<Material>("materials", ".json", &MaterialFile::Load));
  library.RegisterFolderLoader(FileLoader<Mesh>("meshes", ".json", &MeshFile::Load));
  library.RegisterFolderLoader(FileLoader<AudioClip>("audio", ".wav", &AudioClip::LoadWav));
  library.RegisterFolderLoader(
      FileLoader<AnimatorControllerAsset>("animators", ".json", &AnimatorControllerAsset::Load));
  library.RegisterFolderLoader({"sprites", ".json", [](const AssetFile& file) {
                                  auto sprite = std::make_shared<Sprite>();
                                  file.library.ReadFields(AssetLibrary::ReadJson(file), *sprite);
                                  // The name field and the library key can differ: a file named
                                  // "coin" whose JSON says "Gold" keeps "Gold" on the sprite but
                                  // is added as "coin".
                                  if (sprite->name.empty()) sprite->name = file.name;
                                  file.library.Add<Sprite>(file.name, std::move(sprite));
                                }});

  library.Add<Mesh>("Box", MeshPrimitives::Box());
  library.Add<Mesh>("RoundedBox", MeshPrimitives::RoundedBox(Vec3(1.0f), 0.1f));
  library.Add<Mesh>("Cylinder", MeshPrimitives::Cylinder());
  library.Add<Mesh>("Sphere", MeshPrimitives::Sphere());
  library.Add<Mesh>("Plane", MeshPrimitives::Plane());
  // A plane cut into 24x24 squares, for wide surfaces lit at their corners.
  library.Add<Mesh>("FinePlane", MeshPrimitives::Plane(Vec2(1.0f), 24));
}

}  // namespace engine
