#pragma once
// One RIP job of the outside RIP library, on its own thread "Rip_Stelvar_1": it deletes a stale print
// file, builds the "rip" command (nlohmann flavour, the output handed to the plug-in Pashmere), hands
// it to the library, reads the answer and reports on the bus: 44 with 0.0 at the start and 100.0 at
// the end, 42 with the print file's path on success, 6 with a text for a failing result code or a
// library that is not usable. Other failures are in the log alone.
//
// Steps (m_processState): 1 Initialize, 2 output_file_original_delete, 3 jsonData_in_prepare,
// 4 Process, 5 CalculateResult, then 7 ReportResult_Success for code 0 or 6 ReportResult_Failure,
// and 8 ends the thread. A step that fails ends the loop at once ("m_processState = " logged).
//
// Where the job differs from the plain reading of its steps:
// - an answer without "result" is a failure (code -1): the library made no print file;
// - a job whose print file another running job of this process produces ends in step 2, as for a
//   stale print file that cannot be deleted: two jobs never write one file;
// - the plug-in named in the command is "Pashmere.so" in the folder of this library, never a file of
//   whatever folder the program started in.
#include <cstdint>
#include <string>

#include "CustomThreadBase.h"
#include "Serialize_result_rip.h"

class Stelvar_Command_rip : public CustomThreadBase
{
public:
    static constexpr const char* ThreadName = "Rip_Stelvar_1";
    static constexpr const char* PluginName = "Pashmere.so";

    Stelvar_Command_rip();
    // Waits for the job's thread to end first: the steps use the members.
    ~Stelvar_Command_rip() override;

    // Takes the paths (an empty output path: the input path with ".prn" appended) and starts the
    // thread; false ("failure") when it cannot start.
    bool Create(const std::wstring& input, const std::wstring& output);

    // The output plug-in's path: PluginName beside this library, found at run time.
    static std::wstring OutputPlugin_Path();
    // Test hook, process-wide: the plug-in path of jobs prepared from now on; empty restores the
    // default.
    static void OutputPlugin_TestSet(const std::wstring& path);

protected:
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    bool Initialize();
    bool output_file_original_delete();
    bool jsonData_in_prepare();
    bool Process();
    bool CalculateResult();
    bool ReportResult_Failure();
    bool ReportResult_Success();
    // The text of the code in the current language into m_errorMsg; a code without one leaves it. True.
    bool errorCode_2_errorMsg(int code);

    bool OutputClaim_Take();
    void OutputClaim_Release();

    uint32_t m_processState = 0;
    std::wstring m_errorMsg;
    std::wstring m_inputFile;
    std::wstring m_outputFile;
    std::string m_jsonData_in;
    std::string m_jsonData_out;
    Serialize_result_rip m_result;
    // The print file this job produces, as the claim of this process holds it; empty: none claimed.
    std::string m_outputClaim;
};
