#include "Server_ExternalRip.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "StaticHelper.h"
#include "StringUtils.h"

namespace
{
namespace fs = std::filesystem;

constexpr uint32_t HotRip_Pool_ms = 100;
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

// The text after the last "." of the name, when that is not its first character, upper-cased, is
// "BMP", "JPG" or "JPGE" (so ".jpeg" is not taken); dot gets its place.
bool HotRip_Extension_Taken(const std::wstring& name, size_t& dot)
{
    dot = name.rfind(L'.');
    if (dot == std::wstring::npos || dot == 0)
        return false;
    std::wstring extension = name.substr(dot + 1);
    for (wchar_t& c : extension)
        if (c >= L'a' && c <= L'z')
            c = wchar_t(c - L'a' + L'A');
    return extension == L"BMP" || extension == L"JPG" || extension == L"JPGE";
}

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
}

void Server_ExternalRip::WriteHook_Set(Server_ExternalRipDelivery::WriteHook hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_writeHook = std::move(hook);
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

    m_strBakFolder = HotRip_Join(hotFolder, L"Bak");
    m_strPrnFolder = HotRip_Join(hotFolder, L"Prns");
    m_strFailedFolder = HotRip_Join(hotFolder, L"Failed");
    for (const std::wstring* folder : {&m_strBakFolder, &m_strPrnFolder, &m_strFailedFolder})
    {
        // Not fatal here: the step that needs the folder fails while it is unusable.
        std::string reason;
        if (!Subfolder_Ready(*folder, reason))
            KLOG(Error) << reason;
    }

    std::vector<ExpandBuffer*> buffers;
    try
    {
        for (int i = 0; i < HotRip_Buffers; ++i)
            buffers.push_back(new ExpandBuffer());
        m_pOutput = std::make_unique<CRyxPtrQueueBuffer<ExpandBuffer>>();
    }
    catch (const std::bad_alloc&)
    {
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
    Buffer_Return();
    // The writer drops a print file it has not finished.
    if (m_pDelivery)
    {
        m_pDelivery->StopAndWaitExit(CTiberonClock::Infinite);
        m_pDelivery.reset();
    }
    CustomThreadBase::Finally();
}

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
        Server_ExternalRipDelivery::WriteHook hook;
        {
            std::lock_guard<std::mutex> lock(m_hookMutex);
            hook = m_writeHook;
        }
        return !hook || hook();
    });
    m_pDelivery->StartSingal_Set(L"", false);
    // A writer that cannot start fails every start; the start then finds it ended and makes it anew.
    m_pDelivery->Create(m_pOutput.get(), m_bFileJobType);
    m_processState = 2;
    return true;
}

bool Server_ExternalRip::Input_Get()
{
    KLOG_SCOPE();
    std::vector<std::wstring> paths;
    if (!FileHelper::all_files_get(m_strHotFolder, false, paths, true) || paths.empty())
    {
        WaitStop(HotRip_Scan_ms);
        return true;
    }
    // Images that have gone are forgotten.
    for (auto it = m_passedOver.begin(); it != m_passedOver.end();)
        it = std::binary_search(paths.begin(), paths.end(), it->first) ? std::next(it) : m_passedOver.erase(it);

    for (const std::wstring& path : paths)
    {
        const std::wstring name = FileHelper::wide_path_get(FileHelper::fs_path(path).filename());
        size_t dot = 0;
        if (!HotRip_Extension_Taken(name, dot))
            continue;
        const auto passed = m_passedOver.find(path);
        if (passed != m_passedOver.end())
        {
            struct stat status = {};
            if (::lstat(HotRip_Native(path).c_str(), &status) == 0 &&
                passed->second == SStamp{int64_t(status.st_size), HotRip_Mtime_ns(status)})
                continue;
            m_passedOver.erase(passed);
        }
        m_strPrnFile = HotRip_Join(m_strPrnFolder, name.substr(0, dot) + L".prn");
        m_strBakFile = HotRip_Join(m_strBakFolder, name);
        SStamp stamp;
        std::string reason;
        if (!Image_Exclusive(path, stamp, reason))
            continue;
        m_strFile = path;
        m_processState = 3;
        return true;
    }
    WaitStop(HotRip_Scan_ms);
    return true;
}

