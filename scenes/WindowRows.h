#pragma once
// A row of the navigation root's window table for a template packed in the "windows" bundle.

#include <string>

#include "app/navigation/WindowData.h"

namespace vg {

inline WindowData WindowRow(WindowId id, const std::string& templateName, bool warmUp = false) {
    WindowData row;
    row._id = id;
    row._warmUp = warmUp;
    row._windowTemplate = ResourceInfo{"windows/" + templateName, "windows", templateName + ".template"};
    return row;
}

}  // namespace vg
