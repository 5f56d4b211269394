#pragma once

#include "framework/validation/PRDataAsset.h"

#include <concepts>

namespace Vornhalt::ProgrammableResource {

/// A list of data assets with lookups by class. Its holder lists `attributes` as the field "database".
class PRDatabase {
public:
    /// The first live asset of the class, in list order, that the predicate accepts.
    template <class T, std::predicate<T&> Accepts>
    Ref<T> GetFirstAttribute(Accepts accepts) const {
        for (const Ref<PRDataAsset>& attribute : attributes)
            if (const Ref<T> asset = attribute.As<T>(); asset && accepts(*asset))
                return asset;
        return nullptr;
    }

    template <class T>
    Ref<T> GetFirstAttribute() const {
        return GetFirstAttribute<T>([](const T&) { return true; });
    }

    template <class T>
    Ref<T> GetFirstAttribute(std::string_view name) const {
        return GetFirstAttribute<T>([name](const T& asset) { return asset.Name() == name; });
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        for (const Ref<PRDataAsset>& attribute : attributes)
            if (const Ref<T> asset = attribute.As<T>())
                found.push_back(asset);
        return found;
    }

    std::vector<Ref<PRDataAsset>> attributes;
};

} // namespace Vornhalt::ProgrammableResource

namespace Vornhalt {

using ProgrammableResource::PRDatabase;

} // namespace Vornhalt
