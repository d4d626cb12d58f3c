// Both station protocol handlers, the first input byte choosing one, with arbitrary requests against the
// emulated USB3 printer: the USB handler takes the rest as 309-byte packets, the network handler as
// 4-byte codes; after each request the emergency and the move watch are polled as the server threads
// poll them. No crash, every reply of its fixed size, and never a message 41 for a path that is not a
// regular file inside the hot folder (the check runs on the posting thread and aborts). The hot folder
// and a file beside it live in the working folder, a fresh one that scripts/fuzz and the seed replay's
// test give each run and remove afterwards; an input names that folder "/fuzz-run" (the packet's path
// must be absolute, and the folder differs from run to run).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_MotorParam.h"
#include "CStationProtocol_Net.h"
#include "CStationProtocol_Usb.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EmuMotion.h"
#include "Fendrake.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "StringUtils.h"

namespace
{
namespace fs = std::filesystem;

constexpr size_t Fuzz_MaxPackets = 8;
constexpr size_t Fuzz_MaxCodes = 64;
const std::string Fuzz_RunFolder = "/fuzz-run";

std::wstring g_hotFolder;
// The working folder as the packet's path text gives it (GBK), for the inputs' "/fuzz-run".
std::string g_runFolder;

// A path in the request that begins with "/fuzz-run" names the working folder; one that would not fit
// the packet stays as it is.
void Fuzz_RunFolder_Put(SSocketPacketData& request)
{
    const char* tail = reinterpret_cast<const char*>(request.tail);
    const std::string text(tail, strnlen(tail, SSocketPacketData::TailSize));
    if (text.compare(0, Fuzz_RunFolder.size(), Fuzz_RunFolder) != 0)
        return;
    const std::string path = g_runFolder + text.substr(Fuzz_RunFolder.size());
    if (path.size() >= SSocketPacketData::TailSize)
        return;
    request.Tail_Clear();
    std::memcpy(request.tail, path.data(), path.size());
}

bool Fuzz_OnMessage(void*, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (id != EBrannochId::HotFolderFile_Received)
        return true;
    std::u16string text(length / 2, u'\0');
    if (length > 0)
        std::memcpy(text.data(), data, text.size() * 2);
    const std::wstring path = StringUtils::u16string_2_wstring(text);
    std::error_code error;
    if (!FileHelper::path_inside_folder(path, g_hotFolder) || !fs::is_regular_file(FileHelper::fs_path(path), error))
        std::abort();
    return true;
}

bool Fuzz_Printer_Ready()
{
    CTiberonClock::SpeedFactor_Set(50.0);
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = ECommunicationType::USB3;
    Fendrake::CommonBasic().CommonData(data, false);
    CyBackend_Select(ECyBackendKind::Emulator);
    CEmuPrinter::Instance().Reset({EEmuController::Usb3, EEmuRegisterMap::Default});
    CEmuMotion::Instance().Enable(true);
    if (!DCC_Helper::Initialize() || !DLM_Helper::OpenUsbDevice(0))
        std::abort();
    DLM_Helper::SetUsbLinkStatus(true);
    DLM_Helper::ExistBoardPacket_Set(true);
    DLM_Helper::MachReadyStatus_set(1);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    for (const auto& [type, motor] : {std::pair{EMotorParamType::X_Origin, EMotorId::X},
                                      std::pair{EMotorParamType::X_CcdScan, EMotorId::X},
                                      std::pair{EMotorParamType::Y_Move, EMotorId::Y},
                                      std::pair{EMotorParamType::Z_Move, EMotorId::Z}})
        GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, false);
    const fs::path run = fs::current_path();
    std::string why;
    if (!StringUtils::wstring_2_string_checked(FileHelper::wide_path_get(run), g_runFolder, why, CCharSetName::GBK))
    {
        std::fprintf(stderr, "fuzz_station: the working folder %s has no GBK form: %s\n", run.c_str(), why.c_str());
        std::abort();
    }
    const fs::path hot = run / "station_hot";
    fs::create_directories(hot / "sub");
    std::ofstream(hot / "a.prt") << "x";
    std::ofstream(run / "station_out.prt") << "x";
    GC_Helper::HotFolder().HotFolder_Set(SHotFolder{.Folder = FileHelper::wide_path_get(hot)}, false);
    g_hotFolder = GC_Helper::DPConfig().HotFolderPath();
    if (g_hotFolder.empty())
        std::abort();
    CM_Helper::Callback_Add(nullptr, &Fuzz_OnMessage);
    // The maintenance threads (made on first use by a station move) and the device stack end before the
    // emulated printer goes with the process.
    // On a thread of their own: the main thread's log scopes are gone by then.
    std::atexit([] {
        std::thread([] {
            PWC_Helper::UnInitialize();
            DCC_Helper::UnInitialize();
        }).join();
    });
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* input, size_t size)
{
    static const bool ready = Fuzz_Printer_Ready();
    static std::mutex prepareLock;
    static CStationProtocol_Usb usb(prepareLock);
    (void)ready;
    if (size == 0)
        return 0;
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    std::vector<SSocketPacketData> reports;
    if ((input[0] & 1) == 0)
    {
        for (size_t at = 1, n = 0; at + sizeof(SSocketPacketData) <= size && n < Fuzz_MaxPackets;
             at += sizeof(SSocketPacketData), ++n)
        {
            SSocketPacketData request;
            std::memcpy(&request, input + at, sizeof request);
            Fuzz_RunFolder_Put(request);
            const CStationProtocol_Usb::SResult result = usb.Request_Handle(request);
            static_assert(sizeof result.packet == 309, "a USB reply is 309 bytes");
            if (result.outcome == CStationProtocol_Usb::EOutcome::Send && result.packet.cmd != request.cmd)
                std::abort();
            SSocketPacketData report;
            usb.Emergency_Poll(report);
            usb.Watch_Poll(reports);
        }
    }
    else
    {
        for (size_t at = 1, n = 0; at + 4 <= size && n < Fuzz_MaxCodes; at += 4, ++n)
        {
            uint32_t code = 0;
            std::memcpy(&code, input + at, 4);
            const CStationProtocol_Net::SResult result = CStationProtocol_Net::Request_Handle(code);
            static_assert(CStationProtocol_Net::ReplySize == 8, "a network reply is 8 bytes");
            if (result.outcome == CStationProtocol_Net::EOutcome::Send && std::memcmp(result.reply.data(), &code, 4) != 0)
                std::abort();
        }
    }
    return 0;
}
