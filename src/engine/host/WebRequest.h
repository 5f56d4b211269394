#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// One web request that runs beside the game: ask `Poll` once a frame until it is done. It never blocks, and
/// it times out by itself. Builds without web support fail every request at once.
class WebRequest {
public:
    /// Starts a GET request. Throws, with the reason, when it cannot be started.
    static std::unique_ptr<WebRequest> Get(const std::string& address);
    /// Percent-escapes everything but letters, digits and "-._~".
    static std::string Escape(std::string_view text);

    virtual ~WebRequest() = default;

    /// Moves the request on; true once it has ended, answered or not.
    virtual bool Poll() = 0;
    /// Empty when it succeeded or is still running.
    virtual const std::string& Error() const = 0;
    /// The answer's status code; 0 without one.
    virtual long Status() const = 0;
};

} // namespace Engine
