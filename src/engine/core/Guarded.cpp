/*
 * Turns the exception being handled into one log line that names the activity and, when given, its
 * source.
 */
#include "engine/core/Guarded.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Object.h"

namespace Engine {
namespace {

std::string CurrentMessage() {
    try {
        // Throws the handled exception again to learn its type; with none being handled, this ends
        // the program.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string NameOf(const Tracked& source) {
    const auto* object = dynamic_cast<const Object*>(&source);
    // For other classes, typeid gives the object's own class and not Tracked.
    return object ? object->ToString() : SimpleName(typeid(source));
}

} // namespace

void ReportException(const Tracked* source, std::string_view activity) {
    const std::string place =
        source ? fmt::format("{} of {}", activity, NameOf(*source)) : std::string(activity);
    Log::Write(Log::Level::Exception, fmt::format("{} (in {})", CurrentMessage(), place));
}

} // namespace Engine
