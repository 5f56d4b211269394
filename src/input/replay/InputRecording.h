#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Recording and playing back named input, frame by frame, and the text in which a recording is kept.
namespace Vornhalt::Replay {

/// The values of each input name, one a frame from the start of the program, names in the order in which
/// they were first recorded.
template <class T>
using RecordingSet = std::vector<std::pair<std::string, std::vector<T>>>;

class InputRecordingData {
public:
    RecordingSet<bool> recordingButton;
    RecordingSet<bool> recordingButtonDown;
    RecordingSet<bool> recordingButtonUp;
    RecordingSet<float> recordingAxis;

    /// Fills the frames before with false or 0. Throws `std::out_of_range` for a frame below 0.
    template <class T>
    static void SetValue(T value, std::string_view key, RecordingSet<T>& set, int frame);
    /// False or 0 for a name or frame that was not recorded.
    template <class T>
    static T GetValue(std::string_view key, const RecordingSet<T>& set, int frame);

    void Reset();
    /// The same names with the same values in every set; floats compared exactly.
    bool IsEqualTo(const InputRecordingData& other) const;

    /// Four lines, of buttons, presses, releases and axes: "name=value,value,...;" for each name, with
    /// false and 0 written as nothing.
    std::string Save() const;
    /// Throws `std::invalid_argument` for a text of fewer than four lines or a name twice in one.
    void Load(std::string_view text);

private:
    /// A name that only one of them has makes them differ.
    template <class T>
    static bool IsSetEqual(const RecordingSet<T>& a, const RecordingSet<T>& b);
};

/// A source of named input.
class IInput {
public:
    virtual ~IInput() = default;

    virtual bool GetButton(std::string_view button) = 0;
    virtual bool GetButtonDown(std::string_view button) = 0;
    virtual bool GetButtonUp(std::string_view button) = 0;
    virtual float GetAxis(std::string_view button) = 0;
    virtual void Reset() = 0;
};

/// The engine's input as it is: a name is an action of the input mapping, held by any player.
class InputNoRecord : public IInput {
public:
    bool GetButton(std::string_view button) override;
    bool GetButtonDown(std::string_view button) override;
    bool GetButtonUp(std::string_view button) override;
    float GetAxis(std::string_view button) override;
    void Reset() override {}

    InputRecordingData* data = nullptr;
};

/// The engine's input, with every answer recorded at the frame of `GetFrame`.
class InputRecorder final : public IInput {
public:
    InputRecorder();

    bool GetButton(std::string_view button) override;
    bool GetButtonDown(std::string_view button) override;
    bool GetButtonUp(std::string_view button) override;
    float GetAxis(std::string_view button) override;
    void Reset() override { data.Reset(); }
    /// Keeps nothing: `data.Save()` gives the text.
    void SaveRecording(std::string_view /*savename*/) {}

    InputRecordingData data;
    int (*GetFrame)();

private:
    InputNoRecord engine;
};

/// Answers from a recording, at the frame of `GetFrame`.
class InputPlayer final : public IInput {
public:
    InputPlayer();

    bool GetButton(std::string_view button) override;
    bool GetButtonDown(std::string_view button) override;
    bool GetButtonUp(std::string_view button) override;
    float GetAxis(std::string_view button) override;
    void Reset() override {}

    InputRecordingData data;
    int (*GetFrame)();
};

} // namespace Vornhalt::Replay
