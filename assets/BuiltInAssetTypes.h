#pragma once
// Registers the asset kinds this library defines itself (raw bytes, scene references, the
// localisation data, the bundle manifests and the media kinds of media/MediaAssetTypes.h).
// Called once by the registry on first use.

namespace vg {

void RegisterBuiltInAssetTypes();

}  // namespace vg
