#pragma once
// The receive side of one device of the packet link: every packet received on the device is offered to
// every registered reply waiter (MonitorP_Base), and each waiter decides through its own Match whether
// it is the packet awaited. A packet may satisfy several waiters; none is told about the others.
#include <cstddef>
#include <mutex>
#include <vector>

class MonitorP_Base;

class PacketMatchProcedure
{
public:
    PacketMatchProcedure() = default;
    PacketMatchProcedure(const PacketMatchProcedure&) = delete;
    PacketMatchProcedure& operator=(const PacketMatchProcedure&) = delete;

    // Registers a waiter; false for null or one already registered.
    bool Monitor_Add(MonitorP_Base* monitor);
    // Unregisters a waiter, after any Match in progress has finished with it; false when not registered.
    bool Monitor_Remove(MonitorP_Base* monitor);
    // Offers the packet to every registered waiter; returns how many took it.
    int Match(const unsigned char* data, int length);
    size_t Monitor_Count() const;

private:
    mutable std::mutex m_mutex;  // held across a whole Match, so a removal waits it out
    std::vector<MonitorP_Base*> m_monitors;
};
