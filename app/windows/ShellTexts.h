#pragma once
// Localised texts as the shell's windows read them. The localisation provider sits a layer
// above the shell and installs itself here; with nothing installed a key reads as itself.

#include <functional>
#include <string>

namespace vg {

struct ShellTexts {
    using Provider = std::function<std::string(const std::string& key)>;

    static Provider& Installed() {
        static Provider provider;
        return provider;
    }
    static std::string Get(const std::string& key) { return Installed() ? Installed()(key) : key; }
};

}  // namespace vg
