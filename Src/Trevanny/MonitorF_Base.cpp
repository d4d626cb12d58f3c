#include "MonitorF_Base.h"

#include "CCustomBoostLog.h"
#include "Frame_Ser_Write.h"

MonitorF_Base::MonitorF_Base() = default;
MonitorF_Base::~MonitorF_Base() = default;

bool MonitorF_Base::Match(const unsigned char* data, unsigned int length)
{
    return m_slot.Match(data, length);
}

CustomConditionVariable_Manual& MonitorF_Base::ManualResetEvent()
{
    return m_slot.Event();
}

Frame_Base* MonitorF_Base::Packet()
{
    return m_slot.Object_Get();
}

bool MonitorF_Ser_Reply::Create(const SSerData_Write& request)
{
    KLOG_SCOPE();
    return m_slot.Object_Create<Frame_Ser_Write>(request);
}

Frame_Ser_Write& MonitorF_Ser_Reply::Packet_Get()
{
    return m_slot.Object_As<Frame_Ser_Write>();
}
