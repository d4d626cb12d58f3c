#include "Mirrowen.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <shared_mutex>

#include "CAutoRipParserPlug.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CPrintProcedure.h"
#include "CRipFileProducer_Data.h"
#include "CRipParserPlug_Base.h"
#include "CTiberonClock.h"
#include "EnumHelper.h"
#include "FileHelper.h"
#include "RipFileFormats.h"
#include "IMirrowen_Print.h"

namespace
{
// A test's stand-in for the print procedure. A call in flight holds it, so that its removal waits until
// no thread is inside it any more.
std::shared_mutex g_printStandInMutex;
// Not owned. Read under the shared lock, written under the exclusive one; null sends the calls to
// the procedure.
IMirrowen_Print* g_printStandIn = nullptr;

template <class StandInCall, class ProcedureCall>
bool StandIn_Or(StandInCall standInCall, ProcedureCall procedureCall)
{
    {
        std::shared_lock<std::shared_mutex> lock(g_printStandInMutex);
        if (g_printStandIn != nullptr)
            return standInCall(*g_printStandIn);
    }
    return procedureCall();
}
} // namespace

void Mirrowen::PrintStandIn_Test_Set(IMirrowen_Print* standIn)
{
    std::unique_lock<std::shared_mutex> lock(g_printStandInMutex);
    g_printStandIn = standIn;
}

bool Mirrowen::Print_Begin(EPrintType type, void* param)
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_Begin(type, param); },
                      [&] { return Print_Begin_Procedure(type, param); });
}

bool Mirrowen::Print_Begin_Procedure(EPrintType type, void* param)
{
    KLOG_SCOPE();
    // The first failed check ends the begin, so at most one refusal text is posted, and a process
    // the procedure still holds is left as it was.
    if (!Check_JobWidth(type))
    {
        KLOG(Error) << "failure: Check_JobWidth";
        return false;
    }
    if (!Check_JobHeight(type))
    {
        KLOG(Error) << "failure: Check_JobHeight";
        return false;
    }
    KLOG(Info) << "PrintType = " << EnumHelper::Enum2String_Eng(type) << "(" << int(type) << ")";
    return CPrintProcedure::Instance().Print(type, param);
}

bool Mirrowen::Print_Abort()
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_Abort(); },
                      [&] { return CPrintProcedure::Instance().Process_Abort(); });
}

bool Mirrowen::Print_IsAbort_Get()
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_IsAbort_Get(); },
                      [&] { return CPrintProcedure::Instance().Process_IsAbort(); });
}

bool Mirrowen::Print_Pause()
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_Pause(); },
                      [&] { return CPrintProcedure::Instance().Pause(); });
}

bool Mirrowen::Print_Resume()
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_Resume(); },
                      [&] { return CPrintProcedure::Instance().Resume(); });
}

// The procedure keeps its lock during the wait, so a Print_Abort or Print_Pause from another
// thread gets its turn only once the wait returns.
bool Mirrowen::Print_WaitExit(uint32_t ms)
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_WaitExit(ms); },
                      [&] { return CPrintProcedure::Instance().Process_WaitExit(ms); });
}

bool Mirrowen::Print_End()
{
    return StandIn_Or([&](IMirrowen_Print& standIn) { return standIn.Print_End(); },
                      [&] { return CPrintProcedure::Instance().Print_End(); });
}

bool Mirrowen::IsValidRipFile(const std::wstring& path)
{
    CAutoRipParserPlug plug;
    return plug.Open(path);
}

