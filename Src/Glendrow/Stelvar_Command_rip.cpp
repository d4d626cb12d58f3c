/*
 * Runs one print job as a chain of steps, each setting the number of its successor in
 * m_processState. Create stores the paths and starts the thread; Prepare sets the first state,
 * OneLoop runs one step per call, and Finally gives the print file's claim back and posts the last
 * progress value. Data goes from the two paths and the basic configuration into m_jsonData_in,
 * through the library into m_jsonData_out, and from there into m_result, whose code picks the
 * closing report. Jobs share two process-wide values, each behind its own mutex: the test plug-in
 * path and the set of claimed print files.
 */
#include "Stelvar_Command_rip.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include <boost/dll/runtime_symbol_info.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CTiberonClock.h"
#include "DLL_STVRip.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Glendrow_Global.h"
#include "Kelmarsh.h"
#include "SStelvarRipParam.h"
#include "Serialize_command_rip.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace
{
struct SRipErrorText
{
    int code;
    const wchar_t* english;
    const wchar_t* chinese;
};

// The RIP library's result codes and their texts.
constexpr SRipErrorText g_ripErrorTexts[] = {
    {0, L"Success", L"成功"},
    {1, L"User Canceled", L"用户取消"},
    {2, L"input parameter error", L"输入参数错误"},
    {3, L"*.prs file does not exist", L"没有找到相应的prs文件(*.prs)"},
    {4, L"*.prs file error", L"错误的prs文件(*.prs)"},
    {5, L"input-file type is not supported", L"不支持的输入文件格式, 比如不是ps,eps,pdf,图像格式等"},
    {6, L"open input-file failure.", L"打开输入文件失败"},
    {7, L"parser input-file failure.", L"解析输入文件失败: 输入文件错误"},
    {8, L"kernel is busy.",
     L"模块忙。ps,eps.pdf使用的解释器，只有一份实例(既用于扫描也用于实际rip), 图像格式的扫描和输出支持多实例。"},
    {9, L"command is not support", L"不支持的命令"},
    {10, L"memory is not enough", L"内存不足"},
    {11, L"load image driver failure", L"图像驱动加载失败"},
    {12, L"creat output file failure.",
     L"创建输出对象失败: 创建输出文件失败, 加载输出插件失败, 输出插件Start失败等"},
    {13, L"load output driver failure.", L"加载输出驱动失败"},
    {14, L"load basic module failure.", L"需要的组件加载失败, 可能是安装错误"},
    {15, L"image content error.", L"图片数据读取错误: 可能是图像文件内容错误"},
    {20, L"color module failure. none *.icc;", L"颜色模块失败，可能是需要的icc等找不到."},
    {21, L"network is processing.", L"通过http访问时，成功启动了作业，但是在处理中."},
    {22, L"output failure.", L"输出失败，包括file,raw,plugin等方式的数据发送失败."},
};

// Guards g_ripPluginTestPath, which a test may change while job threads read it.
std::mutex g_ripPluginMutex;
std::wstring g_ripPluginTestPath;

// The print files the running jobs of this process produce, by their resolved paths.
std::mutex g_ripOutputClaimsMutex;
// A path stays here from step 2 of its job until that job's Finally or destructor. A set suffices
// because a path has at most one holder.
std::set<std::string> g_ripOutputClaims;

// The payload is the float's own bytes, not a text, so a receiver has to read it back as a float.
bool RipJob_Progress(float percent)
{
    return CM_Helper::post_message(EBrannochId::RipFile_Generating, &percent, sizeof percent);
}
} // namespace

Stelvar_Command_rip::Stelvar_Command_rip() = default;

Stelvar_Command_rip::~Stelvar_Command_rip()
{
    // The wait has to come first: a running step still uses the members and may hold a claim. The
    // release after it does nothing when Finally has already emptied m_outputClaim.
    Wait_Exit(CTiberonClock::Infinite);
    OutputClaim_Release();
}

bool Stelvar_Command_rip::Create(const std::wstring& input, const std::wstring& output)
{
    KLOG_SCOPE();
    KLOG(Info) << "Create Thread";
    // Both paths are set before Start, because the new thread reads them without a lock. With no
    // output path, "a.pdf" gives "a.pdf.prn": the old extension stays.
    m_inputFile = input;
    m_outputFile = output.empty() ? input + L".prn" : output;
    if (!Start(ThreadName))
    {
        KLOG(Error) << "failure: start the thread " << ThreadName;
        return false;
    }
    return true;
}

