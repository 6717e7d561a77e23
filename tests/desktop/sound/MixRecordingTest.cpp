// The real mix, as SDL's disk audio driver records what the player sends to the sound card
// while the runner reads page 1 aloud on the stand-in book: where the trace says a line is
// read, the voice sounds at its own loudness and over the music; once the app is paused,
// nothing sounds. The recording keeps its own clock, so app times are placed in it by how
// much of it was written when each trace line came, and compared as stretches of a few
// hundred milliseconds, never sample by sample.
#include <gtest/gtest.h>
#include <sys/stat.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "tests/desktop/RunnerProcess.h"
#include "tests/support/fixtures/Fixtures.h"

namespace {

// As the player opens the sound card: 16-bit stereo at 44.1 kHz.
constexpr double kRate = 44100;
constexpr int kChannels = 2;
// Page 1 read automatically from 14.5 s for 20 s, then the app goes to the background.
constexpr const char* kScript = "12 tap 382 270\n14 tap 292 60\n34.5 pause\n";
constexpr double kRunSeconds = 36;
// Stretches shorter than this say little; their edges (kEdge) are left out.
constexpr double kShortest = 0.3;
constexpr double kEdge = 0.1;
// A line's stretches against the music alone, in energy: clearly above it (6 dB), and
// adding at least this share of the energy of its own sound there (3 dB below it).
constexpr double kOverMusic = 4;
constexpr double kOwnLoudness = 0.5;
// Paused: at most this share of the quietest line's energy.
constexpr double kSilence = 1e-4;

struct Span {
    double from, to;
    double length() const { return to - from; }
};

// Mean energy of 16-bit samples, full scale 1; -1 for none.
double meanSquare(const int16_t* from, const int16_t* to) {
    if (to <= from) return -1;
    double sum = 0;
    for (const int16_t* s = from; s < to; ++s) sum += double(*s) * *s;
    return sum / double(to - from) / (32768.0 * 32768.0);
}

// The parts of spans outside cut.
std::vector<Span> minus(const std::vector<Span>& spans, const Span& cut) {
    std::vector<Span> left;
    for (const Span& s : spans) {
        if (cut.to <= s.from || cut.from >= s.to) {
            left.push_back(s);
            continue;
        }
        if (cut.from > s.from) left.push_back({s.from, cut.from});
        if (cut.to < s.to) left.push_back({cut.to, s.to});
    }
    return left;
}

// Stretches long enough to measure, their edges left out.
std::vector<Span> inner(const std::vector<Span>& spans) {
    std::vector<Span> kept;
    for (const Span& s : spans)
        if (s.length() >= kShortest + 2 * kEdge) kept.push_back({s.from + kEdge, s.to - kEdge});
    return kept;
}

// One of the book's sounds, decoded; empty for a silent stand-in.
struct Sound {
    int rate = 1, channels = 1;
    std::vector<int16_t> samples;

    explicit Sound(const std::string& path) {
        short* decoded = nullptr;
        const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &decoded);
        if (frames > 0) samples.assign(decoded, decoded + static_cast<size_t>(frames) * channels);
        std::free(decoded);
    }
    double seconds() const { return double(samples.size()) / channels / rate; }
    // Over a stretch of its own time.
    double energy(const Span& span) const {
        const auto at = [&](double t) {
            return samples.data() + std::min(samples.size(), static_cast<size_t>(std::max(0.0, t * rate)) * channels);
        };
        return meanSquare(at(span.from), at(span.to));
    }
};

struct Effect {
    std::string path;
    Span sounding;  // app time
    Sound sound;
};

class MixRecordingTest : public ::testing::Test {
protected:
    // Runs the app, keeping its trace and the recording with its anchors.
    void record();
    // The recording's frame at a moment of app time, from the last anchor before it.
    double frameAt(double time) const;
    // Mean energy of a stretch of app time in the recording.
    double energy(const Span& span) const {
        const auto at = [&](double t) {
            return samples.data() +
                   std::min(samples.size(), static_cast<size_t>(std::max(0.0, frameAt(t))) * kChannels);
        };
        return meanSquare(at(span.from), at(span.to));
    }
    // Mean energy of stretches, each as long as it lasts.
    template <typename Measure>
    static double pooled(const std::vector<Span>& spans, Measure measure) {
        double sum = 0, length = 0;
        for (const Span& s : spans) {
            sum += measure(s) * s.length();
            length += s.length();
        }
        return length > 0 ? sum / length : -1;
    }

    struct Anchor {
        double time, frame;
    };

    fixtures::TempDir temp;
    std::vector<Anchor> anchors;
    std::vector<test::TraceLine> lines;
    std::vector<int16_t> samples;
};

