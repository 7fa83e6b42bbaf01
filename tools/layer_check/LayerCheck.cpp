/*
 * Checks the libraries of a manifest against each other, against the includes in their sources and
 * against a page of text. The constructor walks the dependencies once and stores what each library
 * can reach; the cycle and include checks then only look names up in those sets. OwnerOf turns a
 * path into a library, both for the file being scanned and for the header it includes. The checks
 * return their findings as text lines, and an empty list means nothing was found.
 */
#include "tools/layer_check/LayerCheck.h"

#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace vg::tools {

// Words are split at whitespace, so a name or folder cannot contain a space. The line "core
// src/core base math" gives Name core, Folder src/core and Deps base and math; a line with a
// single word is dropped like a blank one.
LayerManifest LayerManifest::Parse(const std::string& text) {
    LayerManifest manifest;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        LayerLibrary library;
        if (!(words >> library.Name >> library.Folder)) continue;
        std::string dep;
        while (words >> dep) library.Deps.push_back(dep);
        manifest.Libraries.push_back(std::move(library));
    }
    return manifest;
}

LayerCheck::LayerCheck(LayerManifest manifest) : _manifest(std::move(manifest)) {
    std::map<std::string, const LayerLibrary*> byName;
    // The pointers stay valid because _manifest.Libraries does not change during the walk.
    for (const auto& library : _manifest.Libraries) byName[library.Name] = &library;
    for (const auto& library : _manifest.Libraries) {
        // The set does not start with the library itself, so its own name gets in only when some
        // dependency leads back to it. FindCycles relies on this.
        std::set<std::string>& reach = _reach[library.Name];
        std::vector<std::string> pending(library.Deps.begin(), library.Deps.end());
        while (!pending.empty()) {
            std::string next = pending.back();
            pending.pop_back();
            // A name already in the set is not expanded again, which is what ends the walk when
            // dependencies form a circle.
            if (!reach.insert(next).second) continue;
            auto found = byName.find(next);
            // A dependency the manifest does not list still counts as reached, but has nothing
            // further to follow.
            if (found != byName.end())
                pending.insert(pending.end(), found->second->Deps.begin(), found->second->Deps.end());
        }
    }
}

const std::set<std::string>& LayerCheck::Reach(const std::string& library) const {
    // Static because the method returns a reference, which must outlive the call for an unknown
    // library too.
    static const std::set<std::string> none;
    auto found = _reach.find(library);
    return found == _reach.end() ? none : found->second;
}

std::vector<std::string> LayerCheck::FindCycles() const {
    std::vector<std::string> cycles;
    // Each library on a circle gets its own line: if A needs B and B needs A, there are two.
    for (const auto& library : _manifest.Libraries)
        if (Reach(library.Name).count(library.Name))
            cycles.push_back(library.Name + " depends on itself through its dependencies");
    return cycles;
}

std::string LayerCheck::OwnerOf(const std::string& path) const {
    std::string owner;
    size_t longest = 0;
    for (const auto& library : _manifest.Libraries) {
        // The slash keeps folder "ui" from claiming "uikit/A.h". With folders "ui" and
        // "ui/animation", the path "ui/animation/A.h" matches prefixes of 3 and 13 characters, and
        // the longer one wins.
        const std::string prefix = library.Folder + "/";
        if (path.compare(0, prefix.size(), prefix) == 0 && prefix.size() > longest) {
            owner = library.Name;
            longest = prefix.size();
        }
    }
    return owner;
}

std::vector<std::string> LayerCheck::FindUpwardIncludes(const std::filesystem::path& root) const {
    namespace fs = std::filesystem;
    // Takes only quoted includes, with the header path as group 1; angle brackets do not match.
    // The test is made line by line on the text, without regard to #if blocks.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<std::string> problems;
    for (const auto& library : _manifest.Libraries) {
        const fs::path folder = root / library.Folder;
        if (!fs::is_directory(folder)) continue;
        const std::set<std::string>& reach = Reach(library.Name);
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string extension = entry.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            // Relative to the root and with forward slashes, the form OwnerOf compares with the
            // manifest's folders.
            const std::string file = fs::relative(entry.path(), root).generic_string();
            if (OwnerOf(file) != library.Name) continue;  // a nested library checks its own files
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                std::smatch match;
                if (!std::regex_search(line, match, include)) continue;
                const std::string header = match[1].str();
                // The header is looked up as spelled in the include, so it has to be written from
                // the repository root to find its owner. One that lies in no library's folder is
                // passed over.
                const std::string owner = OwnerOf(header);
                if (owner.empty() || owner == library.Name || reach.count(owner)) continue;
                problems.push_back(file + ":" + std::to_string(number) + ": " + library.Name +
                                   " includes \"" + header + "\" of " + owner +
                                   ", which it does not depend on");
            }
        }
    }
    return problems;
}

std::vector<std::string> LayerCheck::FindDocumentMismatches(const std::string& document) const {
    std::vector<std::string> problems;
    std::set<std::string> named;
    // A name counts only in backticks, starting with vg_ or engine_ and going on in lowercase
    // letters and underscores. The set keeps a name used many times from being reported more than
    // once.
    static const std::regex libraryName(R"(`((?:vg|engine)_[a-z_]+)`)");
    for (auto it = std::sregex_iterator(document.begin(), document.end(), libraryName);
         it != std::sregex_iterator(); ++it)
        named.insert((*it)[1].str());
    std::set<std::string> declared;
    for (const auto& library : _manifest.Libraries) {
        declared.insert(library.Name);
        if (!named.count(library.Name))
            problems.push_back("the architecture page does not describe " + library.Name);
    }
    for (const auto& name : named)
        if (!declared.count(name))
            problems.push_back("the architecture page names " + name + ", which is no library");
    return problems;
}

}  // namespace vg::tools
