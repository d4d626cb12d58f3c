/*
 * Works through a hot folder in a loop: it picks one settled image, finds a free print file name,
 * runs the RIP job, then deletes the image or moves it aside. OneLoop is a state machine in which
 * each step sets the state that follows and returns false only to end the run. An image whose
 * attempt failed waits in m_tried until a scan finds nothing else to take. m_seen carries file
 * states from one scan to the next, and m_leftAlone holds images that could be neither deleted nor
 * moved. Initialize has to accept the folders before the first scan, because later steps remove
 * files.
 */
#include "AutoRipProcedure.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "SFileProperties.h"
#include "StaticHelper.h"
#include "StelvarLifetime.h"
#include "Stelvar_zolv.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace
{
// While set, Process_OneImage_Complete skips the deletion and takes the path of a denied one. It
// applies to every procedure in the process.
std::atomic<bool> g_autoRipRemoveRefused{false};
// Held while the hook runs as well, so ScanHook_Set waits for a running call to end and the hook
// must not call ScanHook_Set itself.
std::mutex g_autoRipHookLock;
std::function<void()> g_autoRipScanHook;

// Names of a print file tried before giving up: "<name>.prn", then "<name>_1.prn" and so on.
constexpr int AutoRip_PrnSuffix_Max = 9999;

std::string AutoRip_Gbk(const std::wstring& text)
{
    return StringUtils::wstring_2_string(text, CCharSetName::GBK);
}

std::string AutoRip_Gbk(const fs::path& path)
{
    return AutoRip_Gbk(FileHelper::wide_path_get(path));
}

// The folder as a path without a trailing separator, so that its children compare by component.
fs::path AutoRip_Folder(const std::wstring& folder)
{
    fs::path path = FileHelper::fs_path(folder).lexically_normal();
    // "/data/in/" has an empty file name and becomes "/data/in"; the root "/" has no relative part
    // and is kept.
    if (path.has_relative_path() && !path.has_filename())
        path = path.parent_path();
    return path;
}
} // namespace

AutoRipProcedure::AutoRipProcedure() = default;

AutoRipProcedure::~AutoRipProcedure()
{
    // Waits here without limit, while this class's members and overrides still exist, because the
    // running thread uses both.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool AutoRipProcedure::Create(const SInParam& param)
{
    KLOG_SCOPE();
    // Stored before Start, since the thread may read the folders at once.
    m_param = param;
    if (!Start("AutoRipProcedure"))
    {
        KLOG(Error) << "failure: start the automatic RIP";
        return false;
    }
    return true;
}

// True means the procedure was started, not that an image was RIPped. Shared ownership lets a
// detached procedure outlive this call.
bool AutoRipProcedure::Run(const SInParam& param, bool detach)
{
    KLOG_SCOPE();
    const auto procedure = std::make_shared<AutoRipProcedure>();
    if (!procedure->Create(param))
    {
        KLOG(Error) << "failure: run the automatic RIP";
        return false;
    }
    if (detach)
        stelvar_lifetime::Background_Hold(procedure);
    else
        CustomThreadBaseHelper::ThreadProc(procedure);
    return true;
}

bool AutoRipProcedure::Run(bool, const std::wstring& imageFolder, const std::wstring& prnFolder, bool detach)
{
    KLOG_SCOPE();
    if (!Run(SInParam{.imageFolder = imageFolder, .prnFolder = prnFolder}, detach))
    {
        KLOG(Error) << "failure: run the automatic RIP";
        return false;
    }
    return true;
}

bool AutoRipProcedure::Usage()
{
    return true;
}

void AutoRipProcedure::Stop()
{
    // The base comes first, so a step cut short through the link returns to a thread that has
    // already been told to stop.
    CustomThreadBase::Stop();
    m_link.Stop();
}

void AutoRipProcedure::RemoveRefused_Set(bool refused)
{
    g_autoRipRemoveRefused = refused;
}

void AutoRipProcedure::ScanHook_Set(std::function<void()> hook)
{
    std::lock_guard<std::mutex> lock(g_autoRipHookLock);
    // An empty function removes the hook, as the scan tests it before the call.
    g_autoRipScanHook = std::move(hook);
}

bool AutoRipProcedure::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare the automatic RIP";
        return false;
    }
    // The link is a member of this object, so Finally has to clear the pointer again before the
    // object goes away.
    CStelvarStopLink::Current_Set(&m_link);
    m_process_state = 1;
    return true;
}

void AutoRipProcedure::Finally()
{
    CStelvarStopLink::Current_Set(nullptr);
    CustomThreadBase::Finally();
}

