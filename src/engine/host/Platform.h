#pragma once

namespace Engine {

enum class Platform { Linux, Windows, MacOS, Android, IOS };

/// The one that this program was built for.
inline constexpr Platform runningPlatform =
#if defined(__ANDROID__)
    Platform::Android;
#elif defined(_WIN32)
    Platform::Windows;
#elif defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    Platform::IOS;
#elif defined(__APPLE__)
    Platform::MacOS;
#else
    Platform::Linux;
#endif

} // namespace Engine
