#include "tests/bridge/jvm/JvmHost.h"

// This binary's JVM has the stand-ins of the app's Java layer on its class path.
[[maybe_unused]] static ::testing::Environment* const jvm = ::testing::AddGlobalTestEnvironment(
    new bridge_test::JvmEnvironment(bridge_test::ClassPath::StandIns));
