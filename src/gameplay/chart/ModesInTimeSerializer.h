#pragma once

#include "framework/Vocabulary.h"
#include "framework/json/JSONNode.h"

namespace Vornhalt {

class ModesInTimeContainer;

/// Turns a chart into some kind of document, and back.
template <class Node>
class ModesInTimeSerializer {
public:
    virtual ~ModesInTimeSerializer() = default;

    /// A new chart, for the caller to give an owner or destroy.
    virtual Ref<ModesInTimeContainer> Load(const Node& node) const = 0;
    virtual Node Save(const ModesInTimeContainer& modes) const = 0;
};

/// The form in which custom levels store their charts (docs/content/charts.md). Reading never fails: a number
/// that is missing, or of another type, is 0.
class ModesInTimeSerializerZunJson final : public ModesInTimeSerializer<ZunJSON::JSONNode> {
public:
    Ref<ModesInTimeContainer> Load(const ZunJSON::JSONNode& node) const override;
    ZunJSON::JSONNode Save(const ModesInTimeContainer& modes) const override;

    /// The text as little-endian UTF-16, without a byte-order mark.
    static std::string GetBytes(std::string_view text);
    /// The reverse. Throws `std::invalid_argument` for an odd number of bytes.
    static std::string GetString(std::string_view bytes);
};

} // namespace Vornhalt
