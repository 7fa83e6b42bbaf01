#pragma once
// The include check that keeps the layers: a source file may include headers of its own library
// and of the libraries it depends on (directly or through them), and no two libraries may depend
// on each other. The libraries, their folders and their dependencies come from the manifest the
// build writes out of the CMake declarations, so there is no second list to keep.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vg::tools {

struct LayerLibrary {
    std::string Name;
    std::string Folder;  // relative to the repository root
    std::vector<std::string> Deps;
};

struct LayerManifest {
    std::vector<LayerLibrary> Libraries;

    // Lines of "<library> <folder> <deps...>"; blank lines are skipped.
    static LayerManifest Parse(const std::string& text);
};

class LayerCheck {
public:
    explicit LayerCheck(LayerManifest manifest);

    // Libraries that reach themselves through their dependencies, one line per cycle found.
    std::vector<std::string> FindCycles() const;
    // Every include of a header owned by a library outside the including library's reach, as
    // "file:line: ..." lines. Sources are read under `root`.
    std::vector<std::string> FindUpwardIncludes(const std::filesystem::path& root) const;
    // Libraries the architecture page does not name, and names on the page that are no library.
    std::vector<std::string> FindDocumentMismatches(const std::string& document) const;

    // The library owning a repository path (longest folder prefix), or empty.
    std::string OwnerOf(const std::string& path) const;
    const std::set<std::string>& Reach(const std::string& library) const;

private:
    LayerManifest _manifest;
    std::map<std::string, std::set<std::string>> _reach;
};

}  // namespace vg::tools
