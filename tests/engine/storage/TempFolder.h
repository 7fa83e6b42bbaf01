#pragma once
// The shared scratch folder, under its own area of VG_TEST_TMP.

#include "tests/support/TempFolder.h"

namespace testutil {

struct TempFolder : vgtest::TempFolder {
    TempFolder() : vgtest::TempFolder("storage") {}
};

}  // namespace testutil
