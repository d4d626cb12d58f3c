#include "DDL_Helper.h"

#include "AutoPacket_Parser.h"
#include "PacketMatchProcedure.h"

bool DDL_Helper::Initialize(bool) { return false; }
bool DDL_Helper::UnInitialize() { return true; }
bool DDL_Helper::IsInitialized() { return false; }
bool DDL_Helper::Backend_Select(EStrathenBackendKind) { return false; }
EStrathenBackendKind DDL_Helper::Backend_Kind() { return EStrathenBackendKind::RawEthernet; }
bool DDL_Helper::Reg_Read(int, EBoardType, int, ERegAddress_Main, unsigned&) { return false; }
bool DDL_Helper::Reg_Read(int, EBoardType, int, ERegAddress_Head, unsigned&, unsigned) { return false; }
bool DDL_Helper::Reg_Read(int, EBoardType, int, unsigned, unsigned&, unsigned) { return false; }
bool DDL_Helper::Reg_Read(int, const SRegInfo_Read&, unsigned&, unsigned) { return false; }
bool DDL_Helper::Reg_Write(int, EBoardType, int, ERegAddress_Main, unsigned) { return false; }
bool DDL_Helper::Reg_Write(int, EBoardType, int, ERegAddress_Head, unsigned) { return false; }
bool DDL_Helper::Reg_Write(int, EBoardType, int, unsigned, unsigned) { return false; }
bool DDL_Helper::Reg_Write(int, const SRegInfo_Read&, unsigned) { return false; }
bool DDL_Helper::Packet_Add(int, const Packet_Base&) { return false; }
bool DDL_Helper::Packet_SendWaitReply(int, const Packet_Base&, MonitorP_Base&, unsigned) { return false; }
bool DDL_Helper::PacketSet_Add(int, const SParam_PacketBufferSend&, unsigned) { return false; }
bool DDL_Helper::PacketSet_Cancel(int) { return true; }
PacketMatchProcedure& DDL_Helper::MatchFrame_Get(int)
{
    static PacketMatchProcedure matcher;
    return matcher;
}
AutoPacket_Parser& DDL_Helper::AutoPacket_Parser_Get() { return AutoPacket_Parser::Instance(); }
bool DDL_Helper::ExistBoardPacket(int) { return false; }
