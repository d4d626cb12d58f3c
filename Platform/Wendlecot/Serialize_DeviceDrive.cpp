#include "Serialize_DeviceDrive.h"

#include <algorithm>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_DeviceDrive& GC_Helper::DeviceDrive()
{
    return GC_Settings_Instance<Serialize_DeviceDrive>();
}

bool GC_Helper::DeviceDrive_Name_2_Output(const std::vector<std::string>& names,
                                          std::vector<SDeviceDriveParam_Output>& outputs)
{
    KLOG_SCOPE();
    const std::vector<SDeviceDrive_Output>& known = DeviceDrive().Output_list();
    std::vector<SDeviceDriveParam_Output> resolved;
    resolved.reserve(names.size());
    for (const std::string& name : names)
    {
        bool found = false;
        for (const SDeviceDrive_Output& output : known)
        {
            if (output.Name == name)
            {
                // One record per board: a caller that writes each record as the board's whole output word
                // would otherwise switch off what an earlier name of the same board switched on.
                auto same = std::find_if(resolved.begin(), resolved.end(), [&](const SDeviceDriveParam_Output& r) {
                    return r.DeviceIndex == output.Param.DeviceIndex;
                });
                if (same != resolved.end())
                    same->Output |= output.Param.Output;
                else
                    resolved.push_back(output.Param);
                found = true;
                break;
            }
        }
        if (!found)
        {
            KLOG(Error) << "failure: no drive output named \"" << name << "\"";
            return false;
        }
    }
    outputs = std::move(resolved);
    return true;
}

bool Serialize_DeviceDrive::Drive_Name_2_Param(const std::string& name, SDeviceDriveParam& param) const
{
    KLOG_SCOPE();
    for (const SDeviceDrive_Output& output : m_outputs)
    {
        if (output.Name != name)
            continue;
        const uint32_t word = output.Param.Output;
        if (word == 0 || word > 0xFFFFu || (word & (word - 1)) != 0)
        {
            KLOG(Error) << "failure: drive output \"" << name << "\" is not one main-board output bit";
            return false;
        }
        param.DeviceIndex = output.Param.DeviceIndex;
        param.Bit = 0;
        while ((word >> param.Bit) != 1u)
            ++param.Bit;
        return true;
    }
    KLOG(Error) << "failure: no drive output named \"" << name << "\"";
    return false;
}

namespace
{
void WhiteInk_Write(pt::ptree& node, const char* name, const SWhiteInk_Drive& drive)
{
    pt::ptree& item = node.add(name, "");
    item.put("Enable", drive.Enable);
    item.put("DriveName", drive.DriveName);
    item.put("Interval_s", drive.Interval_s);
    item.put("RunTime_s", drive.RunTime_s);
}

void WhiteInk_Read(const pt::ptree& node, const char* name, SWhiteInk_Drive& drive)
{
    const auto item = node.get_child_optional(name);
    if (!item)
        return;
    BoostXmlValue::Get_Optional(*item, "Enable", drive.Enable);
    BoostXmlValue::Get_Optional(*item, "DriveName", drive.DriveName);
    BoostXmlValue::Get_Optional(*item, "Interval_s", drive.Interval_s);
    BoostXmlValue::Get_Optional(*item, "RunTime_s", drive.RunTime_s);
}
} // namespace

bool Serialize_DeviceDrive::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("DeviceDrive", "");
    node.put("DD_CommonData.InkBag", int(m_common.InkBag));
    node.put("DD_CommonData.SuctionPort_Enable", m_common.SuctionPort_Enable);
    node.put("DD_CommonData.SuctionPort_OutputName", m_common.SuctionPort_OutputName);
    node.put("DD_CommonData.PrintCompleteSignal_OutputName", m_common.PrintCompleteSignal_OutputName);
    node.put("DD_CommonData.PrintCompleteSignal_OnTime_ms", m_common.PrintCompleteSignal_OnTime_ms);
    node.put("DD_CommonData.PrintCompleteSignal_Polarity", m_common.PrintCompleteSignal_Polarity);
    node.put("DD_CommonData.PrintStartSignal_OutputName", m_common.PrintStartSignal_OutputName);
    node.put("DD_CommonData.ImpactAlarm_OutputName", m_common.ImpactAlarm_OutputName);
    node.put("DD_CommonData.ImpactAlarm_Value", m_common.ImpactAlarm_Value);
    node.put("DD_CommonData.autoOfferInk", m_common.autoOfferInk);
    node.put("DD_CommonData.driveColumnCount", m_common.driveColumnCount);
    node.put("DD_CommonData.PrintStartSignal_Time", m_common.PrintStartSignal_Time);
    WhiteInk_Write(node, "WhiteInk_loop", m_whiteLoop);
    WhiteInk_Write(node, "WhiteInk_stir", m_whiteStir);
    pt::ptree& list = node.add("Output_list", "");
    for (const SDeviceDrive_Output& output : m_outputs)
    {
        pt::ptree& item = list.add("Output", "");
        item.put("Name", output.Name);
        item.put("DeviceIndex", output.Param.DeviceIndex);
        item.put("Output", output.Param.Output);
    }
    return true;
}

bool Serialize_DeviceDrive::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("DeviceDrive");
    if (!node)
        return true;
    int32_t inkBag = m_common.InkBag;
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.InkBag", inkBag);
    if (inkBag != 0 && inkBag != 1)
    {
        KLOG(Error) << "failure: ink-bag flag " << inkBag;
        return false;
    }
    m_common.InkBag = static_cast<uint8_t>(inkBag);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.SuctionPort_Enable", m_common.SuctionPort_Enable);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.SuctionPort_OutputName", m_common.SuctionPort_OutputName);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.PrintCompleteSignal_OutputName",
                                m_common.PrintCompleteSignal_OutputName);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.PrintCompleteSignal_OnTime_ms",
                                m_common.PrintCompleteSignal_OnTime_ms);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.PrintCompleteSignal_Polarity",
                                m_common.PrintCompleteSignal_Polarity);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.PrintStartSignal_OutputName",
                                m_common.PrintStartSignal_OutputName);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.ImpactAlarm_OutputName", m_common.ImpactAlarm_OutputName);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.ImpactAlarm_Value", m_common.ImpactAlarm_Value);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.autoOfferInk", m_common.autoOfferInk);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.driveColumnCount", m_common.driveColumnCount);
    BoostXmlValue::Get_Optional(*node, "DD_CommonData.PrintStartSignal_Time", m_common.PrintStartSignal_Time);
    WhiteInk_Read(*node, "WhiteInk_loop", m_whiteLoop);
    WhiteInk_Read(*node, "WhiteInk_stir", m_whiteStir);
    if (const auto list = node->get_child_optional("Output_list"))
    {
        std::vector<SDeviceDrive_Output> outputs;
        for (const auto& [key, item] : *list)
        {
            if (key != "Output")
                continue;
            SDeviceDrive_Output output;
            output.Name = BoostXmlValue::Get<std::string>(item, "Name");
            output.Param.DeviceIndex = BoostXmlValue::Get<int32_t>(item, "DeviceIndex");
            output.Param.Output = BoostXmlValue::Get<uint32_t>(item, "Output");
            outputs.push_back(std::move(output));
        }
        m_outputs = std::move(outputs);
    }
    return true;
}
