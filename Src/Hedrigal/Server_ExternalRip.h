#pragma once
// The hot-folder converter thread: scans its folder for BMP and JPEG images, decodes each into its key
// plane, splits, scales and packs it into the lines of a two-level ".prn" print file of the 0x5555
// format (2 bits, 4 identical planes), has the writer thread Server_ExternalRipDelivery write the file
// into "Prns", announces it with bus message 41 and moves the image to "Bak".
//
// The folder is outside input. It is opened once, and everything in it is reached relative to that
// open folder, never by path: "Bak", "Prns" and "Failed" are used only as real folders directly in it
// (made when missing, opened without following a link); a link or a file in their place fails the
// step that needs it, and the writer checks before it makes and before it moves the print file that
// "Prns" is still the folder it opened, so nothing is written, moved or deleted outside the folder.
// Links in the folder are passed over. An image is opened once, without following a link, and that
// open file is what its densities and its pixels are read from. Names are handled by their bytes: a
// name that is not UTF-8 names its print file with each such byte as "%XX" (so that message 41 stays
// valid text) and is shown in the log with "\xXX". An image that cannot be converted goes to
// "Failed", among them one whose print file would be wider than the machine prints or would not leave
// HotSplit_FreeReserve_Bytes free on the print file's file system (refused before anything is
// written); one that cannot be moved to "Failed" or "Bak" is passed over until its size or
// modification time changes, so no image blocks the ones after it or is converted again and again.
// Every wait ends on a stop and when the writer thread has ended.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CHotSplit.h"
#include "CustomThreadBase.h"
#include "Server_ExternalRipDelivery.h"

class CHotLinePacker;
class ExpandBuffer;
struct SHotPart;
template <class T>
class CRyxPtrQueueBuffer;

// A file changed less than this many seconds ago (by the system clock) may still be being copied by a
// program that takes no lock: it is passed over until it is older.
constexpr int64_t HotRip_Settled_s = 2;
// Files smaller than this are no image the converter takes.
constexpr int64_t HotRip_FileSize_Min = 1038;
constexpr int HotRip_Buffers = 10;
constexpr int HotRip_BufferLines = 100;

class Server_ExternalRip : public CustomThreadBase
{
public:
    // Pixels per metre (GetPelsPerMeter) or pixels (CreateStretchImage), horizontal and vertical.
    struct _StSize
    {
        int32_t cx = 0;
        int32_t cy = 0;
    };

    Server_ExternalRip();
    // Ends the thread first.
    ~Server_ExternalRip() override;

    // Sets the converter up for the folder and starts the thread "Server_ExternalRip". True at once
    // when it was set up before. False, with "failure", when the resolution text is not two numbers of
    // at least 1 split at "x", the folder is empty, not a folder, or is the print hot folder or lies in
    // it, or the thread cannot start. The job type has no effect.
    bool Create(const std::wstring& hotFolder, const std::wstring& prnDpi, bool jobType);

    // ---- test hooks ----
    int32_t ProcessState_Get() const { return m_processState.load(); }
    // Called by every writer thread before each of its writes (Server_ExternalRipDelivery::WriteHook).
    void WriteHook_Set(Server_ExternalRipDelivery::WriteHook hook);
    // Writer threads made so far.
    int32_t Delivery_Made_Get() const { return m_nDeliveryMade.load(); }
    // The thread has left its loop and runs Finally.
    bool Finally_Entered_Get() const { return m_bFinallyEntered.load(); }
    // Buffers in the pool's full and empty lists (0 before Create).
    int Output_FullCount_Get() const;
    int Output_EmptyCount_Get() const;
    // The most bytes one conversion held: the decoder's peak (the key plane) plus the pool's buffers.
    int64_t MemoryPeak_Get() const { return m_nMemoryPeak.load(); }
    // Called on the converter's thread with the image's name once it is open, before anything is read.
    void ImageHook_Set(std::function<void(const std::string& name)> hook);
    // Called on the writer's thread before it checks "Prns" ahead of making and of moving the print file.
    void FolderHook_Set(std::function<void(const char* step)> hook);
    // The free space the workstation keeps on the print file's file system (HotSplit_FreeReserve_Bytes).
    void FreeReserve_Set(int64_t bytes) { m_nFreeReserve = bytes; }

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    // Why a wait of the conversion ended without its buffer.
    enum class EAbort
    {
        None,
        Stop,        // a stop was asked: the image stays, the print file is dropped
        WriterEnded, // the writer thread ended: the image fails
    };
    // An image's size and modification time, which tell whether it changed.
    struct SStamp
    {
        int64_t size = 0;
        int64_t mtime_ns = 0;
        bool operator==(const SStamp&) const = default;
    };

