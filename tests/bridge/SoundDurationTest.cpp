// A sound's length comes from the Java layer's own method, with the ".ogg" file name.
#include <gmock/gmock.h>

#include "engine/platform/JniHelper.h"
#include "services/LumoAudio.h"
#include "tests/bridge/jvm/JvmTest.h"

namespace bridge_test {
namespace {

class SoundDurationTest : public JvmTest {};

TEST_F(SoundDurationTest, AsksTheCreativeWrapperForTheOggFile) {
    standins::setAnswer("com/lumoworks/wrapper/CreativeWrapper", "getSoundDuration", "2.25");
    EXPECT_FLOAT_EQ(LumoAudio::getDuration("sfx/touch", 7.0f), 2.25f);
    const JavaCall expected{"com/lumoworks/wrapper/CreativeWrapper", "getSoundDuration", "(Ljava/lang/String;)F",
                            "\"sfx/touch.ogg\"", "main"};
    EXPECT_THAT(standins::takeCalls(), ::testing::ElementsAre(expected));
    EXPECT_EQ(eng::JniHelper::localRefMark(), 0u);
}

}  // namespace
}  // namespace bridge_test
