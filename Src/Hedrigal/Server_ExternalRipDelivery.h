#pragma once
// The hot-folder converter's second thread: writes the ".prn" print file of each image from the byte
// buffers the converter queues into the pool's full list (first the 48-byte header, then buffers of
// whole packed lines, each line written four times: once for each colour plane), so that decoding and
// writing overlap. One print file at a time, started with StartSingal_Set.
//
// The file is made, moved and removed relative to the print file's folder as it was opened for the
// start (never by path), so that a link put in the folder's place meanwhile leads nowhere; a folder
// check the converter installs is asked before the file is made and before it is moved into place.
// The file is written under a hidden temporary name in the print file's folder and moved into place
// only when it is complete and closed without error, under the first free of name.prn, name_1.prn,
// name_2.prn … (a print file already there, perhaps queued, is never replaced). A failed or abandoned
// file is deleted. Every failure of a file logs "failure" and ends the thread, the done flag unset:
// the converter sees it from Wait_Exit(0). No file-system call of a start or of the thread throws.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "CustomThreadBase.h"

class ExpandBuffer;
template <class T>
class CRyxPtrQueueBuffer;

// Clock time a start waits for the thread to become idle.
constexpr uint32_t HotDelivery_StartWait_ms = 1000;
// Clock time the print file's open is tried again (every 100 ms) before the file fails.
constexpr uint32_t HotDelivery_OpenTry_ms = 1000;
constexpr uint32_t HotDelivery_OpenRetry_ms = 100;

class Server_ExternalRipDelivery : public CustomThreadBase
{
public:
    // Called on the thread before each gathered write; false fails the write as a short write would.
    using WriteHook = std::function<bool()>;
    // Asked on the thread with the open folder before the file is made and before it is moved into
    // place; false (with the reason) fails the file.
    using FolderCheck = std::function<bool(const char* step, int folderFd, std::string& reason)>;

    Server_ExternalRipDelivery();
    // Ends the thread first.
    ~Server_ExternalRipDelivery() override;

    // Keeps the pool (not owned) and the write flag and starts the thread "Server_ExternalRipDelivery";
    // the integer is not used. False, with "failure", when the thread cannot start.
    bool Create(CRyxPtrQueueBuffer<ExpandBuffer>* input, bool writeFile, int unused = 0);
    // start false only resets the hand-over flags. start true prepares the print file of path: a file
    // still being written is abandoned (deleted), the thread must become idle within
    // HotDelivery_StartWait_ms of clock time ("Rip delivery m_processState=" otherwise), buffers left
    // in the full list are given back, and the start signal is raised. folderFd is the open folder the
    // file goes into (a duplicate is kept); -1: the folder of path, opened here. False, with
    // "failure", on a thread that never started or has ended, with writing off, with an empty path or
    // a folder that cannot be opened.
    bool StartSingal_Set(const std::wstring& path, bool start, int folderFd = -1);
    void FolderCheck_Set(FolderCheck check);

    // Set once the current print file is complete, closed and in place; read by the converter.
    bool Done_Get() const { return m_bDone.load(); }
    // The converter has queued the last buffer of the current file.
    void SourceComplete_Set() { m_bSourceComplete = true; }
    // The path the last finished print file took (the start's, or with "_1", "_2" … before the
    // extension when that was taken): the name the converter announces.
    std::wstring FilePath_Written_Get() const;

    // ---- test hooks ----
    int32_t ProcessState_Get() const { return m_processState.load(); }
    void WriteHook_Set(WriteHook hook);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Wait_Signal();
    bool Buffer_Take();
    bool Data_Write();
    // Writes the pieces in as few gathered writes as the system takes; false on a short write.
    bool Pieces_Write(struct iovec* pieces, int count);
    bool File_Finish();
    // Closes and deletes the temporary file, if one is open.
    void File_Discard(const char* why);
    bool Folder_Check(const char* step, std::string& reason);
    // A shown form of the temporary, for the log.
    std::string Temp_Shown() const;
    bool Loop_Fail();

    // The members of the data model, in its order; the print file is a POSIX descriptor.
    std::atomic<int32_t> m_processState{0};
    std::wstring m_strFilePath;
    CRyxPtrQueueBuffer<ExpandBuffer>* m_pInput = nullptr;
    bool m_bWriteFile = false;
    std::atomic<bool> m_bDone{false};
    std::atomic<bool> m_bStartSignal{false};
    std::atomic<bool> m_bHeaderExpected{true};
    std::atomic<bool> m_bSourceComplete{false};
    ExpandBuffer* m_pCurBuffer = nullptr;
    std::atomic<int32_t> m_nBytesPerLine{0}; // also reset by a start
    int m_nFile = -1;

    // A start asked for the file being written to be given up.
    std::atomic<bool> m_bAbandon{false};
    // Guards the path, the start count and the hand-over from the idle state: a start and the thread's
    // take-up of the signal never interleave.
    mutable std::mutex m_handOver;
    uint64_t m_nStartCount = 0;
    std::wstring m_strFilePathWritten;
    // The open folder of the next start (under m_handOver), taken up by the thread with the signal.
    int m_nFolderGiven = -1;
    bool m_bFolderByPath = false; // no folder given: the thread opens the path's folder at each try
    // The thread's own: the open folder, the file being written under its temporary name there, and
    // the name it goes to.
    int m_nFolder = -1;
    std::string m_strTempName;
    std::wstring m_strFolder;
    std::string m_strStem;
    std::string m_strExtension;
    int64_t m_nOpenFailSince_ms = -1;
    uint64_t m_nOpenFailStart = 0;
    std::mutex m_hookMutex;
    WriteHook m_writeHook;
    FolderCheck m_folderCheck;
};
