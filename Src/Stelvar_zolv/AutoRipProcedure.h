#pragma once
// Turns the images of a folder into print files, one after the other, on a thread of its own
// ("AutoRipProcedure"): it lists the files below the image folder, takes one that has settled (the
// same size and modification time at two listings at least Settle_ms apart), asks the RIP service for
// its properties, has it RIPped into the print folder as "<image file name>.prn" (with "_1", "_2" ...
// before ".prn" when that name is taken) and follows the job to its end. A finished job's image is
// deleted; one whose job failed, or whose job could not be followed to its end, is moved into the
// subfolder "Failed" of the image folder (under a free name), which the listing skips. An image that
// cannot be deleted is logged once and left alone while it stays unchanged. An image whose attempt
// failed before a job ran stays where it is and is tried again when the listing holds no untried
// image, after a pause.
//
// An image folder that is the root, the start folder or a folder above it, the settings folder or a
// folder around or inside it, or that is or holds the print folder is refused at the first step.
//
// States: 1 check the folders, 2 list, 3 name the print file, 4 RIP, 5 the attempt failed, 6 the job
// ran, 7 the image's end. A stop also stops the job monitor or the command the thread waits for.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "CustomThreadBase.h"
#include "RipMonitor.h"
#include "StelvarStopLink.h"

class AutoRipProcedure : public CustomThreadBase
{
public:
    static constexpr uint32_t ScanPause_ms = 1000;
    static constexpr uint32_t Settle_ms = 1000;
    static constexpr const wchar_t* FailedFolder_Name = L"Failed";

    struct SInParam
    {
        std::wstring imageFolder; // searched with its subfolders
        std::wstring prnFolder;   // receives the print files
    };

    AutoRipProcedure();
    AutoRipProcedure(const AutoRipProcedure&) = delete;
    AutoRipProcedure& operator=(const AutoRipProcedure&) = delete;
    // Stops and joins the thread first.
    ~AutoRipProcedure() override;

    // Copies the folders and starts the thread (the folders are checked there).
    bool Create(const SInParam& param);
    // detach false: runs the procedure to its end while the caller waits. detach true: the library
    // holds it until it has ended; at the end of the process it is stopped and joined.
    static bool Run(const SInParam& param, bool detach);
    // The first argument has no effect.
    static bool Run(bool unused, const std::wstring& imageFolder, const std::wstring& prnFolder, bool detach);
    static bool Usage();

    void Stop() override;

    // Test hooks: deleting an image fails (true) or works again; a call made before every listing of
    // the image folder (empty: none).
    static void RemoveRefused_Set(bool refused);
    static void ScanHook_Set(std::function<void()> hook);

protected:
    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    // A listed file as the last listings saw it.
    struct SFileState
    {
        uintmax_t size = 0;
        int64_t modified = 0;    // modification time, file-clock ticks
        int64_t since_ms = 0;    // clock time since which size and modification time are unchanged
        bool operator==(const SFileState& other) const { return size == other.size && modified == other.modified; }
    };

    bool Initialize();
    bool In_Image_Path_get();
    bool Out_Prn_Path_get();
    bool Process();
    bool Process_OneImage_Failure();
    bool Process_OneImage_Success();
    bool Process_OneImage_Complete();
    // The reason the image folder must not be taken from; empty when it may.
    std::string ImageFolder_Refusal() const;
    // Moves the image into the "Failed" subfolder; false with the reason logged.
    bool Image_MoveAside();
    // Keeps the image out of the listings while it stays as it is now.
    void Image_LeaveAlone();

    int m_process_state = 0;
    SInParam m_param;
    std::wstring m_in_image_path;
    std::wstring m_out_prn_path;
    RipMonitor::EJobEnd m_jobEnd = RipMonitor::EJobEnd::None;
    std::map<std::wstring, SFileState> m_seen;
    std::set<std::wstring> m_tried;                 // attempts that failed before a job ran, this pass
    std::map<std::wstring, SFileState> m_leftAlone; // images that could not be deleted or moved
    std::set<std::string> m_namesPassedOver;        // images whose names do not convert, and folders not read, named once
    CStelvarStopLink m_link;
};
