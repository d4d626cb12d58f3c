/*
 * Writes print files on a thread of its own. Filled buffers come out of the shared pool, go into a
 * temporary file in an open folder and return to the pool as empty ones; once the source is
 * complete the temporary file is moved to its final name. Create starts the thread, then
 * StartSingal_Set hands over one path and folder per file, and the first buffer after that must be
 * the header. The thread advances through m_processState, and m_handOver guards what the two sides
 * exchange. A step that fails ends the thread, and Finally then gives back the buffer and deletes
 * the unfinished file.
 */
#include "Server_ExternalRipDelivery.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>

#include "CCustomBoostLog.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"

namespace
{
constexpr int HotDelivery_Header_Bytes = 48;
constexpr int HotDelivery_Planes = 4;
// Pieces of one gathered write: the system's limit, a whole number of lines of four pieces.
constexpr int HotDelivery_Pieces_Max = IOV_MAX / HotDelivery_Planes * HotDelivery_Planes;
// With an IOV_MAX of 1024 the limit is 1024 pieces, or 256 lines, so a buffer of 100 lines needs
// one gathered write of 400 pieces. A limit of 0 would leave the loop in Data_Write without
// progress.
static_assert(HotDelivery_Pieces_Max >= HotDelivery_Planes, "a line goes out in one gathered write");
constexpr uint32_t HotDelivery_Idle_ms = 10;
// Bounds one wait on the pool, so the thread gets back to its flags and state between tries even
// when no buffer moves.
constexpr uint32_t HotDelivery_Pool_ms = 100;
} // namespace

Server_ExternalRipDelivery::Server_ExternalRipDelivery() = default;

Server_ExternalRipDelivery::~Server_ExternalRipDelivery()
{
    // The thread reads every member; it ends before any of them goes.
    StopAndWaitExit(CTiberonClock::Infinite);
    // m_nFolder is the folder the thread works in; m_nFolderGiven is one handed over that the
    // thread has not picked up yet. Both are owned here and either may still be open.
    for (int* fd : {&m_nFolder, &m_nFolderGiven})
        if (*fd >= 0)
            ::close(*fd);
}

// The pool is kept as a plain pointer and is not deleted here, so it has to outlive the thread.
// Both members are set before Start because the new thread reads them.
bool Server_ExternalRipDelivery::Create(CRyxPtrQueueBuffer<ExpandBuffer>* input, bool writeFile, int)
{
    KLOG_SCOPE();
    m_pInput = input;
    m_bWriteFile = writeFile;
    if (!Start("Server_ExternalRipDelivery"))
    {
        KLOG(Error) << "failure: the print-file writer thread cannot start";
        return false;
    }
    return true;
}

std::wstring Server_ExternalRipDelivery::FilePath_Written_Get() const
{
    std::lock_guard<std::mutex> lock(m_handOver);
    return m_strFilePathWritten;
}

void Server_ExternalRipDelivery::WriteHook_Set(WriteHook hook)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_writeHook = std::move(hook);
}

void Server_ExternalRipDelivery::FolderCheck_Set(FolderCheck check)
{
    std::lock_guard<std::mutex> lock(m_hookMutex);
    m_folderCheck = std::move(check);
}

// Without a check set, the folder passes. The function is copied out first so that it runs without
// m_hookMutex held; on a refusal its reason is prefixed with the step it stopped.
bool Server_ExternalRipDelivery::Folder_Check(const char* step, std::string& reason)
{
    FolderCheck check;
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        check = m_folderCheck;
    }
    if (!check || check(step, m_nFolder, reason))
        return true;
    reason = std::string("before ") + step + ": " + reason;
    return false;
}

std::string Server_ExternalRipDelivery::Temp_Shown() const
{
    return FileHelper::native_path_get(m_strFolder) + "/" + m_strTempName;
}

