#pragma once
// A settings value with the values it may take.
#include <vector>

template <class T>
struct SCurValueAndList
{
    T CurValue{};
    std::vector<T> List;
    bool operator==(const SCurValueAndList&) const = default;
};
