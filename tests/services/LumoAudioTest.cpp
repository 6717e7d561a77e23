/*
 * Checks LumoAudio by giving it sound names and reading what reaches a recording player: paths,
 * gain, loop flags and states. A large table crosses ways of resolving a name with play, voice,
 * preload and unload, so the four must agree on the path, on the effect switch and on what is
 * logged. Sound files are made on disk first, because the lookup asks whether they exist. The
 * remaining tests cover music, the stored switches, control by id and the voice folder paths. The
 * fixture sets up the stored user data that the resource root is read from.
 */
#include "services/LumoAudio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"
#include "services/GlobalVar.h"
#include "services/LumoUserData.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/CaseName.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kMissingLine = "path/format SALAH!";

// Counts whole lines equal to the message, so a longer line that merely contains it is not counted
// here.
long missingLines() {
    const auto& lines = eng::Log::lines();
    return std::count(lines.begin(), lines.end(), std::string(kMissingLine));
}

class LumoAudioTest : public test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        LumoUserData::init();
    }
    // A resource root of a resource pack, stored as the app stores it.
    std::string useStoredRoot() {
        // The trailing slash matters, because names are joined to the root as plain text: root +
        // "sfx/touch.ogg".
        std::string root = data() + "Resources/";
        LumoUserData::SaveStringData("resourcespath", root);
        return root;
    }
};

// How each name resolves. Paths are relative to the asset root, or to "{root}", the
// stored resource root of a resource pack, when that is set.
struct Resolution {
    const char* label;
    // Created empty before the call, under the stored root if the row sets one and under the asset
    // root otherwise.
    std::vector<std::string> files;
    const char* name;
    std::optional<std::string> path;  // none: nothing reaches the player
    // A missing file is reported even with effects switched off, so the lookup comes before the
    // switch.
    int missingLines = 0;
    bool effectOn = true;
    // Skips the file check, the effect switch and the stored root: the path is the name plus
    // ".ogg".
    bool direct = false;
    // Switched off, this skips the file check but keeps the effect switch and the stored root.
    bool autoLanguage = true;
    // 0 and 1 both look in voices_id, while 2 has no voice folder.
    int language = 0;
    bool storedRoot = false;
};

// The name gets ".ogg" even if it already has an extension, and is looked up as it stands before
// the voice folder is tried. With no language folder the "sfx" is still cut off, leaving
// "/vid01a.ogg", which is why that row's file lies directly in the root and its path has a slash
// after "{root}".
const Resolution kResolutions[] = {
    {"Present", {"sfx/touch.ogg"}, "sfx/touch", "sfx/touch.ogg"},
    {"PresentEffectOff", {"sfx/touch.ogg"}, "sfx/touch", std::nullopt, 0, false},
    {"Missing", {}, "sfx/touch", std::nullopt, 1},
    {"MissingEffectOff", {}, "sfx/touch", std::nullopt, 1, false},
    {"WrongExtensionOnly", {"sfx/touch.mp3"}, "sfx/touch", std::nullopt, 1},
    {"VoiceFolder", {"sfx/voices_id/vid01a.ogg"}, "sfx/vid01a", "sfx/voices_id/vid01a.ogg"},
    {"VoiceFolderMirrorsTheTree",
     {"sfx/voices_id/Shared/01Monyet.ogg"},
     "sfx/Shared/01Monyet",
     "sfx/voices_id/Shared/01Monyet.ogg"},
    {"VoiceFolderEffectOff", {"sfx/voices_id/vid01a.ogg"}, "sfx/vid01a", std::nullopt, 0, false},
    {"RootBeforeVoiceFolder", {"sfx/vid01a.ogg", "sfx/voices_id/vid01a.ogg"}, "sfx/vid01a", "sfx/vid01a.ogg"},
    {"VoiceFolderForEnglish",
     {"sfx/voices_id/vid01a.ogg"},
     "sfx/vid01a",
     "sfx/voices_id/vid01a.ogg",
     0,
     true,
     false,
     true,
     1},
    {"NoVoiceFolderForOtherLanguages",
     {"sfx/voices_id/vid01a.ogg"},
     "sfx/vid01a",
     std::nullopt,
     1,
     true,
     false,
     true,
     2},
    {"ExtensionGetsOggToo", {"sfx/footstep.mp3.ogg"}, "sfx/footstep.mp3", "sfx/footstep.mp3.ogg"},
    {"ExtensionInTheVoiceFolder",
     {"sfx/voices_id/footstep.mp3.ogg"},
     "sfx/footstep.mp3",
     "sfx/voices_id/footstep.mp3.ogg"},
    {"ExtensionOnlyWithoutOgg", {"sfx/footstep.mp3"}, "sfx/footstep.mp3", std::nullopt, 1},
    {"DirectIsUnchecked", {}, "sfx/touch", "sfx/touch.ogg", 0, false, true},
    {"DirectIgnoresTheRoot", {"sfx/touch.ogg"}, "sfx/touch", "sfx/touch.ogg", 0, true, true, true, 0, true},
    {"AutoLanguageOffIsUnchecked", {}, "sfx/touch", "sfx/touch.ogg", 0, true, false, false},
    {"AutoLanguageOffStillHonoursTheSwitch", {}, "sfx/touch", std::nullopt, 0, false, false, false},
    {"StoredRoot", {"sfx/touch.ogg"}, "sfx/touch", "{root}sfx/touch.ogg", 0, true, false, true, 0, true},
    {"StoredRootVoiceFolder",
     {"sfx/voices_id/vid01a.ogg"},
     "sfx/vid01a",
     "{root}sfx/voices_id/vid01a.ogg",
     0,
     true,
     false,
     true,
     0,
     true},
    {"StoredRootNoLanguageFolder", {"vid01a.ogg"}, "sfx/vid01a", "{root}/vid01a.ogg", 0, true, false, true, 2, true},
    {"StoredRootAutoLanguageOff", {}, "sfx/touch", "{root}sfx/touch.ogg", 0, true, false, false, 0, true},
};

