// The asset packages' manifest: parsed as the package loader parses it, and
// when it is accepted, every package's whole dependency walk taken. Refusals
// (ContentError, FieldError) are answers; a crash, a deep recursion or a hang is
// a finding.

#include "FuzzInput.h"
#include "engine/assets/AssetPackageManifest.h"
#include "engine/fields/ContentError.h"
#include "engine/fields/FieldCodec.h"
#include "engine/fields/StrictJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto manifest =
        engine::AssetPackageManifest::FromJson(engine::ParseStrictJson(fuzz::Text(data, size)));
    for (const std::string& package : manifest->GetAllAssetBundles())
      manifest->GetAllDependencies(package);
  } catch (const engine::ContentError&) {
  } catch (const engine::FieldError&) {
  }
  return 0;
}
