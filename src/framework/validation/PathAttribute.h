#pragma once

#include "engine/scene/Transform.h"
#include "framework/Vocabulary.h"

namespace Vornhalt::PathAttributes {

/// Describes to an author the child path that a field is wired from.
class PathAttribute {
public:
    static constexpr std::string_view errorColor = "#FF4040";
    static constexpr std::string_view successColor = "#40FF40";

    /// A leading "*" lets the path start at any descendant.
    explicit PathAttribute(std::string_view written);

    std::string DisplayPath() const;
    bool OutsidePath() const { return path.starts_with(".."); }

    /// When searching in children, later children are tried before earlier ones.
    Ref<Engine::Transform> FindInTransform(Engine::Transform& root) const;

    // Rich-text lines for an inspector.
    static std::string CompatibilityError(std::string_view propertyName, std::string_view typeName);
    static std::string InfoString(std::string_view propertyName, std::string_view typeName,
                                  std::string_view path, bool missingComponent, bool missingPath);

    bool searchInChildren;
    std::string path;
};

} // namespace Vornhalt::PathAttributes