// The values index the name list in resolveName, so the order here and there must match.
enum class Operation { Play, Voice, Preload, Unload };

// The operations that return an id. Preload and unload return nothing to check.
bool plays(Operation op) { return op == Operation::Play || op == Operation::Voice; }

// Adds the parameters through WithParamInterface because the base fixture is already a test class;
// TestWithParam would bring in a second Test base.
class Resolve : public LumoAudioTest, public testing::WithParamInterface<std::tuple<Resolution, Operation>> {
protected:
    // What the player received, by operation.
    std::vector<std::string> received(Operation op) const {
        std::vector<std::string> paths;
        switch (op) {
            case Operation::Play:
            case Operation::Voice:
                for (const auto& e : player->effects()) paths.push_back(e.request.path);
                return paths;
            case Operation::Preload:
                return player->preloads();
            case Operation::Unload:
                return player->unloads();
        }
        // Reached only for a value outside the enum, since each case above returns.
        return paths;
    }
};

std::string resolveName(const testing::TestParamInfo<std::tuple<Resolution, Operation>>& info) {
    const char* operations[] = {"Play", "Voice", "Preload", "Unload"};
    return test::caseName(std::get<0>(info.param).label, " ", operations[static_cast<int>(std::get<1>(info.param))]);
}

TEST_P(Resolve, GivesThePlayerTheResolvedPath) {
    const auto& [c, op] = GetParam();
    std::string root = c.storedRoot ? useStoredRoot() : "";
    std::string base = c.storedRoot ? root : assets();
    // Stops the row if a file cannot be made, since a failed setup would look like a missing
    // sound.
    for (const std::string& f : c.files) ASSERT_TRUE(fixtures::writeEmptySound(base + f));
    LumoAudio::setEffectEnabled(c.effectOn);
    LumoAudio::setAutoLanguage(c.autoLanguage);
    // Language and both switches are set in every row, so no row inherits them from another.
    GlobalVar::language = c.language;
    // Cleared after the setup and right before the call, so that the exact line count at the end
    // covers the call alone.
    eng::Log::clear();

    // Neither a valid id nor the -1 of a refused sound, so a result that was never assigned cannot
    // pass for either.
    int id = -2;
    switch (op) {
        case Operation::Play:
            id = LumoAudio::playEffect(c.name, 1.0f, false, c.direct);
            break;
        case Operation::Voice:
            id = LumoAudio::playVoice(c.name, c.direct);
            break;
        case Operation::Preload:
            LumoAudio::preloadEffect(c.name, c.direct);
            break;
        case Operation::Unload:
            LumoAudio::unloadEffect(c.name, c.direct);
            break;
    }

    if (c.path) {
        std::string expected = *c.path;
        // The marker is six characters long and is swapped for the real root, which is known only
        // at run time: "{root}sfx/touch.ogg" becomes the root followed by "sfx/touch.ogg".
        if (expected.starts_with("{root}")) expected.replace(0, 6, root);
        EXPECT_THAT(received(op), ElementsAre(expected));
        if (plays(op)) {
            // The check above reports a mismatch but carries on, so this one has to stop the test
            // before front() is called on an empty list.
            ASSERT_FALSE(player->effects().empty());
            EXPECT_EQ(id, player->effects().front().id);
        }
    } else {
        EXPECT_THAT(received(op), IsEmpty());
        if (plays(op)) {
            EXPECT_EQ(id, -1);
        }
    }
    EXPECT_EQ(missingLines(), c.missingLines);
    // Together with the count above this means that the missing-file message is the only thing the
    // call may log.
    EXPECT_EQ(eng::Log::lines().size(), static_cast<size_t>(c.missingLines)) << "no other log lines";
}