// Withdraws any earlier start, has the thread give up a file in progress, waits for it to become
// idle and then hands over the new file. With start false it resets the flags and returns without
// waiting. False means that nothing was handed over.
bool Server_ExternalRipDelivery::StartSingal_Set(const std::wstring& path, bool start, int folderFd)
{
    KLOG_SCOPE();
    {
        std::lock_guard<std::mutex> lock(m_handOver);
        m_bStartSignal = false;
        // A file still being written is given up; the thread deletes it and becomes idle.
        m_bAbandon = true;
    }
    const int64_t begin_ms = CTiberonClock::Now_ms();
    if (!start)
    {
        std::lock_guard<std::mutex> lock(m_handOver);
        m_bDone = false;
        m_bStartSignal = false;
        m_bSourceComplete = false;
        m_bAbandon = false;
        m_bHeaderExpected = true;
        m_nBytesPerLine = 0;
        return true;
    }
    if (!joinable())
    {
        KLOG(Error) << "failure: the print-file writer thread was never started";
        return false;
    }
    if (!m_bWriteFile)
    {
        KLOG(Error) << "failure: no print file is started while file writing is off";
        return false;
    }
    if (path.empty())
    {
        KLOG(Error) << "failure: no print file path";
        return false;
    }
    // The converter's open folder is taken here (a duplicate); without one the thread opens the
    // path's folder for the file. Either way it makes, moves and removes relative to that folder.
    int folder = -1;
    // The duplicate has its own lifetime: the caller may close its descriptor at any time while
    // the thread still works in the folder.
    if (folderFd >= 0 && (folder = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0)) < 0)
    {
        KLOG(Error) << "failure: the folder of the print file " << FileHelper::native_path_get(path)
                    << " cannot be taken: " << std::strerror(errno);
        return false;
    }
    // Closes the duplicate on the early returns below. Once m_nFolderGiven has taken it over, fd
    // is set to -1 and this does nothing.
    struct SFolderHeld
    {
        int fd;
        ~SFolderHeld()
        {
            if (fd >= 0)
                ::close(fd);
        }
    } held{folder};
    while (m_processState != 2 && IsRunning() && CTiberonClock::Now_ms() - begin_ms < HotDelivery_StartWait_ms)
        CTiberonClock::Sleep_ms(HotDelivery_Idle_ms);
    if (!IsRunning())
    {
        KLOG(Error) << "failure: the print-file writer thread has ended";
        return false;
    }

    std::lock_guard<std::mutex> lock(m_handOver);
    // The wait above polled without the lock and may also have run out of time, so the state is
    // looked at again here. Wait_Signal changes from 2 to 3 under the same lock, so an idle state
    // seen now stays idle until this function returns.
    if (m_processState != 2)
    {
        KLOG(Error) << "Rip delivery m_processState=" << m_processState.load();
        return false;
    }
    m_strFilePath = path;
    m_bDone = false;
    m_bHeaderExpected = true;
    m_nBytesPerLine = 0;
    // Lines left over from an abandoned file go back.
    while (m_pInput && m_pInput->full_element_count() > 0)
    {
        ExpandBuffer* buffer = nullptr;
        if (!m_pInput->full_pop(buffer, HotDelivery_Pool_ms))
            continue;
        if (!m_pInput->empty_push(buffer, HotDelivery_Pool_ms))
        {
            m_pInput->full_push(buffer, 0); // kept listed rather than lost
            KLOG(Error) << "failure: a left-over buffer cannot be given back to the pool";
            return false;
        }
    }
    // (The thread closes or deletes its file before it becomes idle: nothing is open here.)
    if (m_nFolderGiven >= 0)
        ::close(m_nFolderGiven);
    m_nFolderGiven = held.fd;
    m_bFolderByPath = held.fd < 0;
    held.fd = -1;
    m_bSourceComplete = false;
    m_bAbandon = false;
    // Tells one start from the next. If the thread is making the file for start 5 when start 6
    // arrives, Wait_Signal finds the count changed, removes its file and begins again with the new
    // path.
    ++m_nStartCount;
    m_bStartSignal = true;
    return true;
}

bool Server_ExternalRipDelivery::Prepare()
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

