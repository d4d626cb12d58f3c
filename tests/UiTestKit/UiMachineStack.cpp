#include "UiMachineStack.h"

#include <gtest/gtest.h>

#include <string>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "EmuMotion.h"
#include "COnlinePortMonitor_Ve1.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_PrinterProperty.h"
#include "CyAPI.h"
#include "DDL_Helper.h"
#include "DLLP_Helper.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Marrowby.h"
#include "PS_Helper.h"
#include "Ravenholt.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace UiTestKit
{
namespace
{
// A network machine runs no start-up sequence (that is the USB machines'): its status is the printer
// status library's, which the stand-in keeps as it is set rather than deriving it from the board. The
// machine is Ready, as that library reports it, once the main board of every data channel answers; the
// link's threads have just started, so on a loaded machine a first read may miss its reply time.
bool uiMachineStack_packetReady()
{
    const size_t channels = GC_Helper::NetworkCommon().MacChannel_list().size();
    for (size_t channel = 0; channel < channels; ++channel)
    {
        unsigned value = 0;
        bool answered = false;
        for (int attempt = 0; attempt < 50 && !answered; ++attempt)
            answered = DDL_Helper::Reg_Read(static_cast<int>(channel), EBoardType(1), 0, RegMain_Version, value);
        if (!answered)
        {
            ADD_FAILURE() << "the main board of channel " << channel << " never answered";
            return false;
        }
    }
    return PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Offline, EFallowmere::Ready);
}

void uiMachineStack_release()
{
    DLLP_Helper::UnInitialize();
    CEmuMotion::Instance().Enable(false);
}

bool uiMachineStack_up(bool usb)
{
    if (!DLLP_Helper::Initialize())
        return false;
    // A USB machine initialises on the board's arrival, as the main window reports it at start.
    if (usb)
        CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
    else if (!uiMachineStack_packetReady())
        return false;
    return waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }, 600000);
}

bool uiMachineStack_start(const std::string&)
{
    const bool usb = Fendrake::CommonBasic().CommonData().CommunicationType != ECommunicationType::NetWork;
    // Both device layers on the emulated printer, whatever the machine: the window watches the USB
    // layer on a packet machine too, and left to its own choice that layer would take the shell's
    // PRINTER_EMULATOR=1 and set the printer up as for a program (no records to compare).
    CyBackend_Select(ECyBackendKind::Emulator);
    SEmuPersonality personality;
    if (usb)
    {
        personality.Controller = EEmuController::Usb3;
        // The double-fibre main boards (types 3-5) have their own register map.
        const int mainBoard = static_cast<int>(GC_Helper::PrinterProperty().EMainBoardType_Get());
        if (mainBoard >= 3 && mainBoard <= 5)
            personality.RegisterMap = EEmuRegisterMap::DoubleFiber;
    }
    else
    {
        personality.Controller = EEmuController::PacketLink;
        if (!DDL_Helper::IsInitialized() && !DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator))
            return false;
        GC_Helper::NetworkCommon().MacChannel_list_Set({{static_cast<EMacAddress>(1), "emu0"}}, false);
    }
    CEmuPrinter::Instance().Reset(personality);
    // Each packet board holds the MAC selector of its channel, as a board set up for this machine does
    // (a fresh emulated board holds 0, which no page can show).
    if (!usb)
    {
        const std::vector<SMacChannel>& channels = GC_Helper::NetworkCommon().MacChannel_list();
        for (size_t channel = 0; channel < channels.size(); ++channel)
            CEmuPrinter::Instance().PacketReg_Set(static_cast<int>(channel), 1, 0, RegMain_EEprom_BoardMac,
                                                  static_cast<uint32_t>(channels[channel].MacAddress));
    }
    // The axes move, quickly, so that the machine start-up runs to Ready.
    CEmuMotion::Instance().Enable(true);
    for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Y2, EEmuAxis::Z, EEmuAxis::Tray, EEmuAxis::Wiper})
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        fixture.MoveTime_ms = 5;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
    }
    // Parallel tests listen where the system lets them.
    Server_ExternalCommunicate_get().AnyPort_Test_Set(true);
    Server_ExternalCommunicate_Usb_get().AnyPort_Test_Set(true);
    GC_Helper::PrinterProperty().SocketPort_Set(21006, false);
    // The print-data server too, in the test's own start folder (a release drops what memory holds):
    // the seeded 9100 is a printer program's on this computer.
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
    GC_Helper::DPOption().Common_Set(common, true);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    if (uiMachineStack_up(usb))
        return true;
    // What came up goes again: the link's and the queue's threads must not outlive the test.
    uiMachineStack_release();
    return false;
}
} // namespace

int printDataServer_listening()
{
    auto* server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor());
    if (!server)
    {
        ADD_FAILURE() << "the stack started no print-data server";
        return 0;
    }
    // A server that cannot listen ends its thread.
    waitUntil([server] { return server->BoundPort_Get() != 0 || server->IsStop(); }, 600000);
    if (server->BoundPort_Get() == 0)
        ADD_FAILURE() << "the print-data server does not listen (state " << server->ProcessState_Get() << ")";
    return server->BoundPort_Get();
}

void UiMachineStack_Install()
{
    UiMachine::StackHooks_Set(UiMachine::SStackHooks{.start = &uiMachineStack_start, .release = &uiMachineStack_release});
}
} // namespace UiTestKit