// Every row runs under all four operations, so a change to the lookup for one of them alone fails
// here.
INSTANTIATE_TEST_SUITE_P(Names, Resolve,
                         testing::Combine(testing::ValuesIn(kResolutions),
                                          testing::Values(Operation::Play, Operation::Voice, Operation::Preload,
                                                          Operation::Unload)),
                         resolveName);

TEST_F(LumoAudioTest, AnEffectPlaysWithItsGainAndLoopAtNeutralPitchAndPan) {
    addAsset("sfx/footstep.ogg");
    int id = LumoAudio::playEffect("sfx/footstep", 0.5f, true, false);
    ASSERT_EQ(player->effects().size(), 1u);
    const eng::RecordedEffect& e = player->effects().front();
    EXPECT_EQ(e.id, id);
    // Valid ids are positive, which keeps them apart from the -1 that stands for no sound.
    EXPECT_GT(id, 0);
    EXPECT_TRUE(e.request.loop);
    EXPECT_EQ(e.request.gain, 0.5f);
    EXPECT_EQ(e.request.pitch, 1.0f);
    EXPECT_EQ(e.request.pan, 0.0f);

    // A voice takes no gain or loop: it plays once at full gain, and its id is higher than that of
    // the effect before it.
    ASSERT_GT(LumoAudio::playVoice("sfx/footstep"), id);
    EXPECT_FALSE(player->effects().back().request.loop);
    EXPECT_EQ(player->effects().back().request.gain, 1.0f);
}

// The gain is a number: a flag in its place (the free playEffect's loop comes second)
// does not compile, with or without the arguments after it.
template <typename Gain, typename... Rest>
concept PlaysAtGain = requires(Gain gain, Rest... rest) {
    LumoAudio::playEffect("sfx/touch", gain, rest...);
};
static_assert(PlaysAtGain<float> && PlaysAtGain<double> && PlaysAtGain<int> && PlaysAtGain<float, bool, bool>);
// A bool would convert to a gain of 0 or 1 without a word, so a call written for the free
// playEffect would lose its loop flag. An int is still accepted as a gain.
static_assert(!PlaysAtGain<bool> && !PlaysAtGain<bool, bool> && !PlaysAtGain<bool, bool, bool>);

TEST_F(LumoAudioTest, PathsLongerThanTheBufferAreRefused) {
    const std::string longName = "sfx/" + std::string(LumoAudio::kMaxPathLength, 'n');
    // Four characters are left for ".ogg", so the finished path has exactly kMaxPathLength
    // characters, the longest that is accepted. The other name is already over the limit before
    // the extension is added.
    const std::string fitting = std::string(LumoAudio::kMaxPathLength - 4, 'n');
    // Played direct, so the length is what refuses it and not a missing file.
    EXPECT_EQ(LumoAudio::playEffect(longName, 1.0f, false, true), -1);
    LumoAudio::playBackgroundMusic(longName, true);
    EXPECT_TRUE(player->effects().empty());
    EXPECT_TRUE(player->musicTracks().empty());
    EXPECT_TRUE(eng::Log::contains("longer than 1023"));

    ASSERT_GT(LumoAudio::playEffect(fitting, 1.0f, false, true), 0);
    EXPECT_EQ(player->effects().back().request.path.size(), LumoAudio::kMaxPathLength);
}

