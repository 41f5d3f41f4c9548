/*
 * Checks that a runtime starts and its world creates an object.
 */
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

TEST(Smoke, RuntimeStarts) {
    engine::Runtime rt({RUINFIELD_CONTENT, {}});
    EXPECT_NE(rt.world().create("a"), nullptr);
}
