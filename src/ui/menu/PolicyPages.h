#pragma once

#include "engine/content/Asset.h"

#include <string>

namespace Vornhalt {

/// Where the legal texts are. Each is a web address, or the path of a file among the content.
class PolicyPages final : public Engine::Asset {
public:
    /// Shows one in the device's browser. A page that cannot be opened is logged.
    static void Open(std::string PolicyPages::*page);

    void Describe(Engine::Fields& fields) override;

    std::string privacy;
    std::string terms;
    std::string engineAnalytics;
    std::string adNetwork;
};

} // namespace Vornhalt
