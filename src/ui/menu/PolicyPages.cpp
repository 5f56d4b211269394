/*
 * Loads the asset that holds the addresses of the legal pages, picks one through a member pointer
 * and opens it, turning the path of a content file into a file address first.
 */
#include "ui/menu/PolicyPages.h"

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/Fields.h"
#include "engine/host/Application.h"

#include <fmt/format.h>

namespace Vornhalt {
namespace {

std::string FileAddress(const std::filesystem::path& file) {
    // Letters, digits and these marks are kept; any other byte becomes a percent sign and two hex
    // digits, so a space turns into %20.
    constexpr std::string_view unreserved = "/-._~";
    std::string address = "file://";
    for (const unsigned char letter : std::filesystem::absolute(file).generic_string())
        if (std::isalnum(letter) || unreserved.find(letter) != std::string_view::npos)
            address += letter;
        else
            address += fmt::format("%{:02X}", letter);
    return address;
}

} // namespace

ENGINE_REGISTER(PolicyPages);

void PolicyPages::Open(std::string PolicyPages::*page) {
    namespace Files = Engine::ContentFiles;
    const PolicyPages& pages = *Engine::Assets::Load<PolicyPages>(Engine::Resources::PathOf("PolicyPages"));
    const std::string& address = pages.*page;
    // A path with no file behind it is handed on unchanged, just like a web address.
    const bool isContent = address.find("://") == std::string::npos && Files::Exists(address);
    Engine::Application::OpenAddress(isContent ? FileAddress(Files::Locate(address)) : address);
}

void PolicyPages::Describe(Engine::Fields& fields) {
    fields("privacy", privacy);
    fields("terms", terms);
    fields("engineAnalytics", engineAnalytics);
    fields("adNetwork", adNetwork);
}

} // namespace Vornhalt
