#pragma once

#include "engine/core/Log.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace Vornhalt {

/// Opens native libraries at run time, through Windows' loader. The systems that the game is built for have
/// none: there each call throws `NativeDll::NotSupported` and opens nothing.
namespace NativeDll {

using Module = void*;
using Procedure = void*;

struct NotSupported : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What opens a library, finds its functions and closes it.
class Loader {
public:
    virtual ~Loader() = default;
    /// Null when it cannot.
    virtual Module LoadLibrary(std::string_view dllToLoad) = 0;
    virtual Procedure GetProcAddress(Module hModule, std::string_view procedureName) = 0;
    virtual bool FreeLibrary(Module hModule) = 0;
};

/// In place of the platform's, until it is given back with null.
void SetLoader(std::unique_ptr<Loader> loader);

Module LoadLibrary(std::string_view dllToLoad);
Procedure GetProcAddress(Module hModule, std::string_view procedureName);
bool FreeLibrary(Module hModule);

/// Null, with an error in the log, when the library is not open or has no such function.
template <class Function>
Function* GetFunctionDelegate(Module pDll, std::string_view procedureName) {
    if (!pDll) {
        Engine::Log::Error("Error: .dll is not loaded");
        return nullptr;
    }
    const Procedure procedure = GetProcAddress(pDll, procedureName);
    if (!procedure) {
        Engine::Log::Error("Error: loading procedure");
        return nullptr;
    }
    return reinterpret_cast<Function*>(procedure);
}

} // namespace NativeDll

/// Polls the buttons of the controllers of a native library, "NativeInput.dll". Nothing in the game makes
/// one. A missing library or function is logged, and the call does nothing or gives 0.
class NativeInputWrapper {
public:
    static constexpr std::string_view libraryPath = "Assets/Plugins/NativeInput/NativeInput.dll";

    /// Opens the library, unless it is open, and starts the controllers.
    NativeInputWrapper();

    void UpdateControllers();
    /// One bit a button, as the library has them.
    std::uint32_t GetButtonsState(int userId);
    /// Ends the controllers and closes the library.
    void Dispose();

    bool IsInitialized = false;
    /// The library's handle of its controllers.
    std::uint32_t handleId = 0;

    /// The open library, shared by every wrapper; null when it is not open.
    static NativeDll::Module& pDll();
};

} // namespace Vornhalt
