/*
 * Offers named input from three interchangeable sources: live, live with recording, and playback.
 * The recorder asks the live source, stores the answer under the name at the frame that GetFrame
 * gives, and passes it on; playback looks up the same name and frame. Only what is asked for gets
 * recorded, so playback has to ask for the same names and count frames the same way. Save and Load
 * turn the four sets into text and back.
 */
#include "input/replay/InputRecording.h"

#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/input/InputMapping.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <stdexcept>

namespace Vornhalt::Replay {
namespace {

/// The room that a new name's list gets at once, in frames.
constexpr std::size_t reservedFrames = 18000;

// A linear search, since a set is a plain vector that keeps its names in order. Comparing as
// string_view avoids building a string for each lookup.
template <class T>
auto Find(RecordingSet<T>& set, std::string_view key) {
    return std::ranges::find(set, key, [](const auto& entry) -> std::string_view { return entry.first; });
}

template <class T>
auto Find(const RecordingSet<T>& set, std::string_view key) {
    return std::ranges::find(set, key, [](const auto& entry) -> std::string_view { return entry.first; });
}

std::string Text(bool value) {
    return value ? "1" : "";
}

// Negative zero equals 0 as well, so it is written as nothing and comes back as plain 0. For other
// finite values fmt writes the shortest text that reads back as the same float.
std::string Text(float value) {
    return value == 0 ? "" : fmt::format("{}", value);
}

// A button Jump with the values true, false, true becomes "Jump=1,,1;". Names are written without
// escaping, so they must not contain "=", ";" or a line break.
template <class T>
std::string Line(const RecordingSet<T>& set) {
    std::string line;
    for (const auto& [key, values] : set) {
        line += key + "=";
        for (std::size_t i = 0; i < values.size(); ++i)
            line += (i > 0 ? "," : "") + Text(values[i]);
        line += ";";
    }
    return line;
}

// Keeps empty pieces, which stand for false and 0: "1,,1" gives "1", "" and "1". There is always
// at least one piece, and a text ending in the separator gives an empty last one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

// Anything but "1" counts as false, without an error.
void Read(std::string_view text, bool& value) {
    value = text == "1";
}

void Read(std::string_view text, float& value) {
    value = 0;
    const char* end = text.data() + text.size();
    // from_chars fails on empty text and leaves the value alone, so the 0 set above stands and the
    // failure is excused. Comparing the end pointer rejects text that is a number only in part,
    // such as "1.5x".
    if (const auto read = std::from_chars(text.data(), end, value);
        !text.empty() && (read.ec != std::errc() || read.ptr != end))
        throw std::invalid_argument(fmt::format("Not a number in a recording: {}", text));
}

template <class T>
RecordingSet<T> ReadLine(std::string_view line) {
    RecordingSet<T> set;
    for (const std::string_view entry : Split(line, ';')) {
        // The piece after the last ";" is empty and has no "=", so it is skipped here.
        const std::vector<std::string_view> parts = Split(entry, '=');
        if (parts.size() < 2)
            continue;
        // Find stops at the first match, so a second entry of the same name could never be read.
        if (Find(set, parts[0]) != set.end())
            throw std::invalid_argument(fmt::format("{} is twice in one line of a recording", parts[0]));
        std::vector<T>& values = set.emplace_back(std::string(parts[0]), std::vector<T>()).second;
        for (const std::string_view text : Split(parts[1], ',')) {
            T value{};
            Read(text, value);
            values.push_back(value);
        }
    }
    return set;
}

int EngineFrame() {
    return Engine::Time::Frame();
}

// The first player with an answer other than false or 0 wins, not the strongest: axis values 0,
// -0.4 and 1 give -0.4. A name without an action gives false or 0.
template <class Read>
auto AnyPlayer(std::string_view name, Read read) {
    const Engine::InputMapping& mapping = Engine::InputMapping::Current();
    const Engine::InputAction* action = mapping.FindAction(name);
    decltype(read(std::declval<const Engine::InputPlayer&>(), 0)) answer{};
    if (!action)
        return answer;
    for (const Engine::Ref<Engine::InputPlayer>& player : mapping.AllPlayers()) {
        const auto value = read(*player, action->id);
        if (value != decltype(value){})
            return value;
    }
    return answer;
}

} // namespace

template <class T>
void InputRecordingData::SetValue(T value, std::string_view key, RecordingSet<T>& set, int frame) {
    if (frame < 0)
        throw std::out_of_range(fmt::format("A recording has no frame {}", frame));
    auto found = Find(set, key);
    if (found == set.end()) {
        set.emplace_back(std::string(key), std::vector<T>()).second.reserve(reservedFrames);
        // Looked up afresh, because emplace_back may have moved the entries and made the old
        // iterator invalid.
        found = set.end() - 1;
    }
    std::vector<T>& values = found->second;
    // Writing frame 5 to a list of 3 values makes it 6 long, with frames 3 and 4 at the default.
    // Writing a frame again replaces its value.
    if (std::ssize(values) <= frame)
        values.resize(frame + 1, T{});
    values[frame] = value;
}

template <class T>
T InputRecordingData::GetValue(std::string_view key, const RecordingSet<T>& set, int frame) {
    const auto found = Find(set, key);
    if (found == set.end() || frame < 0 || frame >= std::ssize(found->second))
        return T{};
    return found->second[frame];
}

// The templates are defined in this source file, so other files can link only the types
// instantiated here. A set of another type needs its own lines.
template void InputRecordingData::SetValue(bool, std::string_view, RecordingSet<bool>&, int);
template void InputRecordingData::SetValue(float, std::string_view, RecordingSet<float>&, int);
template bool InputRecordingData::GetValue(std::string_view, const RecordingSet<bool>&, int);
template float InputRecordingData::GetValue(std::string_view, const RecordingSet<float>&, int);

void InputRecordingData::Reset() {
    recordingButton.clear();
    recordingButtonDown.clear();
    recordingButtonUp.clear();
    recordingAxis.clear();
}

// The order of names does not matter. Names are unique within a set, so equal sizes and every name
// of a found in b are enough. Length counts: the values 1 and 1,0 differ, although both read the
// same in playback.
template <class T>
bool InputRecordingData::IsSetEqual(const RecordingSet<T>& a, const RecordingSet<T>& b) {
    if (a.size() != b.size())
        return false;
    return std::ranges::all_of(a, [&b](const auto& entry) {
        const auto found = Find(b, entry.first);
        return found != b.end() && found->second == entry.second;
    });
}

bool InputRecordingData::IsEqualTo(const InputRecordingData& other) const {
    return IsSetEqual(recordingButton, other.recordingButton) &&
           IsSetEqual(recordingButtonDown, other.recordingButtonDown) &&
           IsSetEqual(recordingButtonUp, other.recordingButtonUp) &&
           IsSetEqual(recordingAxis, other.recordingAxis);
}

// The order of the lines is the only thing that tells the sets apart, so Load has to read them in
// the same order.
std::string InputRecordingData::Save() const {
    return Line(recordingButton) + "\n" + Line(recordingButtonDown) + "\n" + Line(recordingButtonUp) + "\n" +
           Line(recordingAxis);
}

void InputRecordingData::Load(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (lines.size() < 4)
        throw std::invalid_argument("A recording has four lines");
    // All four lines are parsed before any member changes, so a line that throws leaves the
    // present recording as it was. Lines after the fourth are ignored.
    RecordingSet<bool> button = ReadLine<bool>(lines[0]);
    RecordingSet<bool> down = ReadLine<bool>(lines[1]);
    RecordingSet<bool> up = ReadLine<bool>(lines[2]);
    RecordingSet<float> axis = ReadLine<float>(lines[3]);
    recordingButton = std::move(button);
    recordingButtonDown = std::move(down);
    recordingButtonUp = std::move(up);
    recordingAxis = std::move(axis);
}

bool InputNoRecord::GetButton(std::string_view button) {
    return AnyPlayer(button,
                     [](const Engine::InputPlayer& player, int id) { return player.Action(id).held; });
}

bool InputNoRecord::GetButtonDown(std::string_view button) {
    return AnyPlayer(button,
                     [](const Engine::InputPlayer& player, int id) { return player.Action(id).down; });
}

bool InputNoRecord::GetButtonUp(std::string_view button) {
    return AnyPlayer(button, [](const Engine::InputPlayer& player, int id) { return player.Action(id).up; });
}

float InputNoRecord::GetAxis(std::string_view button) {
    return AnyPlayer(button, [](const Engine::InputPlayer& player, int id) { return player.Axis(id); });
}

// GetFrame starts as the engine's frame counter and can be replaced by any plain function; it must
// not give a negative frame, which SetValue refuses.
InputRecorder::InputRecorder() : GetFrame(EngineFrame) {}

// Asking again in the same frame overwrites the same entry, so the last answer is the one kept.
bool InputRecorder::GetButton(std::string_view button) {
    const bool value = engine.GetButton(button);
    InputRecordingData::SetValue(value, button, data.recordingButton, GetFrame());
    return value;
}

bool InputRecorder::GetButtonDown(std::string_view button) {
    const bool value = engine.GetButtonDown(button);
    InputRecordingData::SetValue(value, button, data.recordingButtonDown, GetFrame());
    return value;
}

bool InputRecorder::GetButtonUp(std::string_view button) {
    const bool value = engine.GetButtonUp(button);
    InputRecordingData::SetValue(value, button, data.recordingButtonUp, GetFrame());
    return value;
}

float InputRecorder::GetAxis(std::string_view button) {
    const float value = engine.GetAxis(button);
    InputRecordingData::SetValue(value, button, data.recordingAxis, GetFrame());
    return value;
}

InputPlayer::InputPlayer() : GetFrame(EngineFrame) {}

// Never asks the engine. Past the end of the recording every button reads as released.
bool InputPlayer::GetButton(std::string_view button) {
    return InputRecordingData::GetValue(button, data.recordingButton, GetFrame());
}

bool InputPlayer::GetButtonDown(std::string_view button) {
    return InputRecordingData::GetValue(button, data.recordingButtonDown, GetFrame());
}

bool InputPlayer::GetButtonUp(std::string_view button) {
    return InputRecordingData::GetValue(button, data.recordingButtonUp, GetFrame());
}

float InputPlayer::GetAxis(std::string_view button) {
    return InputRecordingData::GetValue(button, data.recordingAxis, GetFrame());
}

} // namespace Vornhalt::Replay
