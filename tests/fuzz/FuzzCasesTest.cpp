/*
 * Runs the stored input files through the readers that the fuzzers use, as ordinary tests. Each
 * reader's name selects both its function and its folders, and becomes a test of its own. A reader
 * without any files fails, so that a misnamed folder cannot pass unnoticed.
 */
#include "engine/core/Files.h"
#include "fuzz/FuzzTargets.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Testing {
namespace {

namespace fs = std::filesystem;

/// The files that a reader's fuzzing began from, and those that it found faults with.
std::vector<fs::path> FilesOf(std::string_view target) {
    std::vector<fs::path> files;
    for (const char* kind : {"seeds", "cases"}) {
        const fs::path folder = fs::path(TOVRASK_FUZZ_FILES) / kind / target;
        // A reader may lack one of the two folders; iterating over a missing one would throw.
        if (fs::is_directory(folder))
            for (const fs::directory_entry& entry : fs::directory_iterator(folder))
                files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting keeps runs comparable.
    std::ranges::sort(files);
    return files;
}

class FuzzCases : public EngineTest, public testing::WithParamInterface<std::string> {};

TEST_P(FuzzCases, AreReadWithoutAFault) {
    const FuzzTarget* target = FindFuzzTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::vector<fs::path> files = FilesOf(target->name);
    EXPECT_THAT(files, testing::Not(testing::IsEmpty()));
    for (const fs::path& file : files) {
        // Caught for each file, so that one failure names its file and the rest are still read.
        try {
            target->read(Engine::ReadFile(file));
        } catch (const std::exception& error) {
            ADD_FAILURE() << file.filename() << ": " << error.what();
        }
        // Runs a frame before the log is checked, so that an exception caught during it is blamed
        // on the file just read.
        Step();
        EXPECT_THAT(TakeLog(Engine::Log::Level::Exception), testing::IsEmpty()) << file.filename();
    }
}

std::vector<std::string> TargetNames() {
    std::vector<std::string> names;
    for (const FuzzTarget& target : FuzzTargets())
        names.emplace_back(target.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzCases, testing::ValuesIn(TargetNames()), [](const auto& info) {
    std::string name = info.param;
    // GoogleTest allows no hyphens in test names. Just this copy changes, so legacy-save is still
    // looked up under its real name.
    std::ranges::replace(name, '-', '_');
    return name;
});

} // namespace
} // namespace Testing
