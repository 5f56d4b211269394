#pragma once

namespace Vornhalt {

template <class T1, class T2>
struct Tuple2 {
    T1 Item1{};
    T2 Item2{};
};

template <class T1, class T2, class T3>
struct Tuple3 {
    T1 Item1{};
    T2 Item2{};
    T3 Item3{};
};

} // namespace Vornhalt
