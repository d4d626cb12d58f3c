#include "Stelvar_zolv.h"

#include <sstream>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_PreviewFilePath.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "JsonSerialize_Base_nlohmann.h"
#include "ProcessCmd_zolv.h"
#include "StelvarStopLink.h"
#include "StringUtils.h"

namespace
{
Serialize_cmd_query Facade_Query(EType_query type)
{
    Serialize_cmd_query query;
    query.Init();
    query.arg().type(type);
    return query;
}

bool Facade_ModifyArguments_Check(const std::wstring& driverId, int index)
{
    if (driverId.empty() || index < 0)
    {
        KLOG(Error) << "failure: modify the driver property table of driver \""
                    << StringUtils::wstring_2_string(driverId, CCharSetName::GBK) << "\" with group index " << index
                    << ": nothing is sent";
        return false;
    }
    return true;
}

Serialize_cmd_modifyDriverPropertyTable Facade_Modify(const std::wstring& driverId, int index,
                                                      const std::vector<SDynamicProperty>& dynamicProperties)
{
    Serialize_cmd_modifyDriverPropertyTable modify;
    modify.Init();
    modify.arg().driverId(driverId);
    modify.arg().curColorCorrectionGroupIndex(index);
    modify.arg().dynamicProperty_list(dynamicProperties);
    return modify;
}
} // namespace

