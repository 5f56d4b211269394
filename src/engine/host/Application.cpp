/*
 * Answers the game's questions about the program, the screen and the quality level. What the
 * machine knows is asked of the current host each time; what the game chooses is kept in
 * `ApplicationStatus`, a global that also listens to host events for quitting and focus. Starting
 * a program goes straight to the operating system.
 */
#include "engine/host/Application.h"

#include "engine/core/Log.h"
#include "engine/host/Host.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/System.h"

#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace Engine {
namespace {

struct ApplicationStatus final : System {
    void OnHostEvent(const HostEvent& event) override {
        if (std::holds_alternative<QuitEvent>(event))
            isQuitting = true;
        // Only a change is passed on. Focus counts as held at first, so an opening event that says
        // so notifies nobody.
        if (const auto* focus = std::get_if<FocusEvent>(&event); focus && focus->hasFocus != hasFocus) {
            hasFocus = focus->hasFocus;
            Global<Scheduler>().NotifyFocus(hasFocus);
        }
    }

    bool isQuitting = false;
    bool hasFocus = true;
    bool isCursorVisible = true;
    int targetFrameRate = -1;
    int qualityIndex = ProjectSettings::Current().defaultQualityLevel;
};

ENGINE_SYSTEM(ApplicationStatus);

ApplicationStatus& Status() {
    return Global<ApplicationStatus>();
}

} // namespace

Host& Host::Current() {
    // The global holds only a pointer, which has to be set before anything here asks the host.
    return *Global<Host*>();
}

void Application::Quit() {
    Status().isQuitting = true;
}

bool Application::IsQuitting() {
    return Status().isQuitting;
}

int Application::TargetFrameRate() {
    return Status().targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    Status().targetFrameRate = rate;
}

std::filesystem::path Application::DataFolder() {
    return Host::Current().DataFolder();
}

std::string Application::Language() {
    return Host::Current().Language();
}

std::string Application::DeviceName() {
    return Host::Current().DeviceName();
}

bool Application::StartProgram(const std::string& program, const std::vector<std::string>& arguments) {
    // The pointers borrow from `program` and `arguments`, which outlive the call. By convention
    // the program's name comes first and a null ends the list; the cast is there because the
    // interface takes `char*`, though it does not change the strings.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error comes back as the result, not in `errno`, and 0 means success.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ)) {
        Log::Warning("Cannot start {}: {}", program, std::strerror(error));
        return false;
    }
    // Nobody waits for it to end but this, so that it leaves nothing behind.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    // True says that the program was started, not that it ended well.
    return true;
}

bool Application::IsOnline() {
    return Host::Current().IsOnline();
}

bool Application::OpenAddress(const std::string& address) {
    // Anything else could be taken for an option, or for a scheme that starts a program.
    const bool isAddress =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("file://");
    const bool isOpen = isAddress && Host::Current().OpenAddress(address);
    if (!isOpen)
        Log::Warning("Cannot open \"{}\"", address);
    return isOpen;
}

glm::ivec2 Screen::Size() {
    return Host::Current().Screen().size;
}

int Screen::Width() {
    return Size().x;
}

int Screen::Height() {
    return Size().y;
}

float Screen::DotsPerInch() {
    return Host::Current().Screen().dotsPerInch;
}

int Screen::RefreshRate() {
    return Host::Current().Screen().refreshRate;
}

bool Screen::IsFullscreen() {
    return Host::Current().Screen().isFullscreen;
}

bool Screen::IsTouchScreen() {
    return Host::Current().Screen().isTouchScreen;
}

bool Screen::IsCursorVisible() {
    return Status().isCursorVisible;
}

void Screen::SetCursorVisible(bool isVisible) {
    // Kept here as well because a `Host` can be told this but not asked.
    Status().isCursorVisible = isVisible;
    Host::Current().SetCursorVisible(isVisible);
}

std::span<const QualityLevel> Quality::Levels() {
    return ProjectSettings::Current().qualityLevels;
}

const QualityLevel& Quality::Current() {
    // The index is not checked here, so it has to lie within the list; `Select` clamps what it
    // stores. The reference points into the project's settings.
    return Levels()[Index()];
}

int Quality::Index() {
    return Status().qualityIndex;
}

void Quality::Select(int index) {
    // With three levels, 7 selects the last one, 2.
    Status().qualityIndex = Clamp(index, 0, Levels().size() - 1);
}

} // namespace Engine