TEST_F(LumoAudioTest, MusicPlaysUnderTheRootWithoutSwitchOrCheck) {
    std::string root = useStoredRoot();
    // playBackgroundMusic does not ask the music switch or look for the file: the track starts
    // although music is off and no theme file was made, and nothing is logged. Callers that must
    // respect the switch have to ask it themselves.
    LumoAudio::setMusicEnabled(false);
    LumoAudio::playBackgroundMusic("sfx/theme", true);
    ASSERT_NE(player->currentMusic(), nullptr);
    EXPECT_EQ(player->currentMusic()->path, root + "sfx/theme.ogg");
    EXPECT_TRUE(player->currentMusic()->loop);
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());

    LumoAudio::pauseBackgroundMusic();
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    LumoAudio::resumeBackgroundMusic();
    EXPECT_TRUE(LumoAudio::isBackgroundMusicPlaying());
    LumoAudio::stopBackgroundMusic();
    EXPECT_FALSE(LumoAudio::isBackgroundMusicPlaying());
    // Stopping keeps the track's data loaded in the player.
    EXPECT_FALSE(player->currentMusic()->dataReleased);
    EXPECT_THAT(eng::Log::lines(), IsEmpty());
}

TEST_F(LumoAudioTest, MainThemeStartsOnlyWhenNothingPlaysAndMusicIsOn) {
    LumoAudio::setMusicEnabled(false);
    LumoAudio::playMainTheme();
    EXPECT_EQ(player->currentMusic(), nullptr);

    LumoAudio::setMusicEnabled(true);
    // Any music that is playing holds the main theme back, not just the theme itself, so the track
    // count stays at 1.
    LumoAudio::playBackgroundMusic("sfx/Shared/BS1", true);
    LumoAudio::playMainTheme();
    EXPECT_EQ(player->musicTracks().size(), 1u);

    LumoAudio::stopBackgroundMusic();
    LumoAudio::playMainTheme();
    ASSERT_EQ(player->musicTracks().size(), 2u);
    EXPECT_EQ(player->currentMusic()->path, "sfx/theme.ogg");
    EXPECT_TRUE(player->currentMusic()->loop);
    LumoAudio::playMainTheme();
    EXPECT_EQ(player->musicTracks().size(), 2u);  // not restarted
}

TEST_F(LumoAudioTest, SwitchesDefaultOnAndPersist) {
    EXPECT_TRUE(LumoAudio::isEffectEnabled());
    EXPECT_TRUE(LumoAudio::isMusicEnabled());
    LumoAudio::setEffectEnabled(false);
    LumoAudio::setMusicEnabled(false);
    // Reads the store again, so the values checked next come from what was saved and not from
    // memory.
    eng::UserDefault::reload();
    EXPECT_FALSE(LumoAudio::isEffectEnabled());
    EXPECT_FALSE(LumoAudio::isMusicEnabled());
    // The default passed is true, so a false result can come only from a stored value.
    EXPECT_FALSE(eng::UserDefault::getInstance().getBoolForKey("EFFECT", true));
    LumoAudio::setMusicEnabled(true);
    EXPECT_TRUE(LumoAudio::isMusicEnabled());
}

TEST_F(LumoAudioTest, EffectsAreControlledByIdAndAllAtOnce) {
    addAsset("sfx/a.ogg");
    int a = LumoAudio::playEffect("sfx/a");
    int b = LumoAudio::playEffect("sfx/a");
    // The id of a refused sound may be handed back without harm: b is still playing at the end of
    // this block.
    LumoAudio::stop(-1);
    LumoAudio::pause(a);
    EXPECT_EQ(player->findEffect(a)->state, eng::EffectState::Paused);
    LumoAudio::resume(a);
    LumoAudio::stop(a);
    EXPECT_EQ(player->findEffect(a)->state, eng::EffectState::Stopped);
    EXPECT_EQ(player->findEffect(b)->state, eng::EffectState::Playing);

    LumoAudio::pauseAllEffects();
    EXPECT_EQ(player->findEffect(b)->state, eng::EffectState::Paused);
    LumoAudio::setEffectEnabled(false);
    // The effect switch governs starting a sound, not resuming one: b plays again although effects
    // are off.
    LumoAudio::resumeAllEffects();
    EXPECT_EQ(player->findEffect(b)->state, eng::EffectState::Playing);
    LumoAudio::stopAllEffects();
    EXPECT_EQ(player->findEffect(b)->state, eng::EffectState::Stopped);

    LumoAudio::setMaxStream(15);
    EXPECT_EQ(player->maxEffectStreams(), 15);
    LumoAudio::end();
    EXPECT_EQ(player->endCount(), 1);
}

