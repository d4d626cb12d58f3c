#pragma once
// The facade of the RIP service client, static members only. Every command goes through cmd_run:
// its JSON text is carried to the service by one command-exchange worker (ProcessCmd_zolv), and a
// failure is shown to the user as message 6 (the worker's connection text, or the reply's "info").
// A command made on the thread of a procedure that is being stopped (the automatic RIP, a job
// monitor) is cut short and posts nothing.
//
// Process control: cmd_service_start starts the service executable "StvRipServiceApp.exe" as a child
// of this process, found at "AssemblyData/Rip_zolv" below the start folder or else in the folder of
// the RIP settings (SStelvarRipParam::zolv_app_path), and makes the holder of the automatic RIP
// (Stelvar_zolv_Global); cmd_service_quit releases the holder, asks the service to quit and ends only
// the child this process started if it does not.
#include <cstdint>
#include <string>
#include <vector>

#include "RipMonitor.h"
#include "SArgument_query.h"
#include "SArgument_rip.h"
#include "SDriverPropertyTable.h"
#include "SFileProperties.h"
#include "SSpotColorChannelControl.h"
#include "Serialize_cmd.h"
#include "Serialize_cmd_result.h"

class JsonSerialize_Base_nlohmann;
class Stelvar_zolv_Global;

class Stelvar_zolv
{
public:
    // One image to RIP (cmd_rip).
    struct SRipParam
    {
        std::wstring image;
        std::wstring prn;
        int rotation = 0; // degrees
        EMirrorMode_zolv mirror = EMirrorMode_zolv::none;
        // Width and height of the image; used only when it holds exactly these two.
        std::vector<float> size;
        std::vector<float> gammas;
        float brightness = 0;
        float contrast = 0;
        float saturation = 0;
        float removeBlack = 0;
        std::vector<SSpotColorChannelControl> spotColorChannel_list;
        // Follow the new job with a blocking job monitor that reports to the log only.
        bool monitor = false;
    };

    // The wait after a failed quit, and after SIGTERM, before the next step (clock time).
    static constexpr uint32_t ServiceQuit_Wait_ms = 2000;
    static constexpr const wchar_t* ServiceApp_FileName = L"StvRipServiceApp.exe";

    Stelvar_zolv() = default;

    // One command exchange with the given connection attempts (clamped to 1 to 10). True when the
    // service answered with result 0; result holds the reply (also a failed one).
    static bool cmd_run(const JsonSerialize_Base_nlohmann& command, Serialize_cmd_result& result, int connectTimes);

    static bool cmd_query_version(std::wstring& version);
    static bool cmd_query_status(const std::wstring& ripId, Serialize_cmd_result& result);
    static bool cmd_query_fileProperties(const std::wstring& image, SFileProperties& properties);
    static bool cmd_query_driverPropertyTable(ELanguage_zolv language, SDriverPropertyTable& table);
    static bool cmd_query_driverPropertyTable(ELanguage_zolv language, Serialize_cmd_result& result);
    static bool cmd_query_driverList(Serialize_cmd_result& result, int connectTimes);
    static bool cmd_driver_delete(const std::wstring& driverId, Serialize_cmd_result& result);
    static bool cmd_driver_select(const std::wstring& driverId, Serialize_cmd_result& result);
    static bool cmd_driver_install(const std::wstring& driverFilePath, Serialize_cmd_result& result);
    static bool cmd_start(const std::wstring& prn, const std::vector<std::wstring>& images, Serialize_cmd_result& result);
    // An empty driverId or an index below 0 sends nothing and gives false.
    static bool cmd_modifyDriverPropertyTable(const std::wstring& driverId, int index, Serialize_cmd_result& result);
    static bool cmd_modifyDriverPropertyTable(const std::wstring& driverId, int index,
                                              const std::vector<SDynamicProperty>& dynamicProperties);
    static bool cmd_modifyDriverPropertyTable(const std::wstring& driverId, int index);
    static bool cmd_rip(const Serialize_cmd_rip& command, Serialize_cmd_result& result);
    // One image: forgets the print file's preview, sends the rip command and, when param.monitor is
    // set, follows the job to its end. jobEnd, when given, receives how the job ended (None when no
    // job was followed).
    static bool cmd_rip(const SRipParam& param, RipMonitor::EJobEnd* jobEnd = nullptr);
    // The selected driver's ink channels with a capital W, in order, as spot-colour controls.
    static bool cmd_spotColorChannel_list_generate(ELanguage_zolv language, std::vector<SSpotColorChannelControl>& list);

    // The holder of the automatic RIP: made by Initialize or cmd_service_start, released by
    // UnInitialize or cmd_service_quit. Always true.
    static bool Initialize();
    static bool UnInitialize();
    static bool zolv_app_path_get(std::wstring& path);
    static bool cmd_service_start();
    static bool cmd_service_quit(Serialize_cmd_result& result);
    static bool cmd_service_quit();

    // Test hooks: the holder (null when absent); the process id of the service child this process
    // started and has not reaped yet (0: none).
    static Stelvar_zolv_Global* Global_Get();
    static int service_pid_get();
};