// A finished job runs through the states 2, 3, 4, 6, 7 and back to 2; a failed one through 2, 3,
// 4, 5 and back to 2. State 1 is passed once, at the start. A state without a case leaves ok false
// and ends the run.
bool AutoRipProcedure::OneLoop()
{
    bool ok = false;
    switch (m_process_state)
    {
    case 1:
        ok = Initialize();
        break;
    case 2:
        ok = In_Image_Path_get();
        break;
    case 3:
        ok = Out_Prn_Path_get();
        break;
    case 4:
        ok = Process();
        break;
    case 5:
        ok = Process_OneImage_Failure();
        break;
    case 6:
        ok = Process_OneImage_Success();
        break;
    case 7:
        ok = Process_OneImage_Complete();
        break;
    default:
        break;
    }
    if (!ok)
    {
        // A step that fails because of a stop request is no error and is not logged.
        if (!IsStop())
        {
            KLOG_SCOPE();
            KLOG(Error) << "m_process_state = " << m_process_state;
        }
        Stop();
    }
    return true;
}

// Returns the reason as a phrase to follow the folder's name in the log, or an empty string when
// the folder is accepted.
std::string AutoRipProcedure::ImageFolder_Refusal() const
{
    std::error_code error;
    // Resolves links and ".." first, so that a link to the root is recognised as the root below.
    const fs::path image = fs::weakly_canonical(FileHelper::fs_path(m_param.imageFolder), error);
    if (error)
        return "cannot be resolved: " + error.message();
    if (image == image.root_path())
        return "is the root folder";
    const std::wstring start = BLW_Helper::StartFolder_Get();
    const std::wstring settings = FileHelper::wide_path_get(FileHelper::fs_path(start) / "AssemblyData" / "Variable");
    if (FileHelper::path_inside_folder(start, m_param.imageFolder))
        return "is the start folder or a folder above it";
    // Catches a folder between the start folder and the settings, such as AssemblyData, which the
    // check above lets through because it does not contain the start folder.
    if (FileHelper::path_inside_folder(settings, m_param.imageFolder))
        return "holds the settings folder";
    if (FileHelper::path_inside_folder(m_param.imageFolder, settings))
        return "lies in the settings folder";
    // Its own print files would come back as images.
    if (FileHelper::path_inside_folder(m_param.prnFolder, m_param.imageFolder))
        return "is or holds the print folder " + AutoRip_Gbk(m_param.prnFolder);
    return std::string();
}

bool AutoRipProcedure::Initialize()
{
    KLOG_SCOPE();
    // An empty setting means the function is switched off, hence the Info entry; returning false
    // still ends the run.
    if (m_param.imageFolder.empty())
    {
        KLOG(Info) << "no image folder is set: the automatic RIP does not run";
        return false;
    }
    // An empty print folder is the hot folder's setting left empty (or refused): none to write to.
    for (const std::wstring* folder : {&m_param.imageFolder, &m_param.prnFolder})
    {
        if (folder->empty() || !FileHelper::path_exists(*folder))
        {
            KLOG(Error) << "folder not exist : " << AutoRip_Gbk(*folder);
            return false;
        }
    }
    const std::string refusal = ImageFolder_Refusal();
    if (!refusal.empty())
    {
        KLOG(Error) << "failure: the image folder " << AutoRip_Gbk(m_param.imageFolder) << " " << refusal
                    << "; nothing is taken from it";
        return false;
    }
    m_process_state = 2;
    return true;
}

