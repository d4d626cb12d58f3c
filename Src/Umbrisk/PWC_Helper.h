#pragma once
// The maintenance API: cleaning programmes and single steps, spitting, ink loading, print completion
// and resume, automatic cleaning during a job, idle head protection and the clean progress. Static
// functions without state of their own; what they share lives in CUmbrisk_Global, which the functions
// that need it create on first use.
//
// Arguments: where two bools surround the others, the first is the switch-status flag handed to the
// procedure and the last is async (Print_Resume: async second, switch flag third). async true returns
// once the procedure runs; false returns after its end. Failures log "failure" and return false.
#include <string>

#include "CMultipleOperation.h"
#include "EFallowmere.h"
#include "LoadInk.h"
#include "PWCParam_Base.h"

class CHeadProtect_Ve1;
class WhiteInk_Stir;
class WhiteInk_Loop;
class PWCParam_Spit;
class CPWCParam_Spit_Simple;
struct SPrinterCompleteParam;
enum class EScanDirection_X : int32_t;

// A configured programme: its list, its position there and the printer status during its run.
struct SCleanItemParam
{
    EPwcCleanType cleanType = EPwcCleanType::Operator_1;
    int32_t index = 0;
    EFallowmere runStatus = EFallowmere::Clean;
};

class PWC_Helper
{
public:
    // ---- lifecycle
    static bool Initialize();
    static bool UnInitialize();
    static bool TestFunc();

    // ---- cleaning runs. The list form returns true without running anything for an empty
    // programme. A background run replaces the previous one; a background run that cannot be
    // registered (the previous one did not stop) is aborted, waited for and deleted, and the call
    // returns false. A synchronous run returns its success (Complete reached).
    static bool MultipleOperation(const CMultipleOperation::SInParam& param, bool async);
    static bool MultipleOperation(bool switchStatus, EPwcCleanType type, int index, EFallowmere runStatus,
                                  bool async);
    static bool MultipleOperation(bool switchStatus, const SCleanItemParam& item, bool async);
    // The one programme of a programme file (a file with more or fewer types or programmes is refused).
    static bool MultipleOperation(bool switchStatus, const std::wstring& file, EFallowmere runStatus, bool async);
    // One step, as a run of one step with run status Clean.
    static bool SingleOperation(bool switchStatus, const PWCParam_Base& step, bool async);
    static bool SingleOperation(bool switchStatus, EPwcCleanType type, int programme, int step, bool async);
    static bool SingleOperation(bool switchStatus, const std::wstring& file, EPwcCleanType type, int programme,
                                int step, bool async);
    // Always true; does not wait.
    static bool CleanProcessor_Abort();
    static float clean_percent_get();
    static bool clean_percent_set(float percent);

    // ---- procedures started through the run step
    static bool Spit(bool switchStatus, const PWCParam_Spit& param, bool async);
    static bool Spit_Simple(bool switchStatus, const CPWCParam_Spit_Simple& param, bool async);
    static bool Print_Complete(const SPrinterCompleteParam& param, bool async);
    static bool Print_Resume(int jobIndex, bool async, bool switchStatus);

    // ---- automatic cleaning during a job
    static bool AutoClean_StartJob(int jobIndex);
    static bool AutoClean_CompleteOnePass(EScanDirection_X direction);

    // ---- idle head protection
    static CHeadProtect_Ve1& HeadProtect_Get();
    static bool HeadProtect_Enable_Get();
    static void HeadProtect_Enable_Set(bool enable);
    static bool HeadProtect_Start();
    static bool HeadProtect_Stop();
    static bool HeadProtect_Restart();
    static bool HeadProtect_IsRunning();
    static bool HeadProtect_IsStop();

    // ---- white ink
    static WhiteInk_Stir& WhiteInkStir_Process_Get();
    static WhiteInk_Loop& WhiteInkLoop_Process_Get();

    // ---- ink loading
    static bool loadInk_create(const LoadInk::SInParam& param);
    static bool loadInk_release();
    static bool loadInk_isRunning();
};
