// The platform glue calls tiko_application_init when the app library is loaded; the
// object it makes lives until the process ends.
#include <memory>

#include "app/BookApp.h"
#include "engine/base/Log.h"

namespace {
std::unique_ptr<BookApp> application;
}  // namespace

extern "C" __attribute__((visibility("default"))) void tiko_application_init(void* /*env*/) {
    eng::log("main: %s", __func__);
    application = std::make_unique<BookApp>();
}
