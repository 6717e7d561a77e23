/*
 * Keeps the name and fields of each traced event in order of arrival, for a test to compare
 * afterwards.
 */
#pragma once
// Collects trace events while it lives.
#include <string>
#include <vector>

#include "engine/base/Trace.h"

struct TracedEvent {
    std::string name;
    eng::TraceFields fields;
};

class TraceRecorder {
public:
    TraceRecorder() {
        // The sink holds this object's address, so the recorder must not be copied or moved.
        eng::Trace::setSink([this](const std::string& event, const eng::TraceFields& fields) {
            events.push_back({event, fields});
        });
    }
    ~TraceRecorder() { eng::Trace::setSink({}); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.name);
        return out;
    }

    std::vector<TracedEvent> events;
};
