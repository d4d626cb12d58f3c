#include "Glendrow.h"

#include <memory>
#include <sstream>

#include "CCustomBoostLog.h"
#include "CustomThreadBase.h"
#include "DLL_STVRip.h"
#include "FileHelper.h"
#include "Glendrow_Global.h"
#include "Serialize_command_queryMode.h"
#include "Stelvar_Command_rip.h"
#include "StringUtils.h"

int nGlendrow = 0;

int fnGlendrow()
{
    return 0;
}

bool Glendrow::Initialize()
{
    Glendrow_Global::Create();
    return true;
}

bool Glendrow::UnInitialize()
{
    KLOG_SCOPE();
    Glendrow_Global::Jobs_Join();
    Glendrow_Global::Destroy();
    return true;
}

bool Glendrow::queryMode(const std::wstring& driverFile, Serialize_result_queryMode& answer)
{
    KLOG_SCOPE();
    const std::string shown = FileHelper::native_path_get(driverFile);
    if (!FileHelper::path_exists(driverFile))
    {
        KLOG(Error) << "failure: no driver file " << shown;
        return false;
    }
    KLOG(Info) << shown;
    Serialize_command_queryMode command;
    command.driver_file(driverFile, false);
    std::stringstream text;
    if (!command.Serialize(text))
    {
        KLOG(Error) << "failure: build the queryMode command";
        return false;
    }
    const std::shared_ptr<DLL_STVRip> loader = Glendrow_Global::DLL_STVRip();
    if (!loader->library_check())
    {
        KLOG(Error) << "load stelvar module failure.";
        return false;
    }
    std::string reply;
    if (!loader->command_run(text.str(), reply))
    {
        KLOG(Error) << "failure: run the queryMode command";
        return false;
    }
    std::string logged;
    StringUtils::convert(reply, CCharSetName::UTF_8, logged, CCharSetName::GBK);
    KLOG(Info) << logged;
    answer.Init();
    std::stringstream in(reply);
    if (!answer.Deserialize(in))
    {
        KLOG(Error) << "failure: read the queryMode answer";
        return false;
    }
    return true;
}

bool Glendrow::rip(bool async, const std::wstring& input, const std::wstring& output)
{
    KLOG_SCOPE();
    auto job = std::make_shared<Stelvar_Command_rip>();
    if (!job->Create(input, output))
    {
        KLOG(Error) << "failure: create the RIP job";
        return false;
    }
    if (async)
        Glendrow_Global::Job_Hold(job);
    else
        CustomThreadBaseHelper::Run(job, false);
    return true;
}