// Lists the folder, brings m_seen up to date and chooses at most one image. With none to take, the
// state stays 2 and the next round scans again.
bool AutoRipProcedure::In_Image_Path_get()
{
    KLOG_SCOPE();
    {
        std::lock_guard<std::mutex> lock(g_autoRipHookLock);
        if (g_autoRipScanHook)
            g_autoRipScanHook();
    }
    std::vector<std::wstring> files;
    if (!StaticHelper::ScanFilesUseRecursive(m_param.imageFolder, files, &m_namesPassedOver))
    {
        KLOG(Error) << "failure: list the image folder " << AutoRip_Gbk(m_param.imageFolder);
        return false;
    }
    const fs::path folder = AutoRip_Folder(m_param.imageFolder);
    const int64_t now = CTiberonClock::Now_ms();
    std::map<std::wstring, SFileState> seen;
    std::wstring chosen;
    for (const std::wstring& file : files)
    {
        const fs::path path = FileHelper::fs_path(file);
        const fs::path relative = path.lexically_relative(folder);
        // Only the first component counts: "Failed/a.tif" is skipped so that images moved aside do
        // not come back, while "x/Failed/a.tif" is still taken.
        if (!relative.empty() && *relative.begin() == "Failed")
            continue;
        std::error_code error;
        const uintmax_t size = fs::file_size(path, error);
        // A file that vanished since the listing is left out of seen, so its settling time starts
        // afresh if it returns.
        if (error)
            continue;
        const auto modified = fs::last_write_time(path, error);
        if (error)
            continue;
        SFileState state{.size = size, .modified = modified.time_since_epoch().count(), .since_ms = now};
        const auto before = m_seen.find(file);
        // An unchanged file keeps the time it was first seen in this state: seen at 1000 and
        // unchanged at 4000, its age is 3000; had its size changed at 4000, the age would be 0.
        // The comparison must ignore since_ms, because state carries the current time here.
        if (before != m_seen.end() && before->second == state)
            state.since_ms = before->second.since_ms;
        seen[file] = state;
        const auto alone = m_leftAlone.find(file);
        if (alone != m_leftAlone.end())
        {
            if (alone->second == state)
                continue;
            m_leftAlone.erase(alone); // changed since: an image of its own again
        }
        // A file another program still writes changes between listings; only a settled one is taken.
        if (now - state.since_ms < int64_t(Settle_ms) || m_tried.count(file) != 0)
            continue;
        // The first match wins, but the loop runs on: leaving early would drop the remaining files
        // from seen and restart their settling time.
        if (chosen.empty())
            chosen = file;
    }
    m_seen.swap(seen);
    // Needs the swap above, as it drops entries whose file is missing from the new listing.
    std::erase_if(m_leftAlone, [this](const auto& entry) { return m_seen.count(entry.first) == 0; });
    if (chosen.empty())
    {
        // Nothing (more) to try in this pass: the images whose attempt failed come back after the pause.
        m_tried.clear();
        WaitStop(ScanPause_ms);
        return true;
    }
    m_in_image_path = chosen;
    m_process_state = 3;
    return true;
}

bool AutoRipProcedure::Out_Prn_Path_get()
{
    KLOG_SCOPE();
    // The image's extension stays in the name: "a.tif" gives "a.tif.prn", then "a.tif_1.prn", so
    // "a.png" gets a name of its own.
    const std::string name = FileHelper::fs_path(m_in_image_path).filename().native();
    const fs::path folder = FileHelper::fs_path(m_param.prnFolder);
    // An earlier job's print file, perhaps still queued, is never replaced.
    for (int suffix = 0; suffix <= AutoRip_PrnSuffix_Max; ++suffix)
    {
        std::string file = name;
        if (suffix > 0)
            file.append("_").append(std::to_string(suffix));
        file.append(".prn");
        const fs::path candidate = folder / file;
        std::error_code error;
        // Does not follow links, so even a dangling link counts as a taken name. A status that
        // cannot be read is not "not_found" either, and the next suffix is tried.
        if (fs::symlink_status(candidate, error).type() == fs::file_type::not_found)
        {
            m_out_prn_path = FileHelper::wide_path_get(candidate);
            m_process_state = 4;
            return true;
        }
    }
    KLOG(Error) << "failure: every print file name of " << AutoRip_Gbk(m_in_image_path) << " is taken in "
                << AutoRip_Gbk(m_param.prnFolder);
    m_tried.insert(m_in_image_path);
    m_process_state = 2;
    return true;
}

bool AutoRipProcedure::Process()
{
    KLOG_SCOPE();
    // Read anew for each image, so changed settings apply from the next job on.
    const SStelvarRipParam settings = GC_Helper::BasicConfig().stelvarRipParam();
    std::vector<SSpotColorChannelControl> spotColours;
    if (!Stelvar_zolv::cmd_spotColorChannel_list_generate(ELanguage_zolv::Chinese, spotColours))
    {
        // Failures in this method go to state 5 and return true, as returning false would end the
        // whole run because of one image.
        m_process_state = 5;
        return true;
    }
    SFileProperties properties;
    if (!Stelvar_zolv::cmd_query_fileProperties(m_in_image_path, properties))
    {
        m_process_state = 5;
        return true;
    }
    Stelvar_zolv::SRipParam param;
    param.image = m_in_image_path;
    param.prn = m_out_prn_path;
    param.rotation = settings.rotation();
    // The range is checked before the cast; outside 0 to 2 the parameter keeps its default and the
    // job still runs.
    if (settings.mirror() >= 0 && settings.mirror() <= 2)
        param.mirror = static_cast<EMirrorMode_zolv>(settings.mirror());
    else
        KLOG(Error) << "failure: RIP mirror mode " << settings.mirror() << "; none is sent";
    param.size = {properties.width(), properties.height()};
    param.spotColorChannel_list = spotColours;
    param.monitor = true;
    // Reset so that the end of the previous job cannot be taken for the end of this one.
    m_jobEnd = RipMonitor::EJobEnd::None;
    // State 6 only means the command succeeded; whether the job finished is decided later from
    // m_jobEnd.
    m_process_state = Stelvar_zolv::cmd_rip(param, &m_jobEnd) ? 6 : 5;
    return true;
}

