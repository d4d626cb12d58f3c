/*
 * Text and Join each forward to LocalStringEarlierMap and convert its wide string to a QString,
 * keeping no state.
 */
#include "LumbrelText.h"

#include "LocalStringEarlierMap.h"

namespace LumbrelText
{
QString Text(int32_t earlier)
{
    return QString::fromStdWString(LocalStringEarlierMap::StringResource(earlier));
}

QString Join(std::initializer_list<int32_t> earlier)
{
    return QString::fromStdWString(LocalStringEarlierMap::StringConnect(earlier));
}
} // namespace LumbrelText
