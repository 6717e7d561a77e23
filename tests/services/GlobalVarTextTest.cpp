/*
 * Checks how GlobalVar writes numbers and times into a label, by formatting into a real label and
 * reading its string back. Rows of input and expected text drive both formatters, with the limits
 * of int among them. The fixtures share a teardown that drains the autorelease pool after each
 * row, once the test body's own reference is gone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Label.h"
#include "services/GlobalVar.h"
#include "tests/support/CaseName.h"

namespace {

// A label made outside the frame loop waits in the autorelease pool: drain it when done.
template <typename Case>
class LabelCase : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { eng::AutoreleasePool::drain(); }
};

struct PaddedCase {
    int value;
    int digits;
    const char* text;
};

// GoogleTest finds this by its name and argument type and uses it to describe the row in a failure
// message.
void PrintTo(const PaddedCase& c, std::ostream* out) { *out << c.value << " in " << c.digits << " digits"; }

class LabelWithValue : public LabelCase<PaddedCase> {};

TEST_P(LabelWithValue, PadsWithZerosUpToDigits) {
    const PaddedCase& c = GetParam();
    eng::RefPtr<eng::Label> label(eng::Label::create());
    // A marker text: the rows with 0, 7 or -1 digits expect to find it untouched, which an empty
    // label could not show.
    label->setString("before");
    GlobalVar::setLabelWithValue(label.get(), c.value, c.digits);
    EXPECT_EQ(label->getString(), c.text);
}

// The width is a minimum, so 12345 in 3 digits is not cut. For -5 in 3 digits, one digit is
// counted, two zeros are missing, and they go before the sign: "00-5".
INSTANTIATE_TEST_SUITE_P(Table, LabelWithValue,
                         ::testing::Values(PaddedCase{7, 1, "7"}, PaddedCase{7, 2, "07"}, PaddedCase{7, 3, "007"},
                                           PaddedCase{7, 6, "000007"}, PaddedCase{0, 2, "00"},
                                           PaddedCase{12345, 3, "12345"}, PaddedCase{99999, 6, "099999"},
                                           PaddedCase{100000, 6, "100000"}, PaddedCase{INT_MAX, 6, "2147483647"},
                                           // A negative value counts as one digit.
                                           PaddedCase{-5, 3, "00-5"}, PaddedCase{INT_MIN, 1, "-2147483648"},
                                           // Outside 1 .. 6 the label keeps its text.
                                           PaddedCase{7, 0, "before"}, PaddedCase{7, 7, "before"},
                                           PaddedCase{7, -1, "before"}),
                         [](const auto& p) {
                             return test::caseName(p.param.value, " in ", p.param.digits, " digits");
                         });

struct TimerCase {
    int seconds;
    const char* text;
};

void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.seconds << " s"; }

class LabelTimer : public LabelCase<TimerCase> {};

TEST_P(LabelTimer, ShowsMinutesAndSeconds) {
    const TimerCase& c = GetParam();
    eng::RefPtr<eng::Label> label(eng::Label::create());
    GlobalVar::setLabelTimer(label.get(), c.seconds);
    EXPECT_EQ(label->getString(), c.text);
}

// Minutes have at least two places and no upper limit: INT_MAX is 35791394 * 60 + 7 seconds.
// Negative times show as zero.
INSTANTIATE_TEST_SUITE_P(Table, LabelTimer,
                         ::testing::Values(TimerCase{0, "00:00"}, TimerCase{9, "00:09"}, TimerCase{59, "00:59"},
                                           TimerCase{60, "01:00"}, TimerCase{61, "01:01"}, TimerCase{600, "10:00"},
                                           TimerCase{6000, "100:00"}, TimerCase{INT_MAX, "35791394:07"},
                                           TimerCase{-1, "00:00"}, TimerCase{INT_MIN, "00:00"}),
                         [](const auto& p) { return test::caseName(p.param.seconds, "s"); });

TEST(LabelFormatters, NullLabelIsIgnored) {
    // The log is shared, so lines from earlier tests must go before its emptiness can mean
    // anything.
    eng::Log::clear();
    GlobalVar::setLabelWithValue(nullptr, 7, 3);
    GlobalVar::setLabelTimer(nullptr, 61);
    EXPECT_TRUE(eng::Log::lines().empty());
}

}  // namespace
