/*
 * Checks two input adapters without a real controller library or device. The native wrapper runs
 * against a fake loader, whose exported functions note each call in one shared static list, so a
 * test can compare the whole sequence from loading to freeing. The multi-platform input runs
 * against simulated key and finger events, and is asked in the frame of the event and again one
 * step later.
 */
#include "engine/input/Input.h"
#include "input/adapters/MultiPlatformInput.h"
#include "input/adapters/NativeInputWrapper.h"
#include "support/InputTest.h"

#include <map>

namespace Vornhalt {
namespace {

using Engine::Key;
using testing::ElementsAre;
using Testing::Press;
using Testing::Release;

/// A controller library of two users, whose buttons are their user id times three.
struct FakeLibrary {
    // Static because the exported functions are plain function pointers with no object to write
    // to. The list therefore outlives each test, and the fixture clears it before the next one.
    static inline std::vector<std::string> calls;

    static std::uint32_t Initialize(int* result) {
        calls.push_back("InitializeController");
        *result = 0;
        // The handle must come back in each later call: Buttons answers 0 for any other, so
        // reading 3 for user 1 shows that the wrapper kept the 42.
        return 42;
    }
    static void Update(std::uint32_t handle, int*) {
        calls.push_back(fmt::format("UpdateControllers {}", handle));
    }
    static std::uint32_t Buttons(std::uint32_t handle, int userId) { return handle == 42 ? 3u * userId : 0; }
    static int Destroy(std::uint32_t handle, int*) {
        calls.push_back(fmt::format("DestroyController {}", handle));
        return 0;
    }
};

class FakeLoader final : public NativeDll::Loader {
public:
    explicit FakeLoader(std::map<std::string, NativeDll::Procedure> exported)
        : functions(std::move(exported)) {}

    NativeDll::Module LoadLibrary(std::string_view path) override {
        FakeLibrary::calls.push_back(fmt::format("load {}", path));
        // The module only has to be non-null here; GetProcAddress and FreeLibrary ignore which one
        // they are given.
        return this;
    }
    NativeDll::Procedure GetProcAddress(NativeDll::Module, std::string_view name) override {
        // A name that was not exported gives nullptr, which is how a test stages a library with
        // functions missing.
        const auto found = functions.find(std::string(name));
        return found == functions.end() ? nullptr : found->second;
    }
    bool FreeLibrary(NativeDll::Module) override {
        FakeLibrary::calls.push_back("free");
        return true;
    }

    std::map<std::string, NativeDll::Procedure> functions;
};

class NativeInputTest : public Testing::EngineTest {
public:
    NativeInputTest() { FakeLibrary::calls.clear(); }
    // The loader is set for the whole process, so it is reset here; otherwise a test that expects
    // no loader would depend on the order of the tests.
    ~NativeInputTest() override { NativeDll::SetLoader(nullptr); }
};

TEST_F(NativeInputTest, OnThisPlatformTheLoaderIsNotSupportedAndOpensNothing) {
    EXPECT_THROW(NativeInputWrapper(), NativeDll::NotSupported);
    EXPECT_EQ(NativeInputWrapper::pDll(), nullptr);
}

TEST_F(NativeInputTest, PollsTheLibrarysButtonsAndClosesIt) {
    // The casts erase the signatures, so each function must match by hand the one the wrapper
    // calls under that name.
    NativeDll::SetLoader(std::make_unique<FakeLoader>(std::map<std::string, NativeDll::Procedure>{
        {"InitializeController", reinterpret_cast<NativeDll::Procedure>(&FakeLibrary::Initialize)},
        {"UpdateControllers", reinterpret_cast<NativeDll::Procedure>(&FakeLibrary::Update)},
        {"GetButtons", reinterpret_cast<NativeDll::Procedure>(&FakeLibrary::Buttons)},
        {"DestroyController", reinterpret_cast<NativeDll::Procedure>(&FakeLibrary::Destroy)}}));
    NativeInputWrapper wrapper;
    EXPECT_TRUE(wrapper.IsInitialized);
    wrapper.UpdateControllers();
    EXPECT_EQ(wrapper.GetButtonsState(1), 3u);
    wrapper.Dispose();
    EXPECT_EQ(NativeInputWrapper::pDll(), nullptr);
    // The order matters: the controller is destroyed through the library's own function, so the
    // library may be freed only after that.
    EXPECT_THAT(FakeLibrary::calls,
                ElementsAre("load Assets/Plugins/NativeInput/NativeInput.dll", "InitializeController",
                            "UpdateControllers 42", "DestroyController 42", "free"));
    // Closed, every call is logged and does nothing.
    EXPECT_EQ(wrapper.GetButtonsState(1), 0u);
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error), ElementsAre("Error: .dll is not loaded"));
}

TEST_F(NativeInputTest, AMissingFunctionIsLoggedAndGivesNothing) {
    NativeDll::SetLoader(std::make_unique<FakeLoader>(std::map<std::string, NativeDll::Procedure>{}));
    NativeInputWrapper wrapper;
    EXPECT_FALSE(wrapper.IsInitialized);
    EXPECT_EQ(wrapper.GetButtonsState(1), 0u);
    // Two lookups fail before the log is read: one while the wrapper is constructed, one when the
    // buttons are asked for.
    EXPECT_THAT(TakeLog(Engine::Log::Level::Error),
                ElementsAre("Error: loading procedure", "Error: loading procedure"));
}

class MultiPlatformInputTest : public Testing::InputTest {};

TEST_F(MultiPlatformInputTest, AnswersForTheKeyTheFingersOrTheAction) {
    MultiPlatformInput enter{.inputMode = MultiPlatformInput::InputMode::KeyCode, .keyCode = Key::Enter};
    MultiPlatformInput ok{.inputMode = MultiPlatformInput::InputMode::Remap,
                          .remapActionId = mapping.FindAction("UI_Ok")->id};
    MultiPlatformInput twoFingers{.inputMode = MultiPlatformInput::InputMode::TouchLimit, .touchLimit = 2};
    Play(*this, Press(Key::Enter));
    EXPECT_TRUE(enter.IsKeyDown());
    EXPECT_TRUE(ok.IsKeyDown());
    // No new event arrives and the key is still held, so only the frame of the press counts as
    // down.
    Step();
    EXPECT_FALSE(enter.IsKeyDown());
    EXPECT_FALSE(ok.IsKeyDown());
    Play(*this, Release(Key::Enter));

    using Finger = Engine::FingerEvent;
    // One finger is below the limit of 2 and the second reaches it. A step later both still rest
    // on the screen, yet the answer is false again.
    Play(*this, Finger{1, Finger::Kind::Down, {10, 10}});
    EXPECT_FALSE(twoFingers.IsKeyDown());
    Play(*this, Finger{2, Finger::Kind::Down, {20, 10}});
    EXPECT_TRUE(twoFingers.IsKeyDown());
    Step();
    EXPECT_FALSE(twoFingers.IsKeyDown());

    const MultiPlatformInput unknown{.inputMode = static_cast<MultiPlatformInput::InputMode>(7)};
    EXPECT_THROW(unknown.IsKeyDown(), std::logic_error);
}

} // namespace
} // namespace Vornhalt
