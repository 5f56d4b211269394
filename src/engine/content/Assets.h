#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Element.h"

#include <optional>

namespace Engine {

class SceneObject;

/// The class or interface that a reference asks for.
struct Wanted {
    const std::type_info& type;
    bool (*accepts)(Object&);
    bool isAsset;

    template <class T>
    static Wanted Of() {
        return {typeid(T), [](Object& object) { return static_cast<bool>(Ref<Object>(object).As<T>()); },
                std::is_base_of_v<Asset, T>};
    }
};

/// Assets and templates by content path, without extension: "ui/pause" is ui/pause.xml when that holds the
/// wanted class, or else a file that the class imports, such as ui/pause.png; "audio/items#Cowbell" is one
/// entry of a file whose root is `<Assets>`. Each is loaded once and shared; one that has been destroyed is
/// loaded afresh. A faulty file throws a `ContentError`.
namespace Assets {

/// Unset when nothing of the wanted class has that path. A template serves as its root object or as a
/// component of it.
Ref<Object> Find(std::string_view path, const Wanted& wanted);
/// The same, throwing a `ContentError` instead.
Ref<Object> Load(std::string_view path, const Wanted& wanted);

template <class T>
Ref<T> Find(std::string_view path) {
    return Find(path, Wanted::Of<T>()).template As<T>();
}

template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path, Wanted::Of<T>()).template As<T>();
}

/// The paths that a pattern stands for: "levels/*" is each XML file of a folder, "audio/items#*" each entry
/// of a file, "songs/*/music" that file in each folder that has it. A file whose entries cannot be read is
/// left out, with an error in the log.
std::vector<std::string> Expand(std::string_view pattern);

/// The element that a path names, or null.
const Element* FindElement(std::string_view path);
/// The one asset that an element of a loaded content file describes.
Ref<Asset> FromElement(const Element& element);
/// Where an asset's field was written: in its element, or else in the nearest asset that it is based on. Null
/// when it was not written.
const Element* WrittenField(const Element& element, std::string_view name);

bool RegisterImporter(const TypeInfo& type, std::string extension);

/// What takes the place of a missing file of the wanted class, once for each path; unset when the class has
/// no stand-in (see `Asset::StandInFor`).
Ref<Object> StandIn(std::string_view path, const Wanted& wanted);

} // namespace Assets

/// What code asks for by name stands in content/resources/.
namespace Resources {

std::string PathOf(std::string_view name);

/// Unset when there is none of that class.
template <class T>
Ref<T> Load(std::string_view name) {
    return Assets::Find<T>(PathOf(name));
}

/// A load to be polled: it is done from the update after the one that made it.
class Request {
public:
    explicit Request(std::string_view name, const Wanted& wanted = Wanted::Of<Object>());

    bool IsDone();
    float Progress() { return IsDone() ? 1 : 0; }
    /// Unset until it is done, and when there is no such resource or it is faulty (which is logged).
    Ref<Object> Result() const { return result.value_or(nullptr); }

private:
    std::string path;
    Wanted wanted;
    int startFrame;
    std::optional<Ref<Object>> result;
};

} // namespace Resources

} // namespace Engine

/// Lets files with this extension be loaded as an asset class, through its `Import`.
#define ENGINE_IMPORT(Type, extension)                                                                       \
    ENGINE_AT_START_UP(::Engine::Assets::RegisterImporter(::Engine::TypeInfo::Of<Type>(), extension))