void MixRecordingTest::record() {
    std::ofstream(temp.file("read-page-1.txt")) << kScript;
    const std::string mix = temp.file("mix.raw");
    auto written = [&mix] {
        struct stat info {};
        return ::stat(mix.c_str(), &info) == 0 ? double(info.st_size) / (2 * kChannels) : 0;
    };
    test::RunnerProcess app(TIKO_RUNNER,
                            {"--assets", TIKO_STAND_IN_BOOK, "--data", temp.file("data"), "--trace", "--script",
                             temp.file("read-page-1.txt"), "--seconds", std::to_string(kRunSeconds)},
                            {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + mix});
    ASSERT_TRUE(app.started()) << TIKO_RUNNER;
    app.onLine([&](const test::TraceLine& line) {
        if (line.time >= 0) anchors.push_back({line.time, written()});
    });
    ASSERT_EQ(app.waitForExit(test::Seconds(4 * kRunSeconds)), 0);
    lines = app.lines();
    std::ifstream in(mix, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    samples.resize(bytes.size() / sizeof(int16_t));
    std::copy(bytes.begin(), bytes.begin() + static_cast<ptrdiff_t>(samples.size() * sizeof(int16_t)),
              reinterpret_cast<char*>(samples.data()));
}

double MixRecordingTest::frameAt(double time) const {
    auto after = std::upper_bound(anchors.begin(), anchors.end(), time,
                                  [](double t, const Anchor& a) { return t < a.time; });
    if (after == anchors.begin()) return time * kRate;
    const Anchor& at = *std::prev(after);
    return at.frame + (time - at.time) * kRate;
}

TEST_F(MixRecordingTest, ALineSoundsAtItsOwnLoudnessOverTheMusicAndThePauseIsSilent) {
    record();
    if (HasFatalFailure()) return;
    // Page 1's time, from its entrance to the pause, and every effect in it.
    auto enters = std::find_if(lines.begin(), lines.end(), [](const test::TraceLine& l) {
        return l.event == "scene" && l.field("name") == "SceneRead01";
    });
    auto paused = std::find_if(enters, lines.end(), [](const test::TraceLine& l) { return l.event == "music_pause"; });
    ASSERT_NE(paused, lines.end()) << "page 1 never entered, or the app was never paused";
    std::vector<Span> musicAlone{{enters->time, paused->time}};
    std::vector<Effect> effects;
    for (auto line = enters; line != paused; ++line) {
        if (line->event != "effect") continue;
        Sound sound(std::string(TIKO_STAND_IN_BOOK) + "/" + line->field("path"));
        const Span sounding{line->time, line->time + sound.seconds()};
        effects.push_back({line->field("path"), sounding, std::move(sound)});
        musicAlone = minus(musicAlone, sounding);
    }
    musicAlone = inner(musicAlone);
    const double music = pooled(musicAlone, [&](const Span& s) { return energy(s); });
    ASSERT_GT(music, 0) << "no music alone under page 1";
    std::printf("music alone: RMS %.4f over %zu stretches\n", std::sqrt(music), musicAlone.size());

    double quietest = 1;
    int heard = 0;
    for (const Effect& line : effects) {
        if (line.path.rfind("sfx/vid", 0) != 0) continue;
        // Where the line sounds with the music only.
        std::vector<Span> clear{line.sounding};
        for (const Effect& other : effects)
            if (&other != &line) clear = minus(clear, other.sounding);
        clear = inner(clear);
        if (clear.empty()) continue;
        const double mixed = pooled(clear, [&](const Span& s) { return energy(s); });
        const double own = pooled(clear, [&](const Span& s) {
            return line.sound.energy({s.from - line.sounding.from, s.to - line.sounding.from});
        });
        EXPECT_GT(mixed, kOverMusic * music) << line.path << " is not heard over the music";
        EXPECT_GT(mixed - music, kOwnLoudness * own) << line.path << " sounds below its own loudness";
        quietest = std::min(quietest, mixed);
        ++heard;
        std::printf("%s: RMS %.4f with the music, %.4f alone in its file\n", line.path.c_str(), std::sqrt(mixed),
                    std::sqrt(own));
    }
    EXPECT_GT(heard, 0) << "no line of page 1 sounds long enough without other effects";
    const double after = energy({paused->time + 0.2, std::min(kRunSeconds, paused->time + 1.2)});
    EXPECT_GE(after, 0) << "the recording ends at the pause";
    EXPECT_LE(after, kSilence * quietest) << "sound after the pause";
    std::printf("after the pause: RMS %.6f\n", std::sqrt(std::max(0.0, after)));
}

}  // namespace
