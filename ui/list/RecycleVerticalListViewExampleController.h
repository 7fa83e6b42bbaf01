#pragma once
// A sample delegate: `size` empty rows of its template, 10 units apart.

#include <string>

#include "engine/core/Component.h"
#include "ui/list/IRecycleVerticalListViewDelegate.h"

namespace vg {

class RecycleVerticalListViewExampleController : public engine::Component,
                                                 public IRecycleVerticalListViewDelegate {
public:
    std::string CellTemplate;
    int size = 140;

    int GetNumOfCells() override { return size; }
    std::string GetCellTemplate() override { return CellTemplate; }
    void PopulateEachCell(engine::Entity& /*cell*/, int /*index*/) override {}
    float GetCellDistance() override { return 10; }
};

}  // namespace vg
