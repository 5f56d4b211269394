#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// What the engine knows of a class of component or asset.
struct TypeInfo {
    /// The simple name of the class.
    std::string name;
    std::unique_ptr<Object> (*make)() = nullptr;
    bool isComponent = false;
    /// Found out by the first call of each tick.
    mutable bool ignoresTick[tickCount] = {};

    template <class T>
    static const TypeInfo& Of() {
        static const TypeInfo type{SimpleName<T>(), [] { return std::unique_ptr<Object>(new T()); },
                                   std::is_base_of_v<Component, T>};
        return type;
    }

    /// Null when no class is registered under the name.
    static const TypeInfo* Find(std::string_view name);
    static bool Register(const TypeInfo& type, std::string_view name);
};

} // namespace Engine

#define ENGINE_JOIN_TOKENS(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_TOKENS(a, b)
#define ENGINE_AT_START_UP(call) [[maybe_unused]] static const bool ENGINE_JOIN(isRegistered, __LINE__) = call

/// Lets content name a component or asset class. Stands in the class's source file.
#define ENGINE_REGISTER(Type) ENGINE_REGISTER_AS(Type, ::Engine::SimpleName<Type>())
/// The same under another element name.
#define ENGINE_REGISTER_AS(Type, name)                                                                       \
    ENGINE_AT_START_UP(::Engine::TypeInfo::Register(::Engine::TypeInfo::Of<Type>(), name))
