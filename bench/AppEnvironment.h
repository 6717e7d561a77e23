#pragma once
// What a benchmark of app code stands in: a temporary asset root and writable folder, the
// settings store with its key, a fresh engine, the app's screens in the map of
// destinations, and a sound player that plays and keeps nothing, so only the app's side
// is measured.
#include <string>

#include "tests/support/fixtures/Fixtures.h"

namespace bench {

class AppEnvironment {
public:
    AppEnvironment();
    ~AppEnvironment();
    AppEnvironment(const AppEnvironment&) = delete;
    AppEnvironment& operator=(const AppEnvironment&) = delete;

    std::string assets() const { return _temp.file("assets/"); }

private:
    fixtures::TempDir _temp;
};

}  // namespace bench
