#pragma once
// The failures of the bundle system; each carries a message only.

#include <string>

#include "engine/core/Exception.h"

namespace vg {

// No loaded bundle lists an asset of that name.
class AssetNotFoundException : public engine::Exception {
public:
    explicit AssetNotFoundException(const std::string& assetName);
};

// A bundle load ended with an error or without a bundle.
class AssetBundleNetworkException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

// An asset load was asked of no bundle.
class InvalidAssetBundleException : public engine::Exception {
public:
    explicit InvalidAssetBundleException(const std::string& assetName);
};

class AssetBundleNotFoundException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

class UnavailableManifestException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

}  // namespace vg
