#pragma once
// The in-game interface, set up once the theme is known.

#include <functional>

namespace vg {

class BlockBaseList;
struct WorldSelection;

class IInGameUi {
public:
    virtual ~IInGameUi() = default;
    virtual void Setup(const BlockBaseList& blockBaseList, const WorldSelection& selection,
                       std::function<bool()> isTestingProduct) = 0;
};

}  // namespace vg
