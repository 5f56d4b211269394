/*
 * Reaches a native controller library through a replaceable loader. The loader and the open module
 * sit in one global state, while each wrapper keeps its own handle. Each wrapper call looks its
 * function up by name again and skips the work when the lookup gives null. A working loader has to
 * be set before the first wrapper is made, because the default one throws from the constructor.
 */
#include "input/adapters/NativeInputWrapper.h"

#include "engine/core/Global.h"

namespace Vornhalt {
namespace {

/// What a system without Windows' loader has.
class UnsupportedLoader final : public NativeDll::Loader {
public:
    NativeDll::Module LoadLibrary(std::string_view) override { Refuse("LoadLibrary"); }
    NativeDll::Procedure GetProcAddress(NativeDll::Module, std::string_view) override {
        Refuse("GetProcAddress");
    }
    bool FreeLibrary(NativeDll::Module) override { Refuse("FreeLibrary"); }

private:
    // Being `[[noreturn]]`, it lets the overrides above end without returning a value.
    [[noreturn]] static void Refuse(std::string_view function) {
        throw NativeDll::NotSupported(
            fmt::format("{} of kernel32.dll is not supported on this platform", function));
    }
};

struct NativeState {
    std::unique_ptr<NativeDll::Loader> loader = std::make_unique<UnsupportedLoader>();
    NativeDll::Module pDll = nullptr;
};

// The library's functions.
using InitializeController = std::uint32_t(int* result);
using UpdateControllersFunction = void(std::uint32_t handle, int* result);
using GetButtons = std::uint32_t(std::uint32_t handle, int userId);
using DestroyController = int(std::uint32_t handle, int* result);

} // namespace

void NativeDll::SetLoader(std::unique_ptr<Loader> loader) {
    // Null puts the refusing loader back, so `loader` can be called without a check.
    Engine::Global<NativeState>().loader = loader ? std::move(loader) : std::make_unique<UnsupportedLoader>();
}

NativeDll::Module NativeDll::LoadLibrary(std::string_view dllToLoad) {
    return Engine::Global<NativeState>().loader->LoadLibrary(dllToLoad);
}

NativeDll::Procedure NativeDll::GetProcAddress(Module hModule, std::string_view procedureName) {
    return Engine::Global<NativeState>().loader->GetProcAddress(hModule, procedureName);
}

bool NativeDll::FreeLibrary(Module hModule) {
    return Engine::Global<NativeState>().loader->FreeLibrary(hModule);
}

NativeDll::Module& NativeInputWrapper::pDll() {
    return Engine::Global<NativeState>().pDll;
}

NativeInputWrapper::NativeInputWrapper() {
    // A second wrapper finds the module open and goes straight to making its own handle.
    if (!pDll()) {
        pDll() = NativeDll::LoadLibrary(libraryPath);
        if (!pDll()) {
            Engine::Log::Error("Error: loading NativeInput .dll");
            return;
        }
    }
    // If the function is not found, `handleId` stays 0 and `IsInitialized` stays false; the lookup
    // has logged the reason.
    if (const auto initialize =
            NativeDll::GetFunctionDelegate<InitializeController>(pDll(), "InitializeController")) {
        int result = 0;
        handleId = initialize(&result);
        IsInitialized = true;
    }
}

void NativeInputWrapper::UpdateControllers() {
    if (const auto update =
            NativeDll::GetFunctionDelegate<UpdateControllersFunction>(pDll(), "UpdateControllers")) {
        int result = 0;
        update(handleId, &result);
    }
}

std::uint32_t NativeInputWrapper::GetButtonsState(int userId) {
    const auto getButtons = NativeDll::GetFunctionDelegate<GetButtons>(pDll(), "GetButtons");
    return getButtons ? getButtons(handleId, userId) : 0;
}

void NativeInputWrapper::Dispose() {
    // The controllers have to end before the library closes, since `destroy` points to code inside
    // it.
    if (const auto destroy = NativeDll::GetFunctionDelegate<DestroyController>(pDll(), "DestroyController")) {
        int result = 0;
        destroy(handleId, &result);
    }
    if (pDll()) {
        NativeDll::FreeLibrary(pDll());
        // The module is shared, so this shows every wrapper that it is closed: their later calls
        // log an error and do nothing, and the next constructor loads the library again.
        pDll() = nullptr;
    }
}

} // namespace Vornhalt