bool AutoRipProcedure::Process_OneImage_Failure()
{
    KLOG_SCOPE();
    KLOG(Info) << "the image " << AutoRip_Gbk(m_in_image_path)
               << " was not RIPped; it stays and is tried again after the other images";
    m_tried.insert(m_in_image_path);
    m_process_state = 2;
    return true;
}

bool AutoRipProcedure::Process_OneImage_Success()
{
    m_process_state = 7;
    return true;
}

bool AutoRipProcedure::Process_OneImage_Complete()
{
    KLOG_SCOPE();
    const fs::path image = FileHelper::fs_path(m_in_image_path);
    // Set up front, so that every return below leads back to the scan.
    m_process_state = 2;
    if (m_jobEnd != RipMonitor::EJobEnd::Complete)
    {
        // The image is all that is left of a job that did not finish: kept aside, not RIPped again.
        if (!Image_MoveAside())
        {
            Image_LeaveAlone();
            WaitStop(ScanPause_ms);
        }
        return true;
    }
    // remove returns false without an error when the file is already gone; the extra existence
    // check counts that as deleted too.
    std::error_code error;
    if (g_autoRipRemoveRefused)
        error = std::make_error_code(std::errc::operation_not_permitted);
    else if (fs::remove(image, error) || (!error && !fs::exists(fs::symlink_status(image, error))))
    {
        KLOG(Info) << "the image " << AutoRip_Gbk(image) << " is RIPped into " << AutoRip_Gbk(m_out_prn_path)
                   << " and deleted";
        return true;
    }
    KLOG(Error) << "failure: delete the RIPped image " << AutoRip_Gbk(image) << ": " << error.message()
                << "; it is not RIPped again while it stays as it is";
    // Without this mark the next scan would choose the same settled image and print it again.
    Image_LeaveAlone();
    WaitStop(ScanPause_ms);
    return true;
}

// The image lands directly in "Failed" whatever subfolder it came from. On failure it stays where
// it was, and the caller marks it to be left alone.
bool AutoRipProcedure::Image_MoveAside()
{
    const fs::path image = FileHelper::fs_path(m_in_image_path);
    const fs::path failed = AutoRip_Folder(m_param.imageFolder) / "Failed";
    // "Failed" is opened once as a real folder (never through a link put in its place) and the image
    // moved into that open folder, so that it never leaves the image folder.
    std::string reason;
    int folder = -1;
    // EEXIST is the usual case once an image has been moved aside before. A failure in either call
    // leaves folder at -1, which skips the move and keeps the reason for the log.
    if (::mkdir(failed.c_str(), 0777) != 0 && errno != EEXIST)
        reason = std::string("make the folder: ") + std::strerror(errno);
    else if ((folder = ::open(failed.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) < 0)
        reason = std::string("open the folder (a folder of its own, not a link): ") + std::strerror(errno);
    std::string moved;
    // The free-name move of the file helpers: never replaces an image moved aside earlier.
    const bool done = folder >= 0 && FileHelper::temp_file_move_free_name_at(AT_FDCWD, image.native(), folder,
                                                                             image.stem().native(),
                                                                             image.extension().native(), moved, reason);
    // Closed before the result is examined, so both outcomes release the descriptor.
    if (folder >= 0)
        ::close(folder);
    if (!done)
    {
        KLOG(Error) << "failure: move the image " << AutoRip_Gbk(image) << " of a job that did not finish into "
                    << AutoRip_Gbk(failed) << ": " << reason << "; it is not RIPped again while it stays as it is";
        return false;
    }
    KLOG(Info) << "the image " << AutoRip_Gbk(image) << " of a job that did not finish is moved to "
               << AutoRip_Gbk(failed / moved);
    return true;
}

void AutoRipProcedure::Image_LeaveAlone()
{
    // Takes the state from the last scan rather than a fresh one: an image replaced while its job
    // ran then differs at the next scan and is treated as new.
    const auto seen = m_seen.find(m_in_image_path);
    if (seen != m_seen.end())
        m_leftAlone[m_in_image_path] = seen->second;
}
