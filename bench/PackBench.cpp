// Unpacking a resource pack of 200 files (about 20 MB, three quarters incompressible
// like pictures and sounds) against copying the same files, timed in the same
// iteration; the counter "ratio" is unpack time over copy time. encrypted:0 is the same
// files in a plain archive.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "config/Config.h"
#include "services/LumoRes.h"
#include "services/LumoResPackFormat.h"
#include "tests/support/fixtures/Fixtures.h"
#include "tools/respack/ResPack.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kFiles = 200;
// 200 files of 102,400 bytes make 20,480,000 bytes.
constexpr std::size_t kFileSize = 100 * 1024;

void writeSourceFiles(const std::string& folder) {
    // The fixed seed gives the same bytes on every run, so results can be compared.
    std::mt19937 random(7);
    for (int i = 0; i < kFiles; ++i) {
        std::string bytes(kFileSize, '\0');
        if (i % 4 == 0) {
            // The text has 19 characters, so the index stays within it. Steps of 7 visit all 19
            // before repeating: file 0 begins with 't' (index 0), then 'a' (index 7). The short
            // cycle is what makes these files compress well.
            for (std::size_t j = 0; j < bytes.size(); ++j) bytes[j] = "tiko reads a story "[(j * 7 + i) % 19];
        } else {
            for (char& c : bytes) c = static_cast<char>(random());
        }
        fixtures::writeFile(folder + "Resources/gfx/set" + std::to_string(i % 10) + "/f" + std::to_string(i) + ".bin",
                            bytes);
    }
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_UnpackAgainstCopy(benchmark::State& state) {
    fixtures::TempDir temp;
    const std::string source = temp.file("source/");
    writeSourceFiles(source);
    respack::makePack({source, temp.file("assets/"), "", 0});
    const std::string archive = temp.file("out/dat.zip");
    {
        std::vector<uint8_t> pack;
        std::ifstream in(temp.file("assets/") + std::string(config::kPackArchive), std::ios::binary);
        pack.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The pack is a marker followed by the archive; without the marker the rest can be
        // unpacked directly.
        pack.erase(pack.begin(), pack.begin() + config::kPackMarker.size());
        fixtures::writeFile(archive, pack);
    }
    std::ifstream companion(temp.file("assets/") + std::string(config::kPackCompanion));
    std::string password = lumo_res::packPassword(std::string(std::istreambuf_iterator<char>(companion), {}));
    if (state.range(0) == 0) {
        // The same files without encryption, for the share of the decryption.
        fixtures::ZipEntries entries;
        for (const auto& entry : fs::recursive_directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            // Names are kept relative to the source with forward slashes, such as
            // Resources/gfx/set1/f1.bin, so the files unpack into the same tree as the pack's.
            entries.emplace_back(entry.path().lexically_relative(source).generic_string(),
                                 std::string(std::istreambuf_iterator<char>(in), {}));
        }
        // Written over the unpacked pack at the same path, so the loop below is the same for both
        // arguments.
        fixtures::writeZip(archive, entries);
        password.clear();
    }

    double copyTotal = 0, unpackTotal = 0;
    for (auto _ : state) {
        // Both results of the last pass go before the clock starts. fs::copy is given no overwrite
        // option and would throw on files that already exist.
        fs::remove_all(temp.file("copy"));
        fs::remove_all(temp.file("out/Resources"));
        const auto start = Clock::now();
        fs::copy(source, temp.file("copy"), fs::copy_options::recursive);
        const auto copied = Clock::now();
        if (!LumoRes::unzipFile(archive, false, password)) state.SkipWithError("unpacking failed");
        const auto unpacked = Clock::now();
        copyTotal += seconds(copied - start);
        unpackTotal += seconds(unpacked - copied);
        // Only the unpacking counts as the iteration's time; the copy shows up in the counters
        // alone.
        state.SetIterationTime(seconds(unpacked - copied));
    }
    state.counters["copy_ms"] = benchmark::Counter(copyTotal * 1000 / state.iterations());
    state.counters["unpack_ms"] = benchmark::Counter(unpackTotal * 1000 / state.iterations());
    // A ratio of the totals, not a mean of ratios: 2 s of unpacking against 0.5 s of copying gives
    // 4.
    state.counters["ratio"] = benchmark::Counter(unpackTotal / copyTotal);
}
BENCHMARK(BM_UnpackAgainstCopy)
    ->ArgName("encrypted")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
