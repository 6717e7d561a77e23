#pragma once
// A services test: its own asset root and writable folder, a fresh settings store, a
// recording sound player, a clean log, a seeded random engine, and every static of
// the services at its starting value.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backends/headless/RecordingAudioBackend.h"
#include "engine/platform/StoreFormat.h"
#include "tests/support/fixtures/Fixtures.h"

namespace test {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string assets() const { return temp.file("assets/"); }
    std::string data() const { return temp.file("data/"); }
    void addAsset(const std::string& relative) const;

    // Every entry of the settings store as it is on disk.
    static eng::StoreEntries storedEntries();
    // The store as the next run reads it, the key and resource root not yet set.
    static void restart();

    fixtures::TempDir temp;
    std::shared_ptr<eng::RecordingAudioBackend> player = std::make_shared<eng::RecordingAudioBackend>();
};

}  // namespace test