bool Stelvar_zolv::cmd_run(const JsonSerialize_Base_nlohmann& command, Serialize_cmd_result& result, int connectTimes)
{
    KLOG_SCOPE();
    std::ostringstream text;
    if (!command.Serialize(text))
    {
        KLOG(Error) << "failure: the command cannot be written; nothing is sent";
        return false;
    }
    // A procedure being stopped sends nothing more, and is not held up by what it sent.
    CStelvarStopLink* const link = CStelvarStopLink::Current();
    if (link && link->IsStopped())
    {
        KLOG(Info) << "the command is not sent: its procedure is stopping";
        return false;
    }
    ProcessCmd_zolv worker;
    if (!worker.Create(StringUtils::string_2_wstring(text.str(), CCharSetName::UTF_8), connectTimes))
    {
        KLOG(Error) << "failure: start the command exchange";
        return false;
    }
    if (link)
        link->Attach(&worker);
    // No limit here: the worker's own bounds end it.
    const bool ended = worker.Wait_Exit(CTiberonClock::Infinite);
    if (link)
        link->Detach(&worker);
    if (!ended)
    {
        KLOG(Error) << "failure: wait for the command exchange";
        return false;
    }
    if (link && link->IsStopped())
    {
        KLOG(Info) << "the command was cut short: its procedure is stopping";
        return false;
    }
    const ProcessCmd_zolv::SOutParam& out = worker.outParam();
    if (!out.errorText.empty())
    {
        CM_Helper::post_message_Text(out.errorText);
        return false;
    }
    // A reply that did not come whole leaves the caller's record as it was, and the operator is told why.
    if (out.failure != ProcessCmd_zolv::EFailure::None)
    {
        const std::wstring reason = ProcessCmd_zolv::Failure_Text(out.failure);
        KLOG(Error) << "failure: the command brought back no reply: "
                    << StringUtils::wstring_2_string(reason, CCharSetName::GBK);
        CM_Helper::post_message_Text(reason);
        return false;
    }
    result.clone_from(out.cmdResult);
    if (result.result() != Serialize_cmd_result::EResult_Success)
    {
        KLOG(Error) << "failure: the RIP service answered " << static_cast<int32_t>(result.result()) << ": "
                    << StringUtils::wstring_2_string(result.info(), CCharSetName::GBK);
        CM_Helper::post_message_Text(result.info().empty() ? ProcessCmd_zolv::Failure_Text(ProcessCmd_zolv::EFailure::Refused)
                                                           : result.info());
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_query_version(std::wstring& version)
{
    KLOG_SCOPE();
    Serialize_cmd_result result;
    if (!cmd_run(Facade_Query(EType_query::version), result, 1))
    {
        KLOG(Error) << "failure: query the version";
        return false;
    }
    version = result.version();
    return true;
}

bool Stelvar_zolv::cmd_query_status(const std::wstring& ripId, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    Serialize_cmd_query query = Facade_Query(EType_query::status);
    query.arg().ripId(ripId);
    if (!cmd_run(query, result, 1))
    {
        KLOG(Error) << "failure: query the status of the RIP job "
                    << StringUtils::wstring_2_string(ripId, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_query_fileProperties(const std::wstring& image, SFileProperties& properties)
{
    KLOG_SCOPE();
    Serialize_cmd_query query = Facade_Query(EType_query::fileProperties);
    query.arg().image(image);
    Serialize_cmd_result result;
    if (!cmd_run(query, result, 1))
        return false;
    properties.clone_from(result.fileProperties());
    return true;
}

bool Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv language, SDriverPropertyTable& table)
{
    KLOG_SCOPE();
    Serialize_cmd_result result;
    if (!cmd_query_driverPropertyTable(language, result))
    {
        KLOG(Error) << "failure: query the driver property table";
        return false;
    }
    table.clone_from(result.driverPropertyTable());
    return true;
}

bool Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv language, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    Serialize_cmd_query query = Facade_Query(EType_query::driverPropertyTable);
    query.arg().language(language);
    return cmd_run(query, result, 1);
}

bool Stelvar_zolv::cmd_query_driverList(Serialize_cmd_result& result, int connectTimes)
{
    KLOG_SCOPE();
    if (!cmd_run(Facade_Query(EType_query::driverList), result, connectTimes))
    {
        KLOG(Error) << "failure: query the driver list";
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_driver_delete(const std::wstring& driverId, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    Serialize_cmd_deleteDriver command;
    command.Init();
    command.arg().driverId(driverId);
    if (!cmd_run(command, result, 1))
    {
        KLOG(Error) << "failure: delete the driver " << StringUtils::wstring_2_string(driverId, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_driver_select(const std::wstring& driverId, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    Serialize_cmd_selectDriver command;
    command.Init();
    command.arg().driverId(driverId);
    if (!cmd_run(command, result, 1))
    {
        KLOG(Error) << "failure: select the driver " << StringUtils::wstring_2_string(driverId, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_driver_install(const std::wstring& driverFilePath, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    Serialize_cmd_installDriver command;
    command.Init();
    command.arg().filePath(driverFilePath);
    if (!cmd_run(command, result, 1))
    {
        KLOG(Error) << "failure: install the driver "
                    << StringUtils::wstring_2_string(driverFilePath, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_start(const std::wstring& prn, const std::vector<std::wstring>& images,
                             Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    Serialize_cmd_start command;
    command.Init();
    command.arg().prn(prn);
    for (const std::wstring& path : images)
    {
        SImageInfo_start image;
        image.image(path);
        command.arg().layout().ImageInfo_list().push_back(image);
    }
    if (!cmd_run(command, result, 1))
    {
        KLOG(Error) << "failure: start " << StringUtils::wstring_2_string(prn, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_modifyDriverPropertyTable(const std::wstring& driverId, int index, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    if (!Facade_ModifyArguments_Check(driverId, index))
        return false;
    if (!cmd_run(Facade_Modify(driverId, index, {}), result, 1))
    {
        KLOG(Error) << "failure: modify the driver property table";
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_modifyDriverPropertyTable(const std::wstring& driverId, int index,
                                                 const std::vector<SDynamicProperty>& dynamicProperties)
{
    KLOG_SCOPE();
    if (!Facade_ModifyArguments_Check(driverId, index))
        return false;
    Serialize_cmd_result result;
    return cmd_run(Facade_Modify(driverId, index, dynamicProperties), result, 1);
}

bool Stelvar_zolv::cmd_modifyDriverPropertyTable(const std::wstring& driverId, int index)
{
    KLOG_SCOPE();
    if (!Facade_ModifyArguments_Check(driverId, index))
        return false;
    Serialize_cmd_result result;
    return cmd_run(Facade_Modify(driverId, index, {}), result, 1);
}

bool Stelvar_zolv::cmd_rip(const Serialize_cmd_rip& command, Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    if (!cmd_run(command, result, 1))
    {
        KLOG(Error) << "failure: the rip command";
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_rip(const SRipParam& param, RipMonitor::EJobEnd* jobEnd)
{
    KLOG_SCOPE();
    if (jobEnd)
        *jobEnd = RipMonitor::EJobEnd::None;
    if (!GC_Helper::PreviewFilePath().removePreviewFile_by_RipFilePath(param.prn))
    {
        KLOG(Error) << "failure: forget the preview of " << StringUtils::wstring_2_string(param.prn, CCharSetName::GBK)
                    << "; nothing is sent";
        return false;
    }
    Serialize_cmd_rip command;
    SArgument_rip& arg = command.arg();
    arg.prn(param.prn);
    arg.tiff(Serialize_cmd_rip::temp_output_tiff_path());
    SImageInfo_rip image;
    image.image(param.image);
    image.rotation(param.rotation);
    image.mirror(param.mirror);
    if (param.size.size() == 2)
    {
        const float width = param.size[0];
        const float height = param.size[1];
        const bool turned = param.rotation == 90 || param.rotation == 270;
        image.rect(turned ? std::vector<float>{0, 0, height, width} : std::vector<float>{0, 0, width, height});
    }
    SColorChannelsControl& colours = image.colorChannelsControl();
    colours.gammas(param.gammas);
    colours.brightness(param.brightness);
    colours.contrast(param.contrast);
    colours.saturation(param.saturation);
    colours.removeBlack(param.removeBlack);
    arg.layout().ImageInfo_list({image});
    arg.layout().SpotColorChannel_list(param.spotColorChannel_list);
    Serialize_cmd_result reply;
    if (!cmd_rip(command, reply))
        return false;
    if (param.monitor &&
        !RipMonitor::Run(RipMonitor::SInParam{.ripId = reply.ripId(), .prnPath = param.prn, .postMessage = false}, false,
                         jobEnd))
    {
        KLOG(Error) << "failure: follow the RIP job of " << StringUtils::wstring_2_string(param.image, CCharSetName::GBK);
        return false;
    }
    return true;
}

bool Stelvar_zolv::cmd_spotColorChannel_list_generate(ELanguage_zolv language, std::vector<SSpotColorChannelControl>& list)
{
    KLOG_SCOPE();
    list.clear();
    SDriverPropertyTable table;
    if (!cmd_query_driverPropertyTable(language, table))
    {
        KLOG(Error) << "failure: the spot-colour channels of the driver";
        return false;
    }
    const int index = table.curColorCorrectionGroupIndex();
    const size_t count = table.colorCorrectionGroup_list().size();
    if (index < 0 || static_cast<size_t>(index) >= count)
    {
        KLOG(Error) << "curColorCorrectionGroupIndex = " << index << ","
                    << "driverPropertyTable.colorCorrectionGroup_list().size" << count;
        return false;
    }
    for (const SInkChannel& channel : table.colorCorrectionGroup_list()[static_cast<size_t>(index)].inkChannel_list())
    {
        if (channel.channelName().find(L'W') == std::wstring::npos)
            continue;
        SSpotColorChannelControl control;
        control.Init();
        control.name(channel.channelName());
        control.produceType(ESpotColor_ProduceType::spotcolor);
        control.spotColorIndex(static_cast<int>(list.size()));
        list.push_back(control);
    }
    return true;
}
