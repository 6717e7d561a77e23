#include "tests/bridge/jvm/JvmHost.h"

// This binary's JVM has nothing on its class path: the app's Java layer is absent.
[[maybe_unused]] static ::testing::Environment* const jvm = ::testing::AddGlobalTestEnvironment(
    new bridge_test::JvmEnvironment(bridge_test::ClassPath::Empty));
