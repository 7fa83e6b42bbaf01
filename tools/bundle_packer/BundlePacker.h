#pragma once
// Packs a bundle source folder: every file (hidden ones aside) under its path relative to the
// folder, the kind chosen by extension. Configuration files must be JSON objects with a
// "$type"; the folder must hold "<name>.manifest.json" naming the bundle.

#include <string>

namespace vg {

class BundlePacker {
public:
    // False with the reason in `error`; the output is written only when everything checks.
    static bool Pack(const std::string& sourceFolder, const std::string& bundleName,
                     const std::string& outputFile, std::string& error);
};

}  // namespace vg
