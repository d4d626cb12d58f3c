#pragma once
// Reply waiters for frames: the same protocol as the packet waiters (MonitorP_Base).
#include "MonitorSlot.h"

class Frame_Base;
class Frame_Ser_Write;
struct SSerData_Write;

class MonitorF_Base
{
public:
    MonitorF_Base();
    MonitorF_Base(const MonitorF_Base&) = delete;
    MonitorF_Base& operator=(const MonitorF_Base&) = delete;
    virtual ~MonitorF_Base();

    // True (and the event set) for the first received answer only; false before a successful Create.
    bool Match(const unsigned char* data, unsigned int length);
    CustomConditionVariable_Manual& ManualResetEvent();
    // The expected frame; null before a successful Create.
    Frame_Base* Packet();

protected:
    CMonitorSlot<Frame_Base> m_slot;
};

class MonitorF_Ser_Reply : public MonitorF_Base
{
public:
    bool Create(const SSerData_Write& request);
    // The frame, whose GetSerValue gives the reply data after the event.
    Frame_Ser_Write& Packet_Get();
};
