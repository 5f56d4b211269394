#pragma once

#include "framework/Vocabulary.h"

#include <string>
#include <string_view>

namespace Vornhalt::InCommon {

/// The outcome of one check or load.
struct OperationResultMessage {
    OperationResultMessage(std::string message, bool success, Ref<Engine::Tracked> source)
        : message(std::move(message)), success(success), source(source) {}
    virtual ~OperationResultMessage() = default;

    /// The outcome of checking that a field of that type is set.
    static OperationResultMessage ForField(std::string_view fieldName, const std::type_info& type, bool isSet,
                                           Ref<Engine::Tracked> source);

    std::string ToString() const;

    std::string message;
    bool success;
    /// The asset, component, transform or loader that reports.
    Ref<Engine::Tracked> source;
};

using OperationResultHandler = Callback<void(const OperationResultMessage&)>;

} // namespace Vornhalt::InCommon

namespace Vornhalt {

using InCommon::OperationResultHandler;
using InCommon::OperationResultMessage;

} // namespace Vornhalt
