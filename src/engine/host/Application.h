#pragma once

#include "engine/content/ProjectSettings.h"

#include <filesystem>
#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

namespace Engine {

namespace Application {

/// Ends the run after the current frame.
void Quit();
bool IsQuitting();

/// Frames a second; below 1 means the screen's own rate.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Where saves go. It need not exist yet.
std::filesystem::path DataFolder();
/// The device's language as a tag: "en", "pt-BR", "zh-TW".
std::string Language();
/// The name that the device goes by on its network.
std::string DeviceName();
/// Whether the device is on a network.
bool IsOnline();
/// Opens an "http", "https" or "file" address in the user's own program for it, never through a shell. Logs
/// a warning and gives false when it cannot.
bool OpenAddress(const std::string& address);

/// Starts a program found on the path, with each argument passed as it is, never through a shell. Logs a
/// warning and gives false when it cannot be started.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);

} // namespace Application

namespace Screen {

/// In pixels.
glm::ivec2 Size();
int Width();
int Height();
float DotsPerInch();
/// Frames a second.
int RefreshRate();
bool IsFullscreen();
bool IsTouchScreen();

bool IsCursorVisible();
void SetCursorVisible(bool isVisible);

} // namespace Screen

/// Which of the project's quality levels is in force.
namespace Quality {

std::span<const QualityLevel> Levels();
const QualityLevel& Current();
int Index();
/// An index outside the list means the nearest level.
void Select(int index);

} // namespace Quality

} // namespace Engine
