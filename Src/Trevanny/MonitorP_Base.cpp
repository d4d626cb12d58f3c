#include "MonitorP_Base.h"

#include "CCustomBoostLog.h"
#include "Packet_Cmd_Reply.h"
#include "Packet_Flash_Reply.h"
#include "Packet_RReg_Reply.h"
#include "Packet_UFWApp_Confirm.h"

MonitorP_Base::MonitorP_Base() = default;
MonitorP_Base::~MonitorP_Base() = default;

bool MonitorP_Base::Match(const unsigned char* data, unsigned int length)
{
    return m_slot.Match(data, length);
}

CustomConditionVariable_Manual& MonitorP_Base::ManualResetEvent()
{
    return m_slot.Event();
}

Packet_Base* MonitorP_Base::Packet()
{
    return m_slot.Object_Get();
}

bool MonitorP_Cmd_Reply::Create(int sequence, EPc2Board_Cmd command)
{
    KLOG_SCOPE();
    return m_slot.Object_Create<Packet_Cmd_Reply>(sequence, command);
}

const Packet_Cmd_Reply& MonitorP_Cmd_Reply::Packet_Get() const
{
    return m_slot.Object_As<Packet_Cmd_Reply>();
}

bool MonitorP_RReg_Reply::Create(const SRegInfo_Read& info)
{
    KLOG_SCOPE();
    return m_slot.Object_Create<Packet_RReg_Reply>(info, 0u);
}

const Packet_RReg_Reply& MonitorP_RReg_Reply::Packet_Get() const
{
    return m_slot.Object_As<Packet_RReg_Reply>();
}

bool MonitorP_Flash_Reply::Create()
{
    KLOG_SCOPE();
    return m_slot.Object_Create<Packet_Flash_Reply>();
}

const Packet_Flash_Reply& MonitorP_Flash_Reply::Packet_Get() const
{
    return m_slot.Object_As<Packet_Flash_Reply>();
}

bool MonitorP_UFWApp_Confirm::Create(const SUFWAppPacketInfo& info)
{
    KLOG_SCOPE();
    return m_slot.Object_Create<Packet_UFWApp_Confirm>(info);
}

const Packet_UFWApp_Confirm& MonitorP_UFWApp_Confirm::Packet_Get() const
{
    return m_slot.Object_As<Packet_UFWApp_Confirm>();
}