// One step per call: 1 becomes idle, 2 waits for a start and makes the file, 3 takes a buffer, 4
// writes it, 5 gives it back and returns to 3, and 6 reports the file done and returns to 2.
bool Server_ExternalRipDelivery::OneLoop()
{
    switch (m_processState.load())
    {
    case 1:
        m_processState = 2;
        return true;
    case 2:
        return Wait_Signal() ? true : Loop_Fail();
    case 3:
        return Buffer_Take() ? true : Loop_Fail();
    case 4:
        return Data_Write() ? true : Loop_Fail();
    case 5:
        // When the pool does not take the buffer in time, buffer and state both stay as they are
        // and the next call tries again.
        if (m_pInput->empty_push(m_pCurBuffer, HotDelivery_Pool_ms))
        {
            m_pCurBuffer = nullptr;
            m_processState = 3;
        }
        return true;
    case 6:
        // Must be set before the state goes back to 2. The other way round, a new start could
        // clear m_bDone between the two lines and this would then mark the new file as done before
        // it was written.
        m_bDone = true;
        m_processState = 2;
        return true;
    default:
        return Loop_Fail();
    }
}

// Ends the thread by asking for a stop, while the step itself still reports true. The state is
// logged unless a stop was already under way, since a step cut short by a stop is no error.
bool Server_ExternalRipDelivery::Loop_Fail()
{
    if (!IsStop())
        KLOG(Error) << "m_processState = " << m_processState.load();
    Stop();
    return true;
}