namespace
{
// The header length the file's own type word names: a copy cut inside an 84- or 90-byte header is not
// judged (it would be deleted as no RIP file). Fewer than 4 bytes hold no type word at all.
uintmax_t Mirrowen_HeaderLength(const std::filesystem::path& file, uintmax_t size)
{
    constexpr uintmax_t wordBytes = sizeof(uint32_t);
    if (size < wordBytes)
        return wordBytes;
    std::ifstream stream(file, std::ios::binary);
    unsigned char bytes[wordBytes] = {};
    // An unreadable file gets the 4-byte minimum, which its size already meets, so the caller goes
    // on to the age test.
    if (!stream.read(reinterpret_cast<char*>(bytes), wordBytes))
        return wordBytes;
    // Assembled low byte first whatever the host's byte order: the bytes 01 02 00 00 give
    // 0x00000201.
    const uint32_t word = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    switch (word)
    {
    case ERipFileHeadType_QH:
    case ERipFileHeadType_QOVA:
        return RipHeaderSize_84;
    case ERipFileHeadType_0x0004531B:
        return RipHeaderSize_90;
    default:
        return RipHeaderSize_48;
    }
}
} // namespace

bool Mirrowen::HotFolderFile_IsArriving(const std::wstring& path)
{
    static std::mutex loggedMutex;
    static std::set<std::wstring> logged;
    std::error_code error;
    const std::filesystem::path file = FileHelper::fs_path(path);
    const auto size = std::filesystem::file_size(file, error);
    std::string reason;
    // A file whose size cannot be read, a missing one included, skips both tests and counts as not
    // arriving.
    if (!error)
    {
        const uintmax_t header = Mirrowen_HeaderLength(file, size);
        if (size < header)
            reason = "holds " + std::to_string(size) + " bytes, too few for its raster header of " + std::to_string(header);
    }
    if (reason.empty() && !error)
    {
        const auto written = std::filesystem::last_write_time(file, error);
        const auto age = std::filesystem::file_time_type::clock::now() - written;
        // With 2 s, a file changed 1 s ago or stamped 1 s ahead is held back; one stamped an hour
        // ahead is not.
        const auto settled = std::chrono::seconds(HotFolderFile_Settled_s);
        // A time far in the future (a clock set wrong where it was made) would hold the file for ever.
        if (!error && age < settled && age > -settled)
            reason = "was changed less than " + std::to_string(HotFolderFile_Settled_s) + " s ago";
    }
    const std::lock_guard<std::mutex> lock(loggedMutex);
    if (reason.empty())
    {
        // Forgetting the path lets a later file of the same name be logged again.
        logged.erase(path);
        return false;
    }
    if (logged.insert(path).second)
    {
        KLOG_SCOPE();
        KLOG(Info) << FileHelper::native_path_get(path) << " " << reason << ": it may still be arriving, left for now";
    }
    return true;
}

bool Mirrowen::IsContentComplete(const wchar_t* path)
{
    KLOG_SCOPE();
    if (path == nullptr)
    {
        KLOG(Error) << "failure: no path";
        return false;
    }
    CAutoRipParserPlug plug;
    if (!plug.Open(path))
    {
        KLOG(Error) << "failure: the file does not open";
        return false;
    }
    return plug.ParserPlug().IsContentComplete();
}

bool Mirrowen::RipColorInfoList_Get(std::wstring path, std::vector<EColorCode>& colors)
{
    KLOG_SCOPE();
    CAutoRipParserPlug plug;
    if (!plug.Open(path))
    {
        KLOG(Error) << "failure: the file does not open";
        return false;
    }
    colors = plug.ColorInfoList();
    return true;
}

bool Mirrowen::CreateRipFile(const std::wstring& path)
{
    KLOG_SCOPE();
    CRipFileProducer_Data producer;
    if (!producer.Create(path))
    {
        KLOG(Error) << "failure: the producer does not start";
        return false;
    }
    // Blocks without limit until the producer has ended, so the verdict below is read only when
    // the writing is over.
    producer.Wait_Exit(CTiberonClock::Infinite);
    // The producer reports success only for a whole file that it closed without error.
    if (!producer.CustomSuccess_Get())
    {
        KLOG(Error) << "failure: the file was not written whole";
        return false;
    }
    return true;
}

bool Mirrowen::Initialize()
{
    return true;
}

bool Mirrowen::UnInitialize()
{
    return true;
}

bool Mirrowen::TestFunc(int)
{
    (void)CConfigContentConvert::Double_2_String(-1.0, 7, 11);
    return true;
}
