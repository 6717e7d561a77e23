#include <gtest/gtest.h>

#include "services/CustomVar.h"

// The reading modes a fresh run starts with, before the menu picks one.
TEST(CustomVar, StartsInReadAloneModeWithTheDesignOffset) {
    EXPECT_FALSE(CustomVar::autoPlay);
    EXPECT_FALSE(CustomVar::playVoice);
    EXPECT_TRUE(CustomVar::showNaration);
    EXPECT_FLOAT_EQ(CustomVar::dyNextPrev, 120.0f);
    EXPECT_EQ(CustomVar::numScene, 9);
}
