#pragma once
// Base fixture of every bridge test: fresh log, trace and stand-ins, and a failure for
// anything the JVM printed (an unchecked exception, a local-reference overflow).
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/bridge/jvm/JvmHost.h"
#include "tests/bridge/jvm/StandIns.h"
#include "tests/bridge/jvm/TraceLog.h"

namespace bridge_test {

class JvmTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Jvm::vm(), nullptr);
        if (Jvm::hasStandIns()) standins::reset();
        eng::Log::clear();
    }
    void TearDown() override { EXPECT_EQ(Jvm::takeOutput(), "") << "the JVM printed a warning"; }

    TraceLog trace;
};

}  // namespace bridge_test
