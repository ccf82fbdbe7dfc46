#pragma once
// A statement's bound values put together from parts (`key + values`), for the sample saves.
#include <vector>

#include "db/value.h"

namespace samples {

inline std::vector<db::Value> operator+(std::vector<db::Value> a, const std::vector<db::Value>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace samples
