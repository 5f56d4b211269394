#pragma once

#include "engine/content/Fields.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "framework/Vocabulary.h"

namespace Vornhalt {

/// A number that several timeline actions can share, and that clips and code can set.
class DataFloat final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    float value = 0;
};

/// The same for a curve.
class DataCurve final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Curve value;
};

/// A setting that has the value of a linked component for as long as that exists, and otherwise its own.
template <class Data>
struct LinkedField {
    const decltype(Data::value)& Value() const { return linked ? linked->value : defaultValue; }

    void Describe(Engine::Fields& fields) {
        fields("defaultValue", defaultValue);
        fields("linked", linked);
    }

    decltype(Data::value) defaultValue{};
    Ref<Data> linked;
};

using DataFloatField = LinkedField<DataFloat>;
using DataCurveField = LinkedField<DataCurve>;

} // namespace Vornhalt