    // The loop steps: 1 make the writer thread, 2 scan, 3 convert, 4 announce and move.
    bool Initialize();
    bool Input_Get();
    bool Rip_Process();
    bool List_Add();
    bool GetPelsPerMeter(const std::wstring& file, _StSize& ppm);
    // Scales part partIndex of the key plane onto target.cx × target.cy pixels and queues its packed
    // lines (buffers of at most 100 lines, none spanning two parts). False when a wait ended (m_eAbort
    // says why) or the part cannot be scaled.
    bool CreateStretchImage(CHotLinePacker& packer, const SHotPart& part, const _StSize& target, int32_t partIndex);
    // The open image is still under its name in the folder (nothing else was put there since).
    bool _IsFileExist();

    // The names (bytes) of the regular files directly in the folder, sorted; false when it cannot be listed.
    bool Folder_List(std::vector<std::string>& names) const;
    // Opens the image of the name: a regular file (not a link) that opens for reading and writing,
    // takes an exclusive lock at once and was last changed at least HotRip_Settled_s ago. fd is the open
    // file (locked), stamp its size and time; -1 with the reason otherwise.
    bool Image_Exclusive(const std::string& name, int& fd, SStamp& stamp, std::string& reason) const;
    void Image_Close();
    // The open real folder (made when missing) of the name directly in the hot folder; -1 with the reason.
    int Subfolder_Open(const char* name, std::string& reason) const;
    // The open folder folderFd is still the folder of the name in the hot folder.
    bool Subfolder_Same(const char* name, int folderFd, std::string& reason) const;
    // Moves the image into the subfolder under its own name, replacing a file there; false with the reason.
    bool Image_Move(const char* folder, std::string& reason);
    // Remembers m_strFile as passed over until it changes.
    void Image_PassOver();
    // The image cannot be converted: "failure", the image to "Failed", the pool buffer back; a print
    // file already started is dropped with its writer thread. Returns true (the loop goes on).
    bool Image_Fail(const std::string& reason, bool fileStarted);
    // The conversion's wait ended (m_eAbort): on a stop the image stays, otherwise it fails.
    bool Conversion_Abort(bool fileStarted);
    bool Buffer_Empty_Take(ExpandBuffer*& buffer);
    bool Buffer_Full_Put(ExpandBuffer* buffer);
    void Buffer_Return();
    bool Delivery_Ended() const;
    void MemoryPeak_Note(int64_t decoderBytes);

    // The members of the data model, in its order.
    std::atomic<int32_t> m_processState{0};
    int m_nXDpi = 0;
    int m_nYDpi = 0;
    ExpandBuffer* m_pCurBuffer = nullptr;
    std::wstring m_strBakFolder;
    std::wstring m_strPrnFolder;
    std::wstring m_strFile;
    std::wstring m_strBakFile;
    std::wstring m_strPrnFile;
    std::wstring m_strHotFolder;
    bool m_bFileJobType = true;
    std::unique_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> m_pOutput;
    std::unique_ptr<Server_ExternalRipDelivery> m_pDelivery;

    std::wstring m_strFailedFolder;
    // The hot folder, opened once; the image being converted, open, and its name's bytes.
    int m_nHotDir = -1;
    int m_nImage = -1;
    std::string m_strName;
    std::string m_strShown;
    std::atomic<int64_t> m_nFreeReserve{HotSplit_FreeReserve_Bytes};
    // The pool's buffers (the pool owns them), for their capacities.
    std::vector<ExpandBuffer*> m_buffers;
    EAbort m_eAbort = EAbort::None;
    // The image being converted, as it was when taken.
    SStamp m_stamp;
    // Images passed over, by name, with the stamp they had then.
    std::map<std::string, SStamp> m_passedOver;
    // The last reason "Prns" was unusable, so that a lasting fault is logged once.
    std::string m_strPrnFault;
    std::mutex m_hookMutex;
    Server_ExternalRipDelivery::WriteHook m_writeHook;
    std::function<void(const std::string&)> m_imageHook;
    std::function<void(const char*)> m_folderHook;
    std::atomic<bool> m_bHookSet{false};
    std::atomic<int32_t> m_nDeliveryMade{0};
    std::atomic<bool> m_bFinallyEntered{false};
    std::atomic<int64_t> m_nMemoryPeak{0};
};
