/*
 * Keeps one sink for the whole process behind a mutex and calls it on the emitting thread.
 */
#include "engine/base/Trace.h"

#include <mutex>

namespace eng {
namespace {
std::mutex& traceMutex() {
    static std::mutex m;
    return m;
}
Trace::Sink& sink() {
    static Trace::Sink s;
    return s;
}
}  // namespace

void Trace::emit(const std::string& event, TraceFields fields) {
    Sink current;
    {
        std::lock_guard<std::mutex> lock(traceMutex());
        current = sink();
    }
    // Called on a copy, outside the lock, so a sink may itself emit or call setSink without
    // deadlock.
    if (current) current(event, fields);
}

void Trace::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(traceMutex());
    sink() = std::move(s);
}

}  // namespace eng
