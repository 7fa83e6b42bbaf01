#pragma once
// What a recycling list asks of the screen that owns it.

#include <string>

namespace engine {
class Entity;
}

namespace vg {

class IRecycleVerticalListViewDelegate {
public:
    virtual ~IRecycleVerticalListViewDelegate() = default;
    virtual int GetNumOfCells() = 0;
    // The name of the registered template every cell is made from.
    virtual std::string GetCellTemplate() = 0;
    virtual void PopulateEachCell(engine::Entity& cell, int index) = 0;
    virtual float GetCellDistance() = 0;
};

}  // namespace vg
