#pragma once
// The asset kinds every content folder may hold, and the built-in meshes:
//   materials/*.json   materials           meshes/*.json     meshes
//   audio/*.wav        audio clips         sprites/*.json    sprites
//   animators/*.json   animator controllers
// plus the primitive meshes "Box", "RoundedBox", "Cylinder", "Sphere", "Plane".

namespace engine {

class AssetLibrary;

/// Teaches a library the standard asset folders and adds the built-in meshes.
void RegisterStandardAssetLoaders(AssetLibrary& library);

}  // namespace engine
