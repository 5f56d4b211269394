#include "engine/core/Ref.h"

#include "engine/core/Global.h"
#include "engine/core/TypeName.h"

#include <unordered_map>

namespace Engine {
namespace {

/// A class of object and a class that it may be.
using ClassPair = std::pair<const std::type_info*, const std::type_info*>;

struct ClassPairHash {
    std::size_t operator()(const ClassPair& pair) const {
        const std::hash<const void*> hash;
        return hash(pair.first) * 31 + hash(pair.second);
    }
};

struct ClassAnswers {
    std::unordered_map<ClassPair, bool, ClassPairHash> answers;
};

} // namespace

bool IsOfClass(const Tracked& object, const std::type_info& target, bool (*isOne)(const Tracked&)) {
    // Outside a runtime there is nowhere to keep the answer.
    if (!Globals::Exist())
        return isOne(object);
    const auto [found, isNew] = Global<ClassAnswers>().answers.try_emplace({&typeid(object), &target}, false);
    if (isNew)
        found->second = isOne(object);
    return found->second;
}

void NullReference::Throw(const std::type_info& type, bool wasSet) {
    throw NullReference((wasSet ? "Used a destroyed " : "Used an unset reference to ") + SimpleName(type));
}

} // namespace Engine