std::wstring Stelvar_Command_rip::OutputPlugin_Path()
{
    {
        std::lock_guard<std::mutex> lock(g_ripPluginMutex);
        // The lock covers the copy into the return value; the default path below needs no shared
        // state and is built outside it.
        if (!g_ripPluginTestPath.empty())
            return g_ripPluginTestPath;
    }
    return FileHelper::wide_path_get(boost::dll::this_line_location().parent_path() / PluginName);
}

void Stelvar_Command_rip::OutputPlugin_TestSet(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(g_ripPluginMutex);
    g_ripPluginTestPath = path;
}

bool Stelvar_Command_rip::Prepare()
{
    KLOG_SCOPE();
    // When the base class fails to prepare, no progress is posted and m_processState keeps its
    // value, 0 for a new job, which OneLoop treats as a failed step.
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare the thread";
        return false;
    }
    RipJob_Progress(0.0f);
    m_processState = 1;
    return true;
}

// Runs the step that m_processState names. A step that succeeds has already stored the next
// number, so true lets the loop go on with it; a state without a case counts as a failed step.
bool Stelvar_Command_rip::OneLoop()
{
    KLOG_SCOPE();
    bool stepDone = false;
    switch (m_processState)
    {
    case 1:
        stepDone = Initialize();
        break;
    case 2:
        stepDone = output_file_original_delete();
        break;
    case 3:
        stepDone = jsonData_in_prepare();
        break;
    case 4:
        stepDone = Process();
        break;
    case 5:
        stepDone = CalculateResult();
        break;
    case 6:
        stepDone = ReportResult_Failure();
        break;
    case 7:
        stepDone = ReportResult_Success();
        break;
    case 8:
        // The regular end: Stop ends the loop, and true keeps it apart from the failure path
        // below, which logs the state.
        Stop();
        return true;
    default:
        break;
    }
    if (stepDone)
        return true;
    KLOG(Error) << "m_processState = " << m_processState;
    Stop();
    return false;
}

void Stelvar_Command_rip::Finally()
{
    KLOG_SCOPE();
    CustomThreadBase::Finally();
    // Released before the final progress value, so that a listener starting another job for the
    // same print file on that message finds the path free.
    OutputClaim_Release();
    if (PrepareResult())
        RipJob_Progress(100.0f);
}

bool Stelvar_Command_rip::Initialize()
{
    KLOG_SCOPE();
    KLOG(Info) << "Initialize";
    m_processState = 2;
    return true;
}

// Enters the print file in the process-wide set, false when another job holds it. Different
// spellings of one path must give one claim: if /a/link points to /data, then /a/link/x.prn and
// /data/./x.prn both become /data/x.prn.
bool Stelvar_Command_rip::OutputClaim_Take()
{
    // The print file's folder resolved, its own name as it stands: a link there is deleted itself,
    // so the file written is the link's path, not its target.
    std::error_code error;
    const fs::path path = fs::absolute(FileHelper::fs_path(m_outputFile), error).lexically_normal();
    fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    // A folder that cannot be resolved is claimed by its absolute, normalised spelling instead.
    if (error)
        folder = path.parent_path();
    const std::string claim = (folder / path.filename()).native();
    std::lock_guard<std::mutex> lock(g_ripOutputClaimsMutex);
    if (!g_ripOutputClaims.insert(claim).second)
        return false;
    // Stored only after the insert succeeded. A refused job keeps an empty claim, so its
    // OutputClaim_Release cannot erase the entry of the job that holds the path.
    m_outputClaim = claim;
    return true;
}

void Stelvar_Command_rip::OutputClaim_Release()
{
    // May be called repeatedly: the first call clears m_outputClaim, and later ones find nothing
    // to erase.
    std::lock_guard<std::mutex> lock(g_ripOutputClaimsMutex);
    if (!m_outputClaim.empty())
        g_ripOutputClaims.erase(m_outputClaim);
    m_outputClaim.clear();
}

bool Stelvar_Command_rip::output_file_original_delete()
{
    KLOG_SCOPE();
    const std::string shown = StringUtils::wstring_2_string(m_outputFile, CCharSetName::GBK);
    // The claim comes before the deletion; the other way round, this job could delete the file
    // another job is just writing.
    if (!OutputClaim_Take())
    {
        KLOG(Error) << "failure: another job of this process produces the print file, FilePath : " << shown;
        return false;
    }
    const fs::path path = FileHelper::fs_path(m_outputFile);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    // The type is tested before the error code, since looking up a name that does not exist may
    // set an error as well. Nothing to delete is a success.
    if (status.type() == fs::file_type::not_found)
    {
        m_processState = 3;
        return true;
    }
    // A link is deleted itself, never its target; a folder or a device is no file to delete.
    if (!error && status.type() == fs::file_type::directory)
        error = std::make_error_code(std::errc::is_a_directory);
    else if (!error && status.type() != fs::file_type::regular && status.type() != fs::file_type::symlink)
        error = std::make_error_code(std::errc::permission_denied);
    if (!error)
        fs::remove(path, error);
    if (error)
    {
        KLOG(Error) << error.message() << ", FilePath : " << shown;
        return false;
    }
    m_processState = 3;
    return true;
}