bool Server_ExternalRip::Rip_Process()
{
    KLOG_SCOPE();
    if (m_strFile.empty())
    {
        KLOG(Error) << "The file name is empty!";
        m_processState = 2;
        return true;
    }
    KLOG(Info) << "ConvertBmpToPrn start file name = " << HotRip_Native(m_strFile)
               << " ,m_bFileJobType=" << (m_bFileJobType ? 1 : 0);
    std::string reason;
    if (!Image_Exclusive(m_strFile, m_stamp, reason))
    {
        KLOG(Error) << "open the file failed! " << reason;
        m_processState = 2;
        return true;
    }
    _StSize ppm;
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
    if (!Subfolder_Ready(m_strPrnFolder, reason))
    {
        if (reason != m_strPrnFault)
            KLOG(Error) << "failure: no print file can be written: " << reason;
        m_strPrnFault = reason;
        WaitStop(HotRip_StartRetry_ms);
        m_processState = 2;
        return true;
    }
    m_strPrnFault.clear();

    CHotImage image;
    if (!image.Load(m_strFile, [this] { return IsStop(); }))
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
    CHotLinePacker packer;
    if (split.PartCount > 0 && !packer.Create(image.Keys().data(), image.Width(), split.SourceRows, split.Width))
    {
        KLOG(Error) << "Stretch part 0 failed!";
        return Image_Fail("the scaling of " + std::to_string(image.Width()) + " columns onto " +
                              std::to_string(split.Width) + " cannot be set up",
                          false);
    }

    if (!m_pDelivery || !m_pDelivery->StartSingal_Set(m_strPrnFile, true))
    {
        KLOG(Error) << "Set start singnal failed!";
        // A writer that has ended is made anew before the next try.
        if (Delivery_Ended())
            m_processState = 1;
        WaitStop(HotRip_StartRetry_ms);
        return true;
    }

    const auto header = HotSplit_Header_Make(split, m_nXDpi, m_nYDpi);
    if (!Buffer_Empty_Take(m_pCurBuffer))
        return Conversion_Abort(true);
    m_pCurBuffer->buffer(header.data(), int(header.size()));
    if (!Buffer_Full_Put(m_pCurBuffer))
        return Conversion_Abort(true);
    m_pCurBuffer = nullptr;

    for (int32_t i = 0; i < split.PartCount; ++i)
    {
        const SHotPart part = split.Part_Get(i);
        if (!CreateStretchImage(packer, part, _StSize{split.Width, part.TargetRows}, i))
        {
            if (m_eAbort != EAbort::None)
                return Conversion_Abort(true);
            KLOG(Error) << "Stretch part " << i << " failed!";
            return Image_Fail("part " + std::to_string(i) + " cannot be scaled", true);
        }
    }
    MemoryPeak_Note(image.PeakBytes());
    m_pDelivery->SourceComplete_Set();
    m_processState = 4;
    KLOG(Info) << "Convert Complete!";
    return true;
}

bool Server_ExternalRip::CreateStretchImage(CHotLinePacker& packer, const SHotPart& part, const _StSize& target,
                                            int32_t partIndex)
{
    KLOG_SCOPE();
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
            m_pCurBuffer->buffer_clear();
            if (!m_pCurBuffer->buffer_capacity(bytesPerLine * HotRip_BufferLines))
                return false;
        }
        if (!m_pCurBuffer->buffer_add(line, bytesPerLine))
            return false;
        ++row;
        if (m_pCurBuffer->m_validLen >= bytesPerLine * HotRip_BufferLines || row == target.cy)
        {
            if (!Buffer_Full_Put(m_pCurBuffer))
                return false;
            m_pCurBuffer = nullptr;
        }
        return true;
    });
    return packed && row == target.cy;
}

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
    if (!CM_Helper::post_message(EBrannochId::HotFolderFile_Received, text.data(),
                                 int(text.size() * sizeof(char16_t))))
        KLOG(Error) << "failure: message 41 for " << HotRip_Native(written) << " was not taken";
    std::string reason;
    if (_IsFileExist(m_strFile) && !Image_Move(m_strBakFolder, reason))
    {
        KLOG(Error) << "failure: " << HotRip_Native(m_strFile)
                    << " is converted but cannot be moved to Bak; passed over until it changes: " << reason;
        Image_PassOver();
    }
    m_processState = 2;
    return true;
}

bool Server_ExternalRip::GetPelsPerMeter(const std::wstring& file, _StSize& ppm)
{
    SHotDensity density;
    const bool read = CHotImage::PelsPerMeter_Get(file, density);
    ppm.cx = density.cx;
    ppm.cy = density.cy;
    return read;
}

