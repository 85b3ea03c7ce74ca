#pragma once
// An asset asked for from a package without waiting: it is read on a later
// frame, by the package store's routine phase, and then reads as done with the
// asset (or, when the asset was missing, of another type or its package was
// closed first, done with an empty asset and the reason in Error()). A routine
// waits for it with co_await Wait::Until([request] { return request->IsDone(); }).

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/assets/PackagedAsset.h"

namespace engine {

class AssetPackageRequest {
 public:
  AssetPackageRequest(std::string assetName, std::optional<std::type_index> type,
                      std::int64_t askedInServing)
      : assetName_(std::move(assetName)), type_(type), askedInServing_(askedInServing) {}

  /// Whether the read is over (successful or not).
  bool IsDone() const { return done_; }
  /// The asset read; empty until done, and empty after a failed read.
  const PackagedAsset& Asset() const { return asset_; }
  /// Why the read failed; empty when it did not.
  const std::string& Error() const { return error_; }
  /// The name asked for.
  const std::string& AssetName() const { return assetName_; }
  /// The type asked for, when one was.
  const std::optional<std::type_index>& Type() const { return type_; }
  /// The package's serving count when the request was made; it is read in a later one.
  std::int64_t AskedInServing() const { return askedInServing_; }

  /// Ends the request with its result (the package does this).
  void Finish(PackagedAsset asset, std::string error) {
    asset_ = std::move(asset);
    error_ = std::move(error);
    done_ = true;
  }

 private:
  std::string assetName_;
  std::optional<std::type_index> type_;
  std::int64_t askedInServing_ = 0;
  PackagedAsset asset_;
  std::string error_;
  bool done_ = false;
};

}  // namespace engine
