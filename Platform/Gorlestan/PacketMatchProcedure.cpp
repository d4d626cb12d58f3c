/*
 * Keeps a list of borrowed monitor pointers and offers each packet to them in the order of
 * registration. One mutex covers the list and the whole round of offers, so the owner may destroy
 * a monitor once its removal has returned.
 */
#include "PacketMatchProcedure.h"

#include <algorithm>

#include "MonitorP_Base.h"

bool PacketMatchProcedure::Monitor_Add(MonitorP_Base* monitor)
{
    if (monitor == nullptr)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (std::find(m_monitors.begin(), m_monitors.end(), monitor) != m_monitors.end())
        return false;
    m_monitors.push_back(monitor);
    return true;
}

bool PacketMatchProcedure::Monitor_Remove(MonitorP_Base* monitor)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = std::find(m_monitors.begin(), m_monitors.end(), monitor);
    if (it == m_monitors.end())
        return false;
    m_monitors.erase(it);
    return true;
}

int PacketMatchProcedure::Match(const unsigned char* data, int length)
{
    if (data == nullptr || length <= 0)
        return 0;
    // The mutex is not recursive: a monitor's Match must not add, remove or count monitors on this
    // object.
    std::lock_guard<std::mutex> lock(m_mutex);
    int taken = 0;
    for (MonitorP_Base* monitor : m_monitors)
        if (monitor->Match(data, static_cast<unsigned int>(length)))
            ++taken;
    return taken;
}

size_t PacketMatchProcedure::Monitor_Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_monitors.size();
}
