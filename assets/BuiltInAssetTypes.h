#pragma once
// Registers the asset kinds this library defines itself (raw bytes, scene references, the
// localisation data and the bundle manifests). Called once by the registry on first use.

namespace vg {

void RegisterBuiltInAssetTypes();

}  // namespace vg
