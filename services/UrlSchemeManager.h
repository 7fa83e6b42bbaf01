#pragma once
// Deep links. Nothing is resolved until start-up has completed; then the last link received
// goes to a replaceable resolver (with none, nothing happens).

#include <functional>

namespace vg {

class UrlSchemeManager {
public:
    static void ResolveUrlSchemeIfAvailable() {
        if (!CompletedStartupOperation() || !CompletedStartupOperation()()) return;
        if (Resolver()) Resolver()();
    }
    // Whether start-up has completed; the application manager installs it.
    static std::function<bool()>& CompletedStartupOperation() {
        static std::function<bool()> source;
        return source;
    }
    static std::function<void()>& Resolver() {
        static std::function<void()> resolver;
        return resolver;
    }
};

}  // namespace vg
