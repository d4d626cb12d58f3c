/*
 * Converts the images dropped into a hot folder to print files, one at a time, on its own thread.
 * OneLoop runs the step named by m_processState: 1 makes the writer, 2 takes an image, 3 scales
 * and packs it, 4 waits for the finished file, announces it and moves the image away, then 2
 * follows again. Lines reach the writer thread through m_pOutput, a pool of buffers that go round
 * between an empty and a full list. The image stays open and locked from step 2 on, and the file
 * work goes through that descriptor and the one of the hot folder. A failed image is moved to
 * "Failed", or passed over until it changes, and the loop goes on.
 */
#include "Server_ExternalRip.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "CCustomBoostLog.h"
#include "CHotImage.h"
#include "CHotLinePacker.h"
#include "CHotSplit.h"
#include "CM_Helper.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Serialize_UVParam.h"
#include "StaticHelper.h"
#include "StringUtils.h"

namespace
{
namespace fs = std::filesystem;

// The longest single wait for a pool buffer; after it the stop request and the writer are looked
// at again.
constexpr uint32_t HotRip_Pool_ms = 100;
// The pause after a scan that took no image.
constexpr uint32_t HotRip_Scan_ms = 20;
constexpr uint32_t HotRip_StartRetry_ms = 50;
constexpr uint32_t HotRip_DoneWait_ms = 10;
constexpr int64_t HotRip_NsPerSecond = 1000000000;

std::string HotRip_Errno(int error)
{
    return std::string(std::strerror(error)) + " (errno " + std::to_string(error) + ")";
}

std::string HotRip_Native(const std::wstring& path)
{
    return FileHelper::native_path_get(path);
}

std::wstring HotRip_Join(const std::wstring& folder, const std::wstring& name)
{
    return FileHelper::wide_path_get(FileHelper::fs_path(folder) / FileHelper::fs_path(name));
}

// The name as the log shows it.
std::string HotRip_Shown(const std::string& name)
{
    return StringUtils::utf8_escaped(name);
}

// The text after the last "." of the name, when that is not its first character, upper-cased, is
// "BMP", "JPG" or "JPGE" (so ".jpeg" is not taken); dot gets its place.
bool HotRip_Extension_Taken(const std::string& name, size_t& dot)
{
    // "a.b.Jpg" is taken, with the dot before "Jpg"; ".bmp" is not, as its only dot comes first,
    // and "a." has an empty extension, which matches nothing. Only ASCII letters are raised, so
    // the locale has no say.
    dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    std::string extension = name.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return extension == "BMP" || extension == "JPG" || extension == "JPGE";
}

// The widest print the machine takes, as the print's width check judges a job: the X travel left
// after the origin, its offset, the carriage, the lowest origin and the lamp's distance.
double HotRip_PrintWidth_Max_mm()
{
    const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
    const float offset = GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm;
    const double cartWidth = GC_Helper::CartUnit().cart_width_mm();
    const bool originType1 = int(GC_Helper::MotorParam().MotorOriginType().X) == 1;
    const SUVCommonParam& uv = GC_Helper::UVParam().UVCommonParam();
    const float uvDistance = originType1 ? uv.motionCompensationB_mm : uv.motionCompensationA_mm;
    // A limit of 3000 mm with an origin of 100, an offset of 50, a carriage of 400, a lowest
    // origin of 10 and a lamp distance of 200 leaves 3000 - 760 = 2240 mm. HotSplit_Bound_Check
    // then wants the print to be narrower than that.
    return double(axis.xLimitPos_mm) - (double(axis.Origin_mm) + double(offset) + cartWidth +
                                        double(axis.xMinOriginPos_mm) + double(uvDistance));
}

// Tells, at the converter's start, why what it converts would not be printed: its print files are
// printed only from inside the print hot folder, and only at a job resolution the machine prints. It
// changes nothing (the converter runs all the same).
void HotRip_Printable_Tell(const std::wstring& prnFolder, const std::wstring& printHotFolder, int xDpi, int yDpi)
{
    // Create has already refused a converter folder inside the print hot folder. With a converter
    // folder /hot, this check therefore passes when the print hot folder is /hot/Prns itself.
    if (printHotFolder.empty() || !FileHelper::path_inside_folder(prnFolder, printHotFolder))
        KLOG(Error) << "the converter's print files go to " << HotRip_Native(prnFolder)
                    << ", which is not inside the print hot folder \"" << HotRip_Native(printHotFolder)
                    << "\": they will be announced but not printed";
    const CSerialize_Resolution& resolution = GC_Helper::Resolution();
    std::vector<int> yList;
    const bool yPrinted = resolution.YJobResolution_SupportList_Get(yList) &&
                          std::find(yList.begin(), yList.end(), yDpi) != yList.end();
    if (!resolution.IsMatch_JobResolution_X(xDpi) || !yPrinted)
        KLOG(Error) << "the converter's print resolution " << xDpi << "x" << yDpi
                    << " is not one this machine prints: its print files will be refused";
}

// A descriptor closed when it goes.
struct SHotRipFd
{
    int fd = -1;
    SHotRipFd() = default;
    explicit SHotRipFd(int f) : fd(f) {}
    // Not copyable, because two holders would close the same number twice, and by then it could
    // belong to another open file.
    SHotRipFd(const SHotRipFd&) = delete;
    SHotRipFd& operator=(const SHotRipFd&) = delete;
    ~SHotRipFd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Kept to the nanosecond, so that a file rewritten within the same second at the same size can
// still show a new stamp.
int64_t HotRip_Mtime_ns(const struct stat& status)
{
    return int64_t(status.st_mtim.tv_sec) * HotRip_NsPerSecond + int64_t(status.st_mtim.tv_nsec);
}
} // namespace

Server_ExternalRip::Server_ExternalRip() = default;

Server_ExternalRip::~Server_ExternalRip()
{
    // The thread uses every member; it ends (and stops its writer thread) before any of them goes.
    StopAndWaitExit(CTiberonClock::Infinite);
    m_pDelivery.reset();
    Image_Close();
    // Closed last, since the thread's steps and the writer's folder check go through this
    // descriptor.
    if (m_nHotDir >= 0)
        ::close(m_nHotDir);
}

void Server_ExternalRip::ImageHook_Set(std::function<void(const std::string& name)> hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_imageHook = std::move(hook);
}

void Server_ExternalRip::FolderHook_Set(std::function<void(const char* step)> hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_folderHook = std::move(hook);
}

void Server_ExternalRip::WriteHook_Set(Server_ExternalRipDelivery::WriteHook hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_writeHook = std::move(hook);
    // Lets the callback made in Initialize skip the mutex at each write while no hook is set.
    m_bHookSet = bool(m_writeHook);
}

int Server_ExternalRip::Output_FullCount_Get() const
{
    return m_pOutput ? m_pOutput->full_element_count() : 0;
}

int Server_ExternalRip::Output_EmptyCount_Get() const
{
    return m_pOutput ? m_pOutput->empty_element_count() : 0;
}

bool Server_ExternalRip::Create(const std::wstring& hotFolder, const std::wstring& prnDpi, bool)
{
    KLOG_SCOPE();
    if (m_pOutput)
        return true;
    m_strHotFolder = hotFolder;

    const std::string dpiText = StringUtils::wstring_2_string(prnDpi, CCharSetName::GBK);
    const std::vector<int> dpi = StringUtils::split_2_num<int>(dpiText, "x");
    if (dpi.size() != 2 || dpi[0] < 1 || dpi[1] < 1)
    {
        KLOG(Error) << "failure: the print resolution \"" << dpiText
                    << "\" is not two numbers of at least 1 dots per inch split at \"x\", as in 720x600";
        return false;
    }
    m_nXDpi = dpi[0];
    m_nYDpi = dpi[1];

    // The print queue empties the print hot folder at its start and the main program deletes every file
    // below it that is no print file: images there would be lost.
    const std::wstring printHotFolder = GC_Helper::DPConfig().HotFolderPath();
    if (hotFolder.empty())
    {
        KLOG(Error) << "failure: no converter folder is set (an empty path would name the start folder "
                    << HotRip_Native(BoostXmlHelper::StartFolder_Get()) << "); the print hot folder is \""
                    << HotRip_Native(printHotFolder) << "\"";
        return false;
    }
    if (FileHelper::path_inside_folder(hotFolder, printHotFolder))
    {
        KLOG(Error) << "failure: the converter folder " << HotRip_Native(hotFolder) << " is the print hot folder "
                    << HotRip_Native(printHotFolder) << " or lies in it, where its images would be deleted";
        return false;
    }
    std::error_code error;
    if (!fs::is_directory(FileHelper::fs_path(hotFolder), error))
    {
        KLOG(Error) << "failure: the converter folder " << HotRip_Native(hotFolder) << " is no folder"
                    << (error ? ": " + error.message() : std::string());
        return false;
    }

    // The later listing, opening and moving start from this descriptor, so they stay with this
    // folder even when its path is renamed or replaced while the converter runs.
    m_nHotDir = ::open(HotRip_Native(hotFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_nHotDir < 0)
    {
        KLOG(Error) << "failure: the converter folder " << HotRip_Native(hotFolder)
                    << " cannot be opened: " << HotRip_Errno(errno);
        return false;
    }
    m_strBakFolder = HotRip_Join(hotFolder, L"Bak");
    m_strPrnFolder = HotRip_Join(hotFolder, L"Prns");
    m_strFailedFolder = HotRip_Join(hotFolder, L"Failed");
    for (const char* folder : {"Bak", "Prns", "Failed"})
    {
        // Not fatal here: the step that needs the folder fails while it is unusable.
        std::string reason;
        // Opened only to make the folder and to find a fault early; the descriptor closes again at
        // the end of each turn.
        const SHotRipFd made(Subfolder_Open(folder, reason));
        if (made.fd < 0)
            KLOG(Error) << reason;
    }
    HotRip_Printable_Tell(m_strPrnFolder, printHotFolder, m_nXDpi, m_nYDpi);

    std::vector<ExpandBuffer*> buffers;
    try
    {
        for (int i = 0; i < HotRip_Buffers; ++i)
            buffers.push_back(new ExpandBuffer());
        m_pOutput = std::make_unique<CRyxPtrQueueBuffer<ExpandBuffer>>();
    }
    catch (const std::bad_alloc&)
    {
        // No pool has taken the buffers yet, so they are deleted here.
        for (ExpandBuffer* buffer : buffers)
            delete buffer;
        KLOG(Error) << "failure: no memory for the output pool";
        return false;
    }
    if (!m_pOutput->Create(buffers, "ExternalRip_Output", 0))
    {
        KLOG(Error) << "failure: the output pool cannot be made";
        return false;
    }
    m_buffers = buffers;
    // Comes after the folder, the resolution and the pool are set, because the thread uses them
    // from its first step.
    if (!Start("Server_ExternalRip"))
    {
        KLOG(Error) << "failure: the converter thread cannot start";
        return false;
    }
    return true;
}

bool Server_ExternalRip::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

bool Server_ExternalRip::OneLoop()
{
    bool done = false;
    switch (m_processState.load())
    {
    case 1:
        done = Initialize();
        break;
    case 2:
        done = Input_Get();
        break;
    case 3:
        done = Rip_Process();
        break;
    case 4:
        done = List_Add();
        break;
    default:
        break;
    }
    // The four steps return true even when an image fails, so one bad image does not end the
    // converter. An unknown state leaves done false and stops the thread.
    if (done)
        return true;
    if (!IsStop())
        KLOG(Error) << "m_processState = " << m_processState.load();
    Stop();
    return true;
}

void Server_ExternalRip::Finally()
{
    KLOG_SCOPE();
    m_bFinallyEntered = true;
    // Comes before the writer goes: a stop in the middle of a part can leave a half-filled buffer
    // in this thread's hands.
    Buffer_Return();
    Image_Close();
    // The writer drops a print file it has not finished.
    if (m_pDelivery)
    {
        // The wait is needed because the writer's callbacks hold this object and use its hot
        // folder descriptor.
        m_pDelivery->StopAndWaitExit(CTiberonClock::Infinite);
        m_pDelivery.reset();
    }
    CustomThreadBase::Finally();
}

// Runs at the start, and again whenever a begun print file was given up or the writer was found
// ended. The old writer has fully ended before a new one is put on the same pool, so two never
// draw from it at once.
bool Server_ExternalRip::Initialize()
{
    KLOG_SCOPE();
    if (m_pDelivery)
    {
        m_pDelivery->StopAndWaitExit(CTiberonClock::Infinite);
        m_pDelivery.reset();
    }
    m_pDelivery = std::make_unique<Server_ExternalRipDelivery>();
    ++m_nDeliveryMade;
    // The test hook is looked up at each write, so that it may be set at any time.
    m_pDelivery->WriteHook_Set([this] {
        if (!m_bHookSet)
            return true;
        // Copied under the lock and called outside it, so that a hook may itself call one of the
        // setters without a deadlock.
        Server_ExternalRipDelivery::WriteHook hook;
        {
            std::lock_guard<std::mutex> lock(m_hookMutex);
            hook = m_writeHook;
        }
        // The hook can be taken away between the flag's test and the copy; an empty one then
        // counts as leave to go on.
        return !hook || hook();
    });
    // The writer makes and moves the print file only while "Prns" is the folder opened for it.
    m_pDelivery->FolderCheck_Set([this](const char* step, int folderFd, std::string& reason) {
        std::function<void(const char*)> hook;
        {
            std::lock_guard<std::mutex> lock(m_hookMutex);
            hook = m_folderHook;
        }
        // Runs before the comparison, so a change that the hook makes to the folder is seen by it.
        if (hook)
            hook(step);
        return Subfolder_Same("Prns", folderFd, reason);
    });
    m_pDelivery->StartSingal_Set(L"", false);
    // A writer that cannot start fails every start; the start then finds it ended and makes it anew.
    m_pDelivery->Create(m_pOutput.get(), m_bFileJobType);
    m_processState = 2;
    return true;
}

// Takes the first image, in name order, that has a known extension, is not passed over and can be
// had exclusively. Images still locked or being copied are skipped without a log entry and looked
// at again in the next scan.
bool Server_ExternalRip::Input_Get()
{
    KLOG_SCOPE();
    // Some failures in Rip_Process go back to state 2 with the image still open. Closing it here
    // drops its lock, without which the same image could not be locked again through a new
    // descriptor.
    Image_Close();
    std::vector<std::string> names;
    if (!Folder_List(names) || names.empty())
    {
        WaitStop(HotRip_Scan_ms);
        return true;
    }
    // Images that have gone are forgotten.
    for (auto it = m_passedOver.begin(); it != m_passedOver.end();)
        it = std::binary_search(names.begin(), names.end(), it->first) ? std::next(it) : m_passedOver.erase(it);

    for (const std::string& name : names)
    {
        size_t dot = 0;
        if (!HotRip_Extension_Taken(name, dot))
            continue;
        const auto passed = m_passedOver.find(name);
        if (passed != m_passedOver.end())
        {
            struct stat status = {};
            // An image passed over is skipped while its size and time are both as recorded. When
            // either differs, or the file cannot be looked at, the record goes and the image is
            // tried anew.
            if (::fstatat(m_nHotDir, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                passed->second == SStamp{int64_t(status.st_size), HotRip_Mtime_ns(status)})
                continue;
            m_passedOver.erase(passed);
        }
        int fd = -1;
        SStamp stamp;
        std::string reason;
        if (!Image_Exclusive(name, fd, stamp, reason))
            continue;
        m_nImage = fd;
        m_stamp = stamp;
        // The raw bytes are kept for the system calls. m_strFile is built from the escaped name
        // and may differ from the entry on the disk, so it serves for messages and not for
        // opening.
        m_strName = name;
        m_strShown = HotRip_Shown(name);
        // The print file's name is valid text whatever bytes the image's name holds.
        const std::string stem = StringUtils::utf8_escaped(name.substr(0, dot), "%");
        // Only the text after the last dot is replaced: "photo.one.jpg" becomes "photo.one.prn".
        m_strPrnFile = HotRip_Join(m_strPrnFolder, FileHelper::wide_path_get(stem + ".prn"));
        m_strBakFile = HotRip_Join(m_strBakFolder, FileHelper::wide_path_get(m_strShown));
        m_strFile = HotRip_Join(m_strHotFolder, FileHelper::wide_path_get(m_strShown));
        if (m_strShown != name)
            KLOG(Info) << "the image " << m_strShown << " is named in bytes that are not UTF-8; its print file is "
                       << HotRip_Native(m_strPrnFile);
        m_processState = 3;
        return true;
    }
    WaitStop(HotRip_Scan_ms);
    return true;
}

// Converts the whole image in one call. Each check that can refuse it comes before the writer's
// start signal, so those failures pass false to Image_Fail and the writer is kept. After the
// signal a print file may be begun, and a failure passes true so that the writer is made anew.
bool Server_ExternalRip::Rip_Process()
{
    KLOG_SCOPE();
    if (m_nImage < 0 || m_strFile.empty())
    {
        KLOG(Error) << "The file name is empty!";
        m_processState = 2;
        return true;
    }
    KLOG(Info) << "ConvertBmpToPrn start file name = " << HotRip_Native(m_strFile)
               << " ,m_bFileJobType=" << (m_bFileJobType ? 1 : 0);
    {
        std::function<void(const std::string&)> hook;
        {
            std::lock_guard<std::mutex> lock(m_hookMutex);
            hook = m_imageHook;
        }
        if (hook)
            hook(m_strName);
    }
    // Everything is read from the file opened when it was taken, never again by its name.
    struct stat status = {};
    if (::fstat(m_nImage, &status) != 0)
    {
        KLOG(Error) << "open the file failed! " << m_strShown << ": " << HotRip_Errno(errno);
        m_processState = 2;
        return true;
    }
    // Taken again because Image_PassOver records it: it should describe the file as it is read
    // now, so that a later change brings the image back.
    m_stamp = SStamp{int64_t(status.st_size), HotRip_Mtime_ns(status)};
    _StSize ppm;
    // A failed read does not end the conversion; HotSplit_Compute puts its default in place of
    // densities below 1.
    if (!GetPelsPerMeter(m_strFile, ppm))
        KLOG(Error) << "Get image dpi failture,set default value!";
    if (m_stamp.size < HotRip_FileSize_Min)
    {
        KLOG(Error) << "the file size is to small!";
        return Image_Fail("the file holds " + std::to_string(m_stamp.size) + " bytes, fewer than " +
                              std::to_string(HotRip_FileSize_Min),
                          false);
    }
    // Without its print-file folder no image can be converted; each is tried again, the fault logged once.
    std::string reason;
    const SHotRipFd prnFolder(Subfolder_Open("Prns", reason));
    if (prnFolder.fd < 0)
    {
        // The image comes back with every retry, so the fault is logged only when its text
        // changes; a folder that opens again clears it.
        if (reason != m_strPrnFault)
            KLOG(Error) << "failure: no print file can be written: " << reason;
        m_strPrnFault = reason;
        WaitStop(HotRip_StartRetry_ms);
        m_processState = 2;
        return true;
    }
    m_strPrnFault.clear();

    CHotImage image;
    // Loading polls the stop request, so a large image does not hold up the end of the thread.
    if (!image.Load(m_nImage, [this] { return IsStop(); }))
    {
        if (IsStop())
            return true; // the image stays for the next start
        KLOG(Error) << "Load file failed!";
        return Image_Fail(image.Reason(), false);
    }
    const int32_t bytesPerPixel = image.BytesPerPixel();
    if (bytesPerPixel < 1)
    {
        KLOG(Error) << "The image channel is invalid,channel=" << bytesPerPixel;
        return Image_Fail("an image of " + std::to_string(image.BitCount()) +
                              " bits per pixel: only 8, 16, 24 and 32 bits are converted",
                          false);
    }
    SHotSplit split;
    if (!HotSplit_Compute(image.Width(), image.RowsKept(), ppm.cx, ppm.cy, m_nXDpi, m_nYDpi, split, reason))
        return Image_Fail(reason, false);
    // The densities are the image writer's choice: a print file the machine cannot print or the disk
    // cannot hold is refused before anything is written.
    struct statvfs space = {};
    if (::fstatvfs(prnFolder.fd, &space) != 0)
        return Image_Fail("the free space of " + HotRip_Native(m_strPrnFolder) + " cannot be read: " +
                              HotRip_Errno(errno),
                          false);
    // Counts the blocks open to ordinary users, in units of f_frsize: 250,000 blocks of 4096 bytes
    // are 1,024,000,000 bytes, which is already below a reserve of 1 GiB, so every print file
    // would be refused.
    const SHotBound bound{.PrintWidthMax_mm = HotRip_PrintWidth_Max_mm(),
                          .FreeBytes = int64_t(space.f_bavail) * int64_t(space.f_frsize),
                          .ReserveBytes = m_nFreeReserve.load()};
    if (!HotSplit_Bound_Check(split, m_nXDpi, bound, reason))
        return Image_Fail(reason, false);
    CHotLinePacker packer;
    // An image with no kept rows has no parts, so the packer stays unset and the print file is the
    // header alone. The packer reads the image's key plane in place, so image must outlive the
    // packing.
    if (split.PartCount > 0 && !packer.Create(image.Keys().data(), image.Width(), split.SourceRows, split.Width))
    {
        KLOG(Error) << "Stretch part 0 failed!";
        return Image_Fail("the scaling of " + std::to_string(image.Width()) + " columns onto " +
                              std::to_string(split.Width) + " cannot be set up",
                          false);
    }

    // The descriptor handed over is the one whose free space was just measured, so the check and
    // the writing concern the same folder.
    if (!m_pDelivery || !m_pDelivery->StartSingal_Set(m_strPrnFile, true, prnFolder.fd))
    {
        KLOG(Error) << "Set start singnal failed!";
        // A writer that has ended is made anew before the next try.
        if (Delivery_Ended())
            m_processState = 1;
        WaitStop(HotRip_StartRetry_ms);
        return true;
    }

    const auto header = HotSplit_Header_Make(split, m_nXDpi, m_nYDpi);
    // The header travels in a buffer of its own, put into the full list ahead of any line.
    if (!Buffer_Empty_Take(m_pCurBuffer))
        return Conversion_Abort(true);
    m_pCurBuffer->buffer(header.data(), int(header.size()));
    if (!Buffer_Full_Put(m_pCurBuffer))
        return Conversion_Abort(true);
    // From here the buffer belongs to the writer. A pointer left behind would let Buffer_Return
    // put it into the empty list while the writer still has it.
    m_pCurBuffer = nullptr;

    for (int32_t i = 0; i < split.PartCount; ++i)
    {
        const SHotPart part = split.Part_Get(i);
        if (!CreateStretchImage(packer, part, _StSize{split.Width, part.TargetRows}, i))
        {
            // Tells a stop or an ended writer, which are no fault of the image, from a part that
            // could not be packed.
            if (m_eAbort != EAbort::None)
                return Conversion_Abort(true);
            KLOG(Error) << "Stretch part " << i << " failed!";
            return Image_Fail("part " + std::to_string(i) + " cannot be scaled", true);
        }
    }
    MemoryPeak_Note(image.PeakBytes());
    // Set only once the last line's buffer is in the full list, so the writer cannot take the file
    // for whole too early.
    m_pDelivery->SourceComplete_Set();
    m_processState = 4;
    KLOG(Info) << "Convert Complete!";
    return true;
}

// Packs one part and hands its lines to the writer in buffers of up to HotRip_BufferLines lines.
// Buffers are not shared between parts: at 100 lines a buffer, a part of 250 lines goes out as
// 100, 100 and 50. On failure m_eAbort tells the caller whether the wait for a buffer was cut
// short, and a buffer still held stays in m_pCurBuffer.
bool Server_ExternalRip::CreateStretchImage(CHotLinePacker& packer, const SHotPart& part, const _StSize& target,
                                            int32_t partIndex)
{
    KLOG_SCOPE();
    // Cleared first, so that the early return below is not read as an abort left from before.
    m_eAbort = EAbort::None;
    const int bytesPerLine = packer.BytesPerLine();
    if (target.cy != part.TargetRows || bytesPerLine != StaticHelper::AlignBytesByBits(2, 2 * int64_t(target.cx)))
    {
        KLOG(Error) << "failure: part " << partIndex << " of " << target.cx << " x " << target.cy
                    << " pixels does not match the scaling";
        return false;
    }
    int32_t row = 0;
    const bool packed = packer.Part_Pack(part, [&](const uint8_t* line) {
        if (!m_pCurBuffer)
        {
            if (!Buffer_Empty_Take(m_pCurBuffer))
                return false;
            // A buffer from the empty list may still hold the lines of its last use.
            m_pCurBuffer->buffer_clear();
            if (!m_pCurBuffer->buffer_capacity(bytesPerLine * HotRip_BufferLines))
                return false;
        }
        if (!m_pCurBuffer->buffer_add(line, bytesPerLine))
            return false;
        ++row;
        // The second test sends off the part's last, partly filled buffer.
        if (m_pCurBuffer->m_validLen >= bytesPerLine * HotRip_BufferLines || row == target.cy)
        {
            if (!Buffer_Full_Put(m_pCurBuffer))
                return false;
            m_pCurBuffer = nullptr;
        }
        return true;
    });
    // Both are needed: the packer must have run through, and it must have given as many lines as
    // the header's height was reckoned from.
    return packed && row == target.cy;
}

// Polls: while the writer is busy, each call waits a little and leaves the state at 4, so OneLoop
// can see a stop between calls.
bool Server_ExternalRip::List_Add()
{
    if (!m_pDelivery || !m_pDelivery->Done_Get())
    {
        // Read in this order: a writer that set its flag and then ended still finished the file.
        if (Delivery_Ended() && !(m_pDelivery && m_pDelivery->Done_Get()))
            return Image_Fail("the print-file writer thread ended before the print file was whole", true);
        WaitStop(HotRip_DoneWait_ms);
        return true;
    }
    KLOG_SCOPE();
    const std::wstring written = m_pDelivery->FilePath_Written_Get();
    const std::u16string text = StringUtils::wstring_2_u16string(written);
    // The length is in bytes without the closing zero, so a path of 20 UTF-16 units is sent as 40
    // bytes. A message not taken is only logged; the print file is whole and the image still goes
    // to "Bak".
    if (!CM_Helper::post_message(EBrannochId::HotFolderFile_Received, text.data(),
                                 int(text.size() * sizeof(char16_t))))
        KLOG(Error) << "failure: message 41 for " << HotRip_Native(written) << " was not taken";
    std::string reason;
    // An image that has gone needs no move. One that stays in the hot folder must be passed over,
    // or the next scan would convert and announce it again.
    if (_IsFileExist() && !Image_Move("Bak", reason))
    {
        KLOG(Error) << "failure: " << HotRip_Native(m_strFile)
                    << " is converted but cannot be moved to Bak; passed over until it changes: " << reason;
        Image_PassOver();
    }
    Image_Close();
    m_processState = 2;
    return true;
}

bool Server_ExternalRip::GetPelsPerMeter(const std::wstring&, _StSize& ppm)
{
    // The densities of the open image, not of whatever its name holds now.
    SHotDensity density;
    const bool read = m_nImage >= 0 && CHotImage::PelsPerMeter_Get(m_nImage, density);
    ppm.cx = density.cx;
    ppm.cy = density.cy;
    return read;
}

// True only while the name still leads to the very file that was opened, judged by device and
// inode. Without this a new image saved under the same name could be moved away unconverted. It
// needs the image open, so the callers ask before Image_Close; the open descriptor also keeps the
// inode number from being reused.
bool Server_ExternalRip::_IsFileExist()
{
    struct stat named = {};
    struct stat open = {};
    return m_nImage >= 0 && ::fstatat(m_nHotDir, m_strName.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(m_nImage, &open) == 0 && named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

bool Server_ExternalRip::Folder_List(std::vector<std::string>& names) const
{
    names.clear();
    // closedir closes the descriptor it was given, so it gets a duplicate and m_nHotDir stays
    // open. The two share one read position, which an earlier listing left at the end; without the
    // rewind the next listing would come out empty.
    const int fd = ::fcntl(m_nHotDir, F_DUPFD_CLOEXEC, 0);
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir)
    {
        KLOG(Error) << "failure: list the converter folder " << HotRip_Native(m_strHotFolder) << ": "
                    << HotRip_Errno(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        bool regular = entry->d_type == DT_REG;
        // Some file systems do not report the type with the entry, so it is asked for. A symbolic
        // link counts as no regular file either way.
        if (entry->d_type == DT_UNKNOWN)
        {
            struct stat status = {};
            regular = ::fstatat(m_nHotDir, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
        }
        if (regular)
            names.push_back(name);
    }
    ::closedir(dir);
    // Input_Get searches this list with binary_search, which needs the order.
    std::sort(names.begin(), names.end());
    return true;
}

// Hands over an open, locked descriptor that the caller must close, or leaves fd at -1 with the
// reason. The lock is tried before the age is looked at, so a program that locks while it copies
// is noticed first.
bool Server_ExternalRip::Image_Exclusive(const std::string& name, int& fd, SStamp& stamp, std::string& reason) const
{
    fd = -1;
    const std::string shown = HotRip_Shown(name);
    // Never through a link, and without blocking on a pipe under the name.
    SHotRipFd image(::openat(m_nHotDir, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (image.fd < 0)
    {
        reason = shown + ": " + HotRip_Errno(errno);
        return false;
    }
    struct stat status = {};
    if (::fstat(image.fd, &status) != 0)
        reason = shown + ": " + HotRip_Errno(errno);
    else if (!S_ISREG(status.st_mode))
        reason = shown + " is not a regular file";
    else if (::flock(image.fd, LOCK_EX | LOCK_NB) != 0)
        reason = shown + " is held by another program: " + HotRip_Errno(errno);
    else
    {
        // A program that copies without a lock still changes the file: its age shows it.
        const int64_t now_ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const int64_t mtime_ns = HotRip_Mtime_ns(status);
        // A time ahead of the clock gives a negative age, so the file waits until the clock has
        // passed it: 10 s ahead counts as -10 s.
        if (now_ns - mtime_ns < HotRip_Settled_s * HotRip_NsPerSecond)
            reason = shown + " was changed less than " + std::to_string(HotRip_Settled_s) + " s ago";
        else
        {
            // Kept open (and locked) until the image is done with.
            stamp = SStamp{int64_t(status.st_size), mtime_ns};
            fd = image.fd;
            // Given up here, so that the holder's destructor does not close what the caller now
            // owns.
            image.fd = -1;
            return true;
        }
    }
    return false;
}

void Server_ExternalRip::Image_Close()
{
    if (m_nImage >= 0)
        ::close(m_nImage); // and the lock with it
    // Makes a second call harmless; the steps, Finally and the destructor all call this.
    m_nImage = -1;
}

// Makes the folder when it is missing and returns a descriptor that the caller closes, or -1 with
// the reason. An existing entry passes the first step, and the open then decides whether it is a
// real folder.
int Server_ExternalRip::Subfolder_Open(const char* name, std::string& reason) const
{
    const std::string shown = HotRip_Native(HotRip_Join(m_strHotFolder, FileHelper::wide_path_get(std::string(name))));
    if (::mkdirat(m_nHotDir, name, 0777) != 0 && errno != EEXIST)
    {
        reason = "the folder " + shown + " cannot be made: " + HotRip_Errno(errno);
        return -1;
    }
    const int fd = ::openat(m_nHotDir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0)
        return fd;
    // Saved at once, since the fstatat below, made only to word the reason, can overwrite errno.
    const int error = errno;
    struct stat status = {};
    if (::fstatat(m_nHotDir, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(status.st_mode))
        reason = std::string("the folder ") + shown + " is no folder of its own: " +
                 (S_ISLNK(status.st_mode) ? "a symbolic link" : "a file") + " is in its place";
    else
        reason = "the folder " + shown + ": " + HotRip_Errno(error);
    return -1;
}

// Compares device and inode of the entry now under the name with the folder behind folderFd. A
// folder moved aside and made anew under the same name has another inode, so it is told apart
// although the name matches.
bool Server_ExternalRip::Subfolder_Same(const char* name, int folderFd, std::string& reason) const
{
    struct stat named = {};
    struct stat open = {};
    if (::fstatat(m_nHotDir, name, &named, AT_SYMLINK_NOFOLLOW) != 0)
    {
        reason = std::string("the folder ") + name + " has gone: " + HotRip_Errno(errno);
        return false;
    }
    if (::fstat(folderFd, &open) != 0 || !S_ISDIR(named.st_mode) || named.st_dev != open.st_dev ||
        named.st_ino != open.st_ino)
    {
        reason = std::string("the folder ") + name + " was replaced (" +
                 (S_ISLNK(named.st_mode) ? "by a symbolic link" : "by another entry") + ") since it was opened";
        return false;
    }
    return true;
}

bool Server_ExternalRip::Image_Move(const char* folder, std::string& reason)
{
    // The rename goes from the open hot folder into the open subfolder, never through a link put there.
    const SHotRipFd dir(Subfolder_Open(folder, reason));
    if (dir.fd < 0)
        return false;
    // Replaces an older file of the name there.
    if (::renameat(m_nHotDir, m_strName.c_str(), dir.fd, m_strName.c_str()) != 0)
    {
        reason = "move " + m_strShown + " into " + folder + ": " + HotRip_Errno(errno);
        return false;
    }
    return true;
}

void Server_ExternalRip::Image_PassOver()
{
    m_passedOver[m_strName] = m_stamp;
}

// Ends the work on one image and returns true, so that OneLoop goes on with the next. fileStarted
// tells whether the writer may have begun a print file.
bool Server_ExternalRip::Image_Fail(const std::string& reason, bool fileStarted)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: " << HotRip_Native(m_strFile) << " cannot be converted: " << reason;
    // Done before a new writer is made; otherwise each failure in the middle of a part would leave
    // the pool one buffer short.
    Buffer_Return();
    std::string why;
    if (!_IsFileExist())
        KLOG(Info) << "the image " << HotRip_Native(m_strFile) << " has gone (or another entry took its name)";
    else if (Image_Move("Failed", why))
        KLOG(Info) << "the image " << HotRip_Native(m_strFile) << " is moved to " << HotRip_Native(m_strFailedFolder);
    else
    {
        KLOG(Error) << "failure: " << HotRip_Native(m_strFile)
                    << " cannot be moved to Failed; passed over until it changes: " << why;
        Image_PassOver();
    }
    Image_Close();
    // A print file begun is dropped by its writer thread, which is made anew.
    m_processState = fileStarted ? 1 : 2;
    return true;
}

// Expects m_eAbort as the last failed take or put left it. A stop keeps the image in the hot
// folder for the next start, while an ended writer counts as a failure of the image.
bool Server_ExternalRip::Conversion_Abort(bool fileStarted)
{
    if (m_eAbort == EAbort::Stop)
    {
        // The loop ends; Finally stops the writer, which drops the print file. The image stays.
        Buffer_Return();
        return true;
    }
    return Image_Fail("the print-file writer thread ended before the print file was whole", fileStarted);
}

// Waits as long as it takes, in short turns. Once the writer has ended nobody refills the empty
// list, so without the look at it in each turn this would wait forever.
bool Server_ExternalRip::Buffer_Empty_Take(ExpandBuffer*& buffer)
{
    m_eAbort = EAbort::None;
    for (;;)
    {
        if (IsStop())
            m_eAbort = EAbort::Stop;
        else if (Delivery_Ended())
            m_eAbort = EAbort::WriterEnded;
        else if (m_pOutput->empty_pop(buffer, HotRip_Pool_ms))
            return true;
        if (m_eAbort != EAbort::None)
            return false;
    }
}

// On success the buffer is the writer's and the caller must forget it. On failure it is still the
// caller's, and Buffer_Return gives it back.
bool Server_ExternalRip::Buffer_Full_Put(ExpandBuffer* buffer)
{
    m_eAbort = EAbort::None;
    for (;;)
    {
        if (IsStop())
            m_eAbort = EAbort::Stop;
        else if (Delivery_Ended())
            m_eAbort = EAbort::WriterEnded;
        else if (m_pOutput->full_push(buffer, HotRip_Pool_ms))
            return true;
        if (m_eAbort != EAbort::None)
            return false;
    }
}

void Server_ExternalRip::Buffer_Return()
{
    if (!m_pCurBuffer)
        return;
    // The buffer is in no list, so the empty list has room for it.
    if (!m_pOutput->empty_push(m_pCurBuffer, HotRip_Pool_ms))
        KLOG(Error) << "failure: a buffer cannot be given back to the pool";
    m_pCurBuffer = nullptr;
}

bool Server_ExternalRip::Delivery_Ended() const
{
    // No writer at all counts as ended, so both cases lead to making a new one.
    return !m_pDelivery || !m_pDelivery->IsRunning();
}

void Server_ExternalRip::MemoryPeak_Note(int64_t decoderBytes)
{
    int64_t bytes = decoderBytes;
    // Adds what the pool's buffers have grown to. The highest sum is kept, so a small image after
    // a large one does not lower it.
    for (const ExpandBuffer* buffer : m_buffers)
        bytes += buffer->buffer_capacity_get();
    m_nMemoryPeak = std::max(m_nMemoryPeak.load(), bytes);
}
