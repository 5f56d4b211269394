/*
 * Keeps the preferences in memory in one Store, which reads the file when it is built and answers
 * the free functions from its map. Setting or removing a key only marks the Store as changed; Run
 * then writes the whole file in the Presentation phase, so that many changes in one update cost
 * one write. Save writes at once, whether or not anything has changed.
 */
#include "engine/host/Preferences.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/scene/System.h"

namespace Engine::Preferences {
namespace {

class Store final : public System {
public:
    Store() {
        try {
            if (std::filesystem::exists(file))
                Parse(ReadFile(file, largestDataFile));
        } catch (const std::system_error& error) {
            Log::Warning(error.what());
            // What the file held never reached values, so the next write asks for the old file to
            // be kept aside instead of dropped.
            isFileUnreadable = true;
        }
    }

    /// A write that failed is tried once more on the way out, so that nothing set is lost for want of a
    /// later change.
    ~Store() override {
        if (hasChanged)
            Save();
    }

    void Run(Phase phase) override {
        if (phase == Phase::Presentation && hasChanged && !isWaitingForChange)
            Save();
    }

    bool Save() {
        std::string text;
        for (const auto& [key, value] : values)
            text += fmt::format("{} {}\n", key, value);
        try {
            std::filesystem::create_directories(file.parent_path());
            WriteFileAtomically(file, text, isFileUnreadable ? Replaced::KeptAside : Replaced::Dropped);
            // From here on the file holds just what values holds, so later writes need keep
            // nothing aside.
            isFileUnreadable = false;
            hasChanged = isWaitingForChange = false;
            return true;
        } catch (const std::system_error& error) {
            Log::Warning("The preferences were not saved: {}", error.what());
            isWaitingForChange = true;
            return false;
        }
    }

    void Change() {
        hasChanged = true;
        isWaitingForChange = false;
    }

    Values values;
    /// The values differ from the file.
    bool hasChanged = false;

private:
    void Parse(std::string_view text) {
        Read read = Preferences::Parse(text);
        values = std::move(read.values);
        isFileUnreadable = !read.isWhole;
        if (isFileUnreadable)
            Log::Warning("Some lines of {} are not a key and a number", file.string());
    }

    std::filesystem::path file = Application::DataFolder() / fileName;
    bool isFileUnreadable = false;
    /// The last write failed: the frames leave the disk alone until something changes again.
    bool isWaitingForChange = false;
};

ENGINE_SYSTEM(Store);

} // namespace

Read Parse(std::string_view text) {
    Read read;
    for (const std::string_view line : SplitTrimmed(text, "\n")) {
        const std::vector<std::string_view> words = SplitTrimmed(line);
        // "volume 80" gives volume the value 80, while "volume" and "volume high 80" clear
        // isWhole. When a key comes twice, emplace keeps the first value.
        if (const std::optional<int> value = ParseNumber<int>(words.back()); value && words.size() == 2)
            read.values.emplace(words.front(), *value);
        else
            read.isWhole = false;
    }
    return read;
}

bool Has(std::string_view key) {
    return Global<Store>().values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const auto& values = Global<Store>().values;
    const auto entry = values.find(key);
    return entry != values.end() ? entry->second : fallback;
}

void SetInt(std::string_view key, int value) {
    // Parse splits a line at white space, so an empty key or one with a space in it could not be
    // read back.
    if (key.empty() || key.find_first_of(whitespace) != key.npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not one word", key));
    Store& store = Global<Store>();
    // GetInt gives 0 for a missing key, so without Has a new key set to 0 would not be marked for
    // writing.
    if (!Has(key) || GetInt(key) != value)
        store.Change();
    store.values[std::string(key)] = value;
}

void Remove(std::string_view key) {
    Store& store = Global<Store>();
    if (store.values.erase(std::string(key)) > 0)
        store.Change();
}

bool Save() {
    return Global<Store>().Save();
}

} // namespace Engine::Preferences