TEST_F(LumoAudioTest, ExistenceCheckReportsWhereTheFileIs) {
    addAsset("sfx/touch.ogg");
    addAsset("sfx/voices_id/vid01a.ogg");
    // The result says where the file was found: 1 under the name as given, 2 in the voice folder,
    // 0 nowhere, which also logs a line. The name is passed with its extension here, unlike in
    // playEffect.
    EXPECT_EQ(LumoAudio::isSFXExist("sfx/touch.ogg"), 1);
    EXPECT_EQ(LumoAudio::isSFXExist("sfx/vid01a.ogg"), 2);
    EXPECT_EQ(missingLines(), 0);
    EXPECT_EQ(LumoAudio::isSFXExist("sfx/none.ogg"), 0);
    EXPECT_EQ(missingLines(), 1);
    LumoAudio::setAutoLanguage(false);
    // With auto language off nothing is looked up, so a missing file also gives 1 and no line is
    // logged. A 1 then does not prove that the file exists.
    EXPECT_EQ(LumoAudio::isSFXExist("sfx/none.ogg"), 1);
    EXPECT_EQ(missingLines(), 1);
}

struct VoicePathCase {
    const char* nameWithExtension;
    const char* path;
    int language = 0;
    bool autoLanguage = true;
};

TEST_F(LumoAudioTest, VoiceFolderPaths) {
    // The leading "sfx" is replaced by "sfx/voices_id" for languages 0 and 1 and by nothing for 2
    // and -1, so "sfx/vid01a.ogg" becomes "/vid01a.ogg" there. With auto language on the result
    // ends in one ".ogg"; with it off a second is added to the one already present.
    const VoicePathCase cases[] = {
        {"sfx/vid01a.ogg", "sfx/voices_id/vid01a.ogg"},
        {"sfx/Shared/01Monyet.ogg", "sfx/voices_id/Shared/01Monyet.ogg"},
        {"sfx/footstep.mp3.ogg", "sfx/voices_id/footstep.mp3.ogg"},
        {"sfx/vid01a.ogg", "sfx/voices_id/vid01a.ogg", 1},
        {"sfx/vid01a.ogg", "/vid01a.ogg", 2},
        {"sfx/vid01a.ogg", "/vid01a.ogg", -1},
        {"sfx/vid01a.ogg", "sfx/voices_id/vid01a.ogg.ogg", 0, false},
        // Shorter than the expected "sfx" prefix: what there is goes.
        {"ab", "sfx/voices_id.ogg"},
        {"", "sfx/voices_id.ogg"},
        {"sfx/.ogg", "sfx/voices_id/.ogg"},
    };
    for (const VoicePathCase& c : cases) {
        GlobalVar::language = c.language;
        LumoAudio::setAutoLanguage(c.autoLanguage);
        EXPECT_EQ(LumoAudio::getNewPath(c.nameWithExtension), c.path)
            << c.nameWithExtension << " language " << c.language;
    }
    // Stored after the table has run, because a root would be put in front of every path expected
    // there.
    std::string root = useStoredRoot();
    GlobalVar::language = 0;
    LumoAudio::setAutoLanguage(true);
    EXPECT_EQ(LumoAudio::getNewPath("sfx/vid01a.ogg"), root + "sfx/voices_id/vid01a.ogg");
    // getFullPath adds the extension and leaves the root out, even while one is stored.
    EXPECT_EQ(LumoAudio::getFullPath("sfx/touch"), "sfx/touch.ogg");
}

TEST_F(LumoAudioTest, AnUnreadableStoredRootDoesNotStopTheSound) {
    std::string tooManyNumbers;
    for (int i = 0; i < 200; ++i) tooManyNumbers += "5q";
    // Written straight to the store under the key that _EncryptString gives, so the value does not
    // pass through SaveStringData and can be one that cannot be read back.
    eng::UserDefault::getInstance().setStringForKey(LumoUserData::_EncryptString("resourcespath", true),
                                                    tooManyNumbers);
    addAsset("sfx/touch.ogg");
    ASSERT_GT(LumoAudio::playEffect("sfx/touch"), 0);
    // The path has no prefix, just as if no root had been stored, so the sound is found among the
    // normal assets.
    EXPECT_EQ(player->effects().front().request.path, "sfx/touch.ogg");
}

}  // namespace
