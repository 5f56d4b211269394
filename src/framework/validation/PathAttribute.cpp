/*
 * Parses a written child path, follows it from a transform and formats rich text about it. The
 * constructor splits off the search mark once; display and lookup then work from the two resulting
 * fields.
 */
#include "framework/validation/PathAttribute.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Vornhalt::PathAttributes {
namespace {

std::string Captioned(std::string_view propertyName, std::string_view detail) {
    return fmt::format("<size=12><b>{}</b></size>\n<size=8>{}</size>", propertyName, detail);
}

std::string Verdict(std::string_view text, bool isError) {
    return fmt::format("<color={}>{}</color>",
                       isError ? PathAttribute::errorColor : PathAttribute::successColor, text);
}

} // namespace

// `path` is initialised from `searchInChildren`, so that field must stay declared first. "*Body"
// gives a search with the path "Body"; "Body" gives the same path without one.
PathAttribute::PathAttribute(std::string_view written)
    : searchInChildren(written.starts_with('*')),
      path(Engine::Trim(written.substr(searchInChildren ? 1 : 0), "/")) {}

std::string PathAttribute::DisplayPath() const {
    return (searchInChildren ? "*/" : "") + (path.empty() ? "." : path);
}

// Tries the path at `root` itself, then recurses into the children. A match deep inside the last
// child therefore wins over one directly in an earlier child.
Ref<Engine::Transform> PathAttribute::FindInTransform(Engine::Transform& root) const {
    Ref<Engine::Transform> found = root.Find(path);
    for (int i = root.ChildCount() - 1; searchInChildren && !found && i >= 0; --i)
        found = FindInTransform(root.Child(i));
    return found;
}

std::string PathAttribute::CompatibilityError(std::string_view propertyName, std::string_view typeName) {
    return Captioned(
        propertyName,
        Verdict(fmt::format("<b>{}</b> is not compatible with <b>PathAttribute</b>", typeName), true));
}

std::string PathAttribute::InfoString(std::string_view propertyName, std::string_view typeName,
                                      std::string_view path, bool missingComponent, bool missingPath) {
    // The two flags choose only the colours; the type and path are shown either way.
    return Captioned(propertyName, fmt::format("<b>{}</b> @ <i>{}</i>", Verdict(typeName, missingComponent),
                                               Verdict(path, missingPath)));
}

} // namespace Vornhalt::PathAttributes
