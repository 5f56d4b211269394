#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

namespace Testing {

/// One of the game's readers, fed bytes the way the game feeds it a file that it loads. It runs inside a
/// runtime on the game's content. The errors that the reader promises for bad input are taken; anything else
/// that it throws, a crash, a hang, or a file that reads back otherwise than it was read, is a fault.
struct FuzzTarget {
    std::string_view name;
    void (*read)(std::string_view bytes);
};

/// In the order of the folders of cases.
std::span<const FuzzTarget> FuzzTargets();
/// Null for a name that is none of them.
const FuzzTarget* FindFuzzTarget(std::string_view name);

/// Thrown by a target for a file that reads back otherwise than it was read.
class FuzzFault : public std::logic_error {
public:
    using logic_error::logic_error;
};

} // namespace Testing
