#pragma once
// A test with its own asset root and writable folder, set in the file utilities and
// forgotten again at the end, and a clean log.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "tests/support/fixtures/Fixtures.h"

class TempFolders : public ::testing::Test {
protected:
    void SetUp() override {
        eng::FileUtils::getInstance().setSearchPath(assets());
        eng::FileUtils::getInstance().setWritablePath(data());
        eng::UserDefault::reload();
        eng::Log::clear();
    }
    void TearDown() override {
        eng::FileUtils::getInstance().setSearchPath("");
        eng::FileUtils::getInstance().setWritablePath("");
        eng::UserDefault::reload();
    }

    std::string assets() const { return temp.file("assets/"); }
    std::string data() const { return temp.file("data/"); }

    fixtures::TempDir temp;
};