bool Server_ExternalRip::_IsFileExist(const std::wstring& file)
{
    struct stat status = {};
    return ::lstat(HotRip_Native(file).c_str(), &status) == 0;
}

bool Server_ExternalRip::Image_Exclusive(const std::wstring& path, SStamp& stamp, std::string& reason) const
{
    const std::string native = HotRip_Native(path);
    // Never through a link, and without blocking on a pipe under the name.
    const int fd = ::open(native.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
    {
        reason = native + ": " + HotRip_Errno(errno);
        return false;
    }
    struct stat status = {};
    bool taken = false;
    if (::fstat(fd, &status) != 0)
        reason = native + ": " + HotRip_Errno(errno);
    else if (!S_ISREG(status.st_mode))
        reason = native + " is not a regular file";
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        reason = native + " is held by another program: " + HotRip_Errno(errno);
    else
    {
        // A program that copies without a lock still changes the file: its age shows it.
        const int64_t now_ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const int64_t mtime_ns = HotRip_Mtime_ns(status);
        if (now_ns - mtime_ns < HotRip_Settled_s * HotRip_NsPerSecond)
            reason = native + " was changed less than " + std::to_string(HotRip_Settled_s) + " s ago";
        else
        {
            stamp = SStamp{int64_t(status.st_size), mtime_ns};
            taken = true;
        }
    }
    ::close(fd); // and the lock with it
    return taken;
}

bool Server_ExternalRip::Subfolder_Ready(const std::wstring& folder, std::string& reason)
{
    const std::string native = HotRip_Native(folder);
    if (::mkdir(native.c_str(), 0777) != 0 && errno != EEXIST)
    {
        reason = "the folder " + native + " cannot be made: " + HotRip_Errno(errno);
        return false;
    }
    struct stat status = {};
    if (::lstat(native.c_str(), &status) != 0)
    {
        reason = "the folder " + native + ": " + HotRip_Errno(errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode))
    {
        reason = std::string("the folder ") + native + " is no folder of its own: " +
                 (S_ISLNK(status.st_mode) ? "a symbolic link" : "a file") + " is in its place";
        return false;
    }
    return true;
}

bool Server_ExternalRip::Image_Move(const std::wstring& folder, std::string& reason)
{
    if (!Subfolder_Ready(folder, reason))
        return false;
    const std::string native = HotRip_Native(folder);
    // The rename goes through the folder as it was checked, never through a link put there since.
    const int dir = ::open(native.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
    {
        reason = "the folder " + native + ": " + HotRip_Errno(errno);
        return false;
    }
    const fs::path source = FileHelper::fs_path(m_strFile);
    // Replaces an older file of the name there.
    const int rc = ::renameat(AT_FDCWD, source.c_str(), dir, source.filename().c_str());
    const int error = errno;
    ::close(dir);
    if (rc != 0)
    {
        reason = "move " + source.native() + " into " + native + ": " + HotRip_Errno(error);
        return false;
    }
    return true;
}

void Server_ExternalRip::Image_PassOver()
{
    m_passedOver[m_strFile] = m_stamp;
}

bool Server_ExternalRip::Image_Fail(const std::string& reason, bool fileStarted)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: " << HotRip_Native(m_strFile) << " cannot be converted: " << reason;
    Buffer_Return();
    std::string why;
    if (!_IsFileExist(m_strFile))
        KLOG(Info) << "the image " << HotRip_Native(m_strFile) << " has gone";
    else if (Image_Move(m_strFailedFolder, why))
        KLOG(Info) << "the image " << HotRip_Native(m_strFile) << " is moved to " << HotRip_Native(m_strFailedFolder);
    else
    {
        KLOG(Error) << "failure: " << HotRip_Native(m_strFile)
                    << " cannot be moved to Failed; passed over until it changes: " << why;
        Image_PassOver();
    }
    // A print file begun is dropped by its writer thread, which is made anew.
    m_processState = fileStarted ? 1 : 2;
    return true;
}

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
    return !m_pDelivery || !m_pDelivery->IsRunning();
}

void Server_ExternalRip::MemoryPeak_Note(int64_t decoderBytes)
{
    int64_t bytes = decoderBytes;
    for (const ExpandBuffer* buffer : m_buffers)
        bytes += buffer->buffer_capacity_get();
    m_nMemoryPeak = std::max(m_nMemoryPeak.load(), bytes);
}
