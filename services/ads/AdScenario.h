#pragma once
// The outcomes the desktop ad network plays, read from "ads-scenario.json" of the data folder:
//     {"ready": true, "loads": ["fails", "nofill"], "defaultLoad": "loads",
//      "shows": ["close"], "defaultShow": "reward", "closeButtonAfterSeconds": 3}
// Every member is optional. Tests set a scenario on the network directly.

#include <optional>
#include <string>

#include "engine/platform/desktop/DesktopAdNetwork.h"

namespace vg {

struct AdScenario {
    static constexpr const char* FileName = "ads-scenario.json";
    // None, with the reason in `error`, when the text is not a valid scenario.
    static std::optional<engine::DesktopAdNetwork::Scenario> Parse(const std::string& text,
                                                                  std::string* error = nullptr);
    // None when there is no file or it is not valid (logged).
    static std::optional<engine::DesktopAdNetwork::Scenario> ReadFile();
};

}  // namespace vg
