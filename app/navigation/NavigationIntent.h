#pragma once
// What the navigation manager is asked to show. Intents are shared: the navigation stack owns
// them, and a view may hold on to the one that opened it.

namespace vg {

class NavigationIntent {
public:
    virtual ~NavigationIntent() = default;
    virtual bool UseMultitouch() const { return false; }
};

}  // namespace vg
