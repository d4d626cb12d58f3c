#pragma once
// Reply waiters for packets. A requester builds a waiter with Create, registers it with the link, sends
// its request and waits on ManualResetEvent(); the receiving thread offers every packet to Match.
// Only the first matching packet is taken; the reply is read after the event is set.
#include "MonitorSlot.h"
#include "PacketDefine.h"

class Packet_Base;
class Packet_Cmd_Reply;
class Packet_RReg_Reply;
class Packet_Flash_Reply;
class Packet_UFWApp_Confirm;

class MonitorP_Base
{
public:
    MonitorP_Base();
    MonitorP_Base(const MonitorP_Base&) = delete;
    MonitorP_Base& operator=(const MonitorP_Base&) = delete;
    virtual ~MonitorP_Base();

    // Offers received bytes to the expected packet; true (and the event set) for the first match
    // only. False before a successful Create.
    bool Match(const unsigned char* data, unsigned int length);
    CustomConditionVariable_Manual& ManualResetEvent();
    // The expected packet; null before a successful Create.
    Packet_Base* Packet();

protected:
    CMonitorSlot<Packet_Base> m_slot;
};

class MonitorP_Cmd_Reply : public MonitorP_Base
{
public:
    bool Create(int sequence, EPc2Board_Cmd command);
    // The expected reply (its own bytes: a command reply carries nothing more).
    const Packet_Cmd_Reply& Packet_Get() const;
};

class MonitorP_RReg_Reply : public MonitorP_Base
{
public:
    bool Create(const SRegInfo_Read& info);
    const Packet_RReg_Reply& Packet_Get() const;
};

class MonitorP_Flash_Reply : public MonitorP_Base
{
public:
    bool Create();
    const Packet_Flash_Reply& Packet_Get() const;
};

class MonitorP_UFWApp_Confirm : public MonitorP_Base
{
public:
    bool Create(const SUFWAppPacketInfo& info);
    const Packet_UFWApp_Confirm& Packet_Get() const;
};
