#pragma once

#include "engine/content/TypeInfo.h"

namespace Engine {

struct Element;

/// Shared data outside any scene: a mesh, a material, a song's definition.
class Asset : public Object {
public:
    /// Its "name" attribute, or else its file's name without the extension.
    const std::string& Name() const final { return assetName; }
    void SetName(std::string name) { assetName = std::move(name); }

    /// Fills the asset from a content file that is not XML, for a class registered with `ENGINE_IMPORT`.
    /// Any exception becomes a `ContentError` that names the file.
    virtual void Import(const std::string& /*path*/) {}
    /// Takes the place of a file of its class that is missing, so that what refers to it still loads; false
    /// for the classes that cannot, whose missing files are errors.
    virtual bool StandInFor(const std::string& /*file*/) { return false; }
    /// Checks what its fields cannot say alone, once an element of a content file has set them, and mends
    /// what has one certain meaning. A fault fails at its place (`Element::Fail`), and the asset is not made.
    virtual void OnRead(const Element& /*element*/) {}

    static Asset& Make(const TypeInfo& type);

private:
    std::string assetName;
};

/// A new asset that lives until it is destroyed, or until the runtime ends.
template <class T>
Ref<T> CreateAsset() {
    return static_cast<T&>(Asset::Make(TypeInfo::Of<T>()));
}

/// A new asset that is destroyed together with its owner.
template <class T>
Ref<T> CreateAsset(Object& owner) {
    const Ref<T> asset = CreateAsset<T>();
    owner.Own(*asset);
    return asset;
}

} // namespace Engine
