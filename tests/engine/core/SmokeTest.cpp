/*
 * Constructs a runtime, advances it one empty frame and destroys it.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

TEST(Smoke, Builds) {
    engine::Runtime rt;
    rt.Step(0.016f);
}
