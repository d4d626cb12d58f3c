#pragma once
// A waiter's registration with a device's matcher, held by a local object: the waiter listens from a
// successful Create until the object is destroyed. The destructor also waits out a Match in progress,
// so the waiter may be destroyed right after this object.
class MonitorP_Base;
class PacketMatchProcedure;

class CAddRemove_MonitorFrame
{
public:
    CAddRemove_MonitorFrame() = default;
    CAddRemove_MonitorFrame(const CAddRemove_MonitorFrame&) = delete;
    CAddRemove_MonitorFrame& operator=(const CAddRemove_MonitorFrame&) = delete;
    ~CAddRemove_MonitorFrame();

    // Registers the monitor with the matcher; false (logged) for a null monitor, one already
    // registered, or a second Create on this object.
    bool Create(PacketMatchProcedure& matcher, MonitorP_Base* monitor);

private:
    PacketMatchProcedure* m_matcher = nullptr;
    MonitorP_Base* m_monitor = nullptr;
};