bool Stelvar_Command_rip::jsonData_in_prepare()
{
    KLOG_SCOPE();
    const SStelvarRipParam param = GC_Helper::BasicConfig().stelvarRipParam();
    Serialize_command_rip_nlohmann command;
    command.input_file(m_inputFile, false);
    command.driver_file(FileHelper::wide_path_get(FileHelper::fs_path(SStelvarRipParam::driver_file_folder_path()) /
                                                  FileHelper::fs_path(param.driver_file_name())),
                        false);
    // In plug-in mode the command needs both paths set below: the print file travels as the
    // plug-in's parameter, and Serialize fails when either is empty.
    command.output_mode(ESTV_RipOutputMode::Plugin, false);
    command.output_file(m_outputFile, false);
    command.output_plugin(OutputPlugin_Path(), false);
    command.modeId(param.modeId(), false);
    std::ostringstream text;
    if (!command.Serialize(text) || text.str().empty())
    {
        KLOG(Error) << "failure: build the rip command";
        return false;
    }
    // Moving the stream lets str() hand over its buffer instead of copying it; the stream is not
    // used afterwards.
    m_jsonData_in = std::move(text).str();
    KLOG(Info) << m_jsonData_in;
    m_processState = 4;
    return true;
}

bool Stelvar_Command_rip::Process()
{
    KLOG_SCOPE();
    // The local shared_ptr keeps the loader alive until the call into the library has returned,
    // whatever happens to the global one meanwhile.
    const std::shared_ptr<DLL_STVRip> loader = Glendrow_Global::DLL_STVRip();
    if (!loader->library_check())
    {
        m_processState = 6;
        return false;
    }
    if (!loader->command_run(m_jsonData_in, m_jsonData_out))
    {
        KLOG(Error) << "failure: run the rip command";
        return false;
    }
    KLOG(Info) << "StelvarRip Result :" << m_jsonData_out;
    m_processState = 5;
    return true;
}

bool Stelvar_Command_rip::CalculateResult()
{
    KLOG_SCOPE();
    // An answer without "result" leaves this code: the library made no print file, so it must not
    // count as a success.
    m_result.result(-1, false);
    // The answer is outside input, so text that cannot be read ends the job here, before a code is
    // looked at.
    std::stringstream answer(m_jsonData_out);
    if (!m_result.Deserialize(answer))
    {
        KLOG(Error) << "failure: read the answer";
        return false;
    }
    // Only 0 leads to the success report. Any other code, the preset -1 included, gets its text
    // first and then goes to state 6.
    if (m_result.result() == 0)
    {
        m_processState = 7;
        return true;
    }
    errorCode_2_errorMsg(m_result.result());
    m_processState = 6;
    return true;
}

bool Stelvar_Command_rip::ReportResult_Failure()
{
    KLOG_SCOPE();
    // For a code without a table entry, such as -1 or 16, m_errorMsg adds nothing of its own, so
    // the number in the text is what tells the user what happened.
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring text = texts.StringConnect(std::vector<std::wstring>{L"Rip", texts.StringResource(155)}) +
                              L" : result = " + std::to_wstring(m_result.result()) + L"\n" + m_errorMsg;
    if (!CM_Helper::post_message_Text(text))
    {
        KLOG(Error) << "failure: post the failure text";
        return false;
    }
    m_processState = 8;
    return true;
}

bool Stelvar_Command_rip::ReportResult_Success()
{
    KLOG_SCOPE();
    const std::u16string path = StringUtils::wstring_2_u16string(m_outputFile);
    // The length is in bytes, two per UTF-16 unit and without a terminator: "a.prn" is sent as 10
    // bytes. A receiver must take the length from the message.
    CM_Helper::post_message(EBrannochId::RipFile_Add_2_TaskList, path.data(), static_cast<int>(path.size() * 2));
    m_processState = 8;
    return true;
}

bool Stelvar_Command_rip::errorCode_2_errorMsg(int code)
{
    // Simplified Chinese selects the Chinese text; every other language gets the English one.
    const bool chinese = Kelmarsh::NoneImportProperty().LanguageType_Get() == ELanguageType::Chinese_Simplified;
    for (const SRipErrorText& entry : g_ripErrorTexts)
    {
        if (entry.code == code)
            m_errorMsg = chinese ? entry.chinese : entry.english;
    }
    return true;
}
