#pragma once
// The Qt pages' captions: ids of the earlier string-table revision, looked up through
// LocalStringEarlierMap, as Qt text; several ids joined in order.
#include <QString>

#include <cstdint>
#include <initializer_list>

namespace LumbrelText
{
QString Text(int32_t earlier);
QString Join(std::initializer_list<int32_t> earlier);
} // namespace LumbrelText