bool Server_ExternalRipDelivery::Wait_Signal()
{
    KLOG_SCOPE();
    if (!m_bStartSignal)
    {
        m_nOpenFailSince_ms = -1;
        WaitStop(HotDelivery_Idle_ms);
        return true;
    }
    std::wstring path;
    uint64_t startCount = 0;
    {
        std::lock_guard<std::mutex> lock(m_handOver);
        path = m_strFilePath;
        startCount = m_nStartCount;
        // A folder handed over replaces the one from the previous file. On a retry of the same
        // start nothing new is waiting, so the folder already taken is kept; a folder found by
        // path is closed here and opened afresh below.
        if (m_nFolderGiven >= 0 || m_bFolderByPath)
        {
            if (m_nFolder >= 0)
                ::close(m_nFolder);
            m_nFolder = m_nFolderGiven;
            m_nFolderGiven = -1;
        }
    }
    if (m_nFolder < 0 && m_bFolderByPath)
    {
        const auto parent = FileHelper::fs_path(path).parent_path();
        m_nFolder = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    int fd = -1;
    std::string tempName;
    if (m_bWriteFile)
    {
        const auto native = FileHelper::fs_path(path);
        m_strFolder = FileHelper::wide_path_get(native.parent_path());
        // For "Prns/job.prn" the stem is "job" and the extension ".prn". They are kept apart
        // because the temporary file is made from the stem alone and the extension is added when
        // the file is moved into place.
        m_strStem = native.stem().native();
        m_strExtension = native.extension().native();
        std::string reason;
        if (m_strStem.empty())
            reason = "no file name in " + native.native();
        else if (m_nFolder < 0)
            reason = "no open folder for " + native.native();
        else if (Folder_Check("the print file is made", reason) &&
                 FileHelper::temp_file_create_at(m_nFolder, m_strStem, fd, tempName, reason))
            reason.clear();
        if (fd < 0)
        {
            KLOG(Error) << "err = " << reason;
            const int64_t now_ms = CTiberonClock::Now_ms();
            // The time allowed for failures runs from the first failed try of this start; a newer
            // start gets the full time again.
            if (m_nOpenFailSince_ms < 0 || m_nOpenFailStart != startCount)
            {
                m_nOpenFailSince_ms = now_ms;
                m_nOpenFailStart = startCount;
            }
            if (now_ms - m_nOpenFailSince_ms >= HotDelivery_OpenTry_ms)
            {
                KLOG(Error) << "failure: the print file " << native.native() << " cannot be made for "
                            << HotDelivery_OpenTry_ms << " ms: " << reason;
                return false;
            }
            WaitStop(HotDelivery_OpenRetry_ms);
            return true;
        }
    }
    m_nOpenFailSince_ms = -1;
    {
        std::lock_guard<std::mutex> lock(m_handOver);
        // The file is accepted if the start it was made for still stands. Test and change of state
        // share one lock, so StartSingal_Set cannot slip a new start in between them.
        if (m_bStartSignal && startCount == m_nStartCount)
        {
            m_nFile = fd;
            m_strTempName = tempName;
            m_bStartSignal = false;
            m_processState = 3;
            return true;
        }
    }
    // The start was taken back while the file was being made.
    if (fd >= 0)
    {
        ::close(fd);
        std::string reason;
        if (!FileHelper::temp_file_remove_at(m_nFolder, tempName, reason))
            KLOG(Error) << "failure: " << reason;
    }
    return true;
}

bool Server_ExternalRipDelivery::Buffer_Take()
{
    // Looked at before each buffer is taken, so an abandoned file gets at most the buffer already
    // in hand.
    if (m_bAbandon)
    {
        File_Discard("abandoned");
        m_processState = 2;
        return true;
    }
    ExpandBuffer* buffer = nullptr;
    if (m_pInput && m_pInput->full_pop(buffer, HotDelivery_Pool_ms))
    {
        m_pCurBuffer = buffer;
        m_processState = 4;
        return true;
    }
    // While the queue yields buffers this flag is not consulted. Unset, an empty queue just means
    // that the converter is slower, and the state stays 3 for another try.
    if (!m_bSourceComplete)
        return true;
    if (m_bAbandon)
    {
        File_Discard("abandoned");
        m_processState = 2;
        return true;
    }
    if (!File_Finish())
        return false;
    m_processState = 6;
    return true;
}

// Writes all pieces or returns false with the cause in errno. It changes the array passed in. The
// hook runs with m_hookMutex held, so it must not set a hook or a folder check itself.
bool Server_ExternalRipDelivery::Pieces_Write(struct iovec* pieces, int count)
{
    {
        std::lock_guard<std::mutex> lock(m_hookMutex);
        if (m_writeHook && !m_writeHook())
        {
            errno = EIO;
            return false;
        }
    }
    while (count > 0)
    {
        const ssize_t written = ::writev(m_nFile, pieces, std::min(count, IOV_MAX));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // Past what went out; a piece written in part goes on from where it stopped.
        size_t left = size_t(written);
        // With four pieces of 100 bytes and 250 written, two pieces are skipped and the third goes
        // on at byte 50 with 50 bytes left.
        while (count > 0 && left >= pieces->iov_len)
        {
            left -= pieces->iov_len;
            ++pieces;
            --count;
        }
        if (count > 0 && left > 0)
        {
            pieces->iov_base = static_cast<uint8_t*>(pieces->iov_base) + left;
            pieces->iov_len -= left;
        }
    }
    return true;
}

bool Server_ExternalRipDelivery::Data_Write()
{
    KLOG_SCOPE();
    ExpandBuffer* buffer = m_pCurBuffer;
    if (m_bHeaderExpected)
    {
        if (buffer->m_validLen != HotDelivery_Header_Bytes)
        {
            KLOG(Error) << "failure: the first buffer of a print file holds " << buffer->m_validLen
                        << " bytes, not the " << HotDelivery_Header_Bytes << " of its header";
            return false;
        }
        int32_t bytesPerLine = 0;
        // The line length is a 32-bit number at byte 12 of the header, in the machine's own byte
        // order. It is copied out since the buffer need not be aligned for it, and it governs the
        // buffers that follow.
        std::memcpy(&bytesPerLine, buffer->m_buffer + 12, sizeof bytesPerLine);
        m_nBytesPerLine = bytesPerLine;
        if (m_bWriteFile)
        {
            struct iovec piece = {buffer->m_buffer, size_t(HotDelivery_Header_Bytes)};
            if (!Pieces_Write(&piece, 1))
            {
                KLOG(Error) << "failure: writing the header: " << std::strerror(errno);
                return false;
            }
        }
    }
    else
    {
        const int32_t bytesPerLine = m_nBytesPerLine;
        // Also keeps the remainder and the division below from dividing by zero.
        if (bytesPerLine <= 0)
        {
            KLOG(Error) << "failure: the header gave " << bytesPerLine << " bytes per line";
            return false;
        }
        if (buffer->m_validLen % bytesPerLine != 0)
        {
            KLOG(Error) << "failure: a buffer of " << buffer->m_validLen << " bytes is no whole number of lines of "
                        << bytesPerLine << " bytes";
            return false;
        }
        if (m_bWriteFile)
        {
            // Each line four times, in line order: as many lines a gathered write as the system takes.
            struct iovec pieces[HotDelivery_Pieces_Max];
            // A buffer of 5000 bytes at 50 bytes per line holds 100 lines and adds 20000 bytes to
            // the file. The four planes point at the same memory, so nothing is copied.
            const int64_t lines = buffer->m_validLen / bytesPerLine;
            for (int64_t line = 0; line < lines;)
            {
                int count = 0;
                for (; line < lines && count < HotDelivery_Pieces_Max; ++line)
                    for (int plane = 0; plane < HotDelivery_Planes; ++plane)
                        pieces[count++] = {buffer->m_buffer + line * bytesPerLine, size_t(bytesPerLine)};
                if (!Pieces_Write(pieces, count))
                {
                    KLOG(Error) << "failure: writing lines: " << std::strerror(errno);
                    return false;
                }
            }
        }
    }
    m_bHeaderExpected = false;
    m_processState = 5;
    return true;
}

bool Server_ExternalRipDelivery::File_Finish()
{
    KLOG_SCOPE();
    if (!m_bWriteFile || m_nFile < 0)
        return true;
    const int fd = m_nFile;
    // Cleared before the close, so that File_Discard, which Finally calls later, does not close
    // the same descriptor a second time.
    m_nFile = -1;
    std::string reason;
    // Removing the file may overwrite the shared reason text; the callers pass a newly built
    // string, so the original cause is logged intact.
    const auto fail = [&](const std::string& why) {
        KLOG(Error) << "failure: " << why;
        if (!FileHelper::temp_file_remove_at(m_nFolder, m_strTempName, reason))
            KLOG(Error) << "failure: " << Temp_Shown() << ": " << reason;
        m_strTempName.clear();
        return false;
    };
    // Some file systems report a failed write no earlier than at the close, so the file is not
    // moved into place until this has succeeded.
    if (::close(fd) != 0)
        return fail("closing " + Temp_Shown() + ": " + std::strerror(errno));
    std::string finalName;
    if (!Folder_Check("the print file is moved into place", reason) ||
        !FileHelper::temp_file_move_free_name_at(m_nFolder, m_strTempName, m_nFolder, m_strStem, m_strExtension,
                                                 finalName, reason))
        return fail(Temp_Shown() + ": " + reason);
    m_strTempName.clear();
    // Built from the name the move returned, which can differ from the one asked for when that was
    // taken. FilePath_Written_Get gives this path.
    const std::wstring written =
        FileHelper::wide_path_get(FileHelper::fs_path(m_strFolder) / finalName);
    std::lock_guard<std::mutex> lock(m_handOver);
    m_strFilePathWritten = written;
    return true;
}

// Does nothing when no file is open, so it can be called whatever state the thread was in.
void Server_ExternalRipDelivery::File_Discard(const char* why)
{
    if (m_nFile < 0)
        return;
    KLOG_SCOPE();
    ::close(m_nFile);
    m_nFile = -1;
    std::string reason;
    if (!FileHelper::temp_file_remove_at(m_nFolder, m_strTempName, reason))
        KLOG(Error) << "failure: " << Temp_Shown() << ": " << reason;
    else
        KLOG(Info) << "print file " << Temp_Shown() << " deleted: " << why;
    m_strTempName.clear();
}

void Server_ExternalRipDelivery::Finally()
{
    KLOG_SCOPE();
    // Still set when a write failed or the thread stopped between taking a buffer and giving it
    // back; without this the pool would be one buffer short.
    if (m_pCurBuffer)
    {
        if (m_pInput->empty_push(m_pCurBuffer, HotDelivery_Pool_ms))
            m_pCurBuffer = nullptr;
        else
            KLOG(Error) << "failure: the buffer being written cannot be given back to the pool";
    }
    File_Discard("the writer thread ended");
    CustomThreadBase::Finally();
}
