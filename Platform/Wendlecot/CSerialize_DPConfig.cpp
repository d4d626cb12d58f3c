#include "CSerialize_DPConfig.h"

#include <atomic>

#include <boost/property_tree/ptree.hpp>

#include "CSerialize_HotFolder.h"
#include "ELanguageType.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

CSerialize_DPConfig& GC_Helper::DPConfig()
{
    return GC_Settings_Instance<CSerialize_DPConfig>();
}

bool CSerialize_DPConfig::DuplicateParam_Get(SDuplicateParam& out) const
{
    if (!m_duplicate.Exist)
        return false;
    out = m_duplicate;
    return true;
}

#define DPCONFIG_FIELDS(X) \
    X("CommonData", m_common, PrinterStyle) X("CommonData", m_common, DoubleY_Enable) \
    X("CommonData", m_common, DoubleY_Print) \
    X("CommonData", m_common, PrintDataServer_Variant) X("CommonData", m_common, PrintStartSignal_Mode) \
    X("CommonData", m_common, XLimitSearch_Enable) X("CommonData", m_common, dpFlagB) \
    X("CommonData", m_common, FindGlobalOriginY_Enable) X("CommonData", m_common, FindGlobalLimitY_Enable) \
    X("CommonData_2", m_common2, BidirRule) \
    X("CommonData_2", m_common2, PrintDataCache) X("CommonData_2", m_common2, EnableNegativeDirBand) \
    X("CommonData_2", m_common2, LineThreadCount) X("CommonData_2", m_common2, dpFlagA) \
    X("CommonData_2", m_common2, IsDebugMode) \
    X("DuplicateParam", m_duplicate, Exist) \
    X("DuplicateParam", m_duplicate, Count) X("DuplicateParam", m_duplicate, Nozzle) \
    X("DuplicateParam", m_duplicate, Mode) \
    X("StepModeParam", m_stepMode, StepMode) X("StepModeParam", m_stepMode, StayOffset_pixel) \
    X("StepModeParam", m_stepMode, StepAdjust_pulsePerMM)

bool CSerialize_DPConfig::Root_Write(pt::ptree& root) const
{
#define DPCONFIG_WRITE(record, member, name) root.put(std::string("DPConfig.") + record + "." #name, member.name);
    DPCONFIG_FIELDS(DPCONFIG_WRITE)
#undef DPCONFIG_WRITE
    root.put("DPConfig.CommonData_2.JobTaskRemove", static_cast<int32_t>(m_common2.JobTaskRemove));
    root.put("DPConfig.SPaperProperty_Ve82.Length1_mm", m_paperProperty_Ve82.Length1_mm);
    root.put("DPConfig.SPaperProperty_Ve82.Length2_mm", m_paperProperty_Ve82.Length2_mm);
    root.put("DPConfig.SPaperProperty_Ve82.Length3_mm", m_paperProperty_Ve82.Length3_mm);
    root.put("DPConfig.SPaperProperty_Ve82.Length4_mm", m_paperProperty_Ve82.Length4_mm);
    pt::ptree loop;
    loop.add("CurValue", static_cast<int32_t>(m_loopMode.CurValue));
    wendlecot_text::Numbers_Write(loop, "List", m_loopMode.List);
    root.add_child("DPConfig.LoopModeInfo", loop);
    root.put("DPConfig.StepJobLastWhite", m_stepJobLastWhite);
    root.put("DPConfig.ShowSpecialAxis", m_showSpecialAxis);
    root.put("DPConfig.MediaTypeOnImportantSetting", m_mediaTypeOnImportantSetting);
    wendlecot_text::Numbers_Write(root.get_child("DPConfig.StepModeParam"), "List", m_stepMode.List);
    pt::ptree buttons;
    for (const SToolbarButtonParam& record : m_toolbarButtons)
    {
        pt::ptree node;
        node.add("button", static_cast<int32_t>(record.button));
        node.add("visible", record.visible);
        node.add("mappedButton", static_cast<int32_t>(record.mappedButton));
        node.add_child("label", wendlecot_text::Labels_Write(record.label));
        if (!record.iconFile.empty())
            node.add("iconFile", record.iconFile);
        buttons.add_child("SToolbarButtonParam", node);
    }
    root.add_child("DPConfig.ToolbarButtonParam_list", buttons);
    root.put("DPConfig.TitleInfo.AutoGenerate", m_titleInfo.m_autoGenerate);
    root.add_child("DPConfig.TitleInfo.CustomInfo", wendlecot_text::Labels_Write(m_titleInfo.m_customInfo));
    pt::ptree inkBags;
    for (const std::string& name : m_inkBagColors)
        inkBags.add("Color", name);
    root.add_child("DPConfig.InkBagColVect", inkBags);
    root.put("DPConfig.OemCompanyName", wendlecot_text::Gbk_Of(m_oemCompanyName));
    return true;
}

bool CSerialize_DPConfig::Root_Read(const pt::ptree& root)
{
#define DPCONFIG_READ(record, member, name) \
    BoostXmlValue::Get_Optional(root, std::string("DPConfig.") + record + "." #name, member.name);
    DPCONFIG_FIELDS(DPCONFIG_READ)
#undef DPCONFIG_READ
    BoostXmlValue::Get_Optional(root, "DPConfig.SPaperProperty_Ve82.Length1_mm", m_paperProperty_Ve82.Length1_mm);
    BoostXmlValue::Get_Optional(root, "DPConfig.SPaperProperty_Ve82.Length2_mm", m_paperProperty_Ve82.Length2_mm);
    BoostXmlValue::Get_Optional(root, "DPConfig.SPaperProperty_Ve82.Length3_mm", m_paperProperty_Ve82.Length3_mm);
    BoostXmlValue::Get_Optional(root, "DPConfig.SPaperProperty_Ve82.Length4_mm", m_paperProperty_Ve82.Length4_mm);
    auto jobTaskRemove = static_cast<int32_t>(m_common2.JobTaskRemove);
    BoostXmlValue::Get_Optional(root, "DPConfig.CommonData_2.JobTaskRemove", jobTaskRemove);
    m_common2.JobTaskRemove = static_cast<EJobTaskRemove>(jobTaskRemove);
    BoostXmlValue::Get_Optional(root, "DPConfig.StepJobLastWhite", m_stepJobLastWhite);
    BoostXmlValue::Get_Optional(root, "DPConfig.ShowSpecialAxis", m_showSpecialAxis);
    BoostXmlValue::Get_Optional(root, "DPConfig.MediaTypeOnImportantSetting", m_mediaTypeOnImportantSetting);
    if (const auto stepMode = root.get_child_optional("DPConfig.StepModeParam"))
        wendlecot_text::Numbers_Read(*stepMode, "List", m_stepMode.List);
    if (const auto loop = root.get_child_optional("DPConfig.LoopModeInfo"))
    {
        auto current = static_cast<int32_t>(m_loopMode.CurValue);
        BoostXmlValue::Get_Optional(*loop, "CurValue", current);
        m_loopMode.CurValue = static_cast<ELoopMode>(current);
        wendlecot_text::Numbers_Read(*loop, "List", m_loopMode.List);
    }
    if (const auto buttons = root.get_child_optional("DPConfig.ToolbarButtonParam_list"))
    {
        m_toolbarButtons.clear();
        for (const auto& [name, node] : *buttons)
        {
            if (name != "SToolbarButtonParam")
                continue;
            SToolbarButtonParam record;
            auto button = static_cast<int32_t>(record.button);
            BoostXmlValue::Get_Optional(node, "button", button);
            record.button = static_cast<EToolbarButton>(button);
            auto mapped = button;
            BoostXmlValue::Get_Optional(node, "mappedButton", mapped);
            record.mappedButton = static_cast<EToolbarButton>(mapped);
            BoostXmlValue::Get_Optional(node, "visible", record.visible);
            BoostXmlValue::Get_Optional(node, "iconFile", record.iconFile);
            if (const auto label = node.get_child_optional("label"))
                wendlecot_text::Labels_Read(*label, "ToolbarButtonParam_list.label", record.label);
            m_toolbarButtons.push_back(std::move(record));
        }
    }
    if (root.get_child_optional("DPConfig.TitleInfo"))
    {
        STitleInfo title = m_titleInfo;
        BoostXmlValue::Get_Optional(root, "DPConfig.TitleInfo.AutoGenerate", title.m_autoGenerate);
        if (const auto custom = root.get_child_optional("DPConfig.TitleInfo.CustomInfo"))
        {
            title.m_customInfo = StringResourceNode{};
            wendlecot_text::Labels_Read(*custom, "TitleInfo.CustomInfo", title.m_customInfo);
        }
        m_titleInfo = title;
    }
    if (const auto inkBags = root.get_child_optional("DPConfig.InkBagColVect"))
    {
        m_inkBagColors.clear();
        for (const auto& [name, node] : *inkBags)
        {
            if (name == "Color")
                m_inkBagColors.push_back(node.get_value<std::string>());
        }
    }
    if (const auto company = root.get_optional<std::string>("DPConfig.OemCompanyName"))
        m_oemCompanyName = wendlecot_text::Wide_Of(*company);
    return true;
}

bool CSerialize_DPConfig::ToolbarButtonParam_Get(EToolbarButton button, SToolbarButtonParam& record) const
{
    for (const SToolbarButtonParam& entry : m_toolbarButtons)
    {
        if (entry.button == button)
        {
            record = entry;
            return true;
        }
    }
    return false;
}

std::wstring CSerialize_DPConfig::HotFolderPath() const
{
    return GC_Helper::HotFolder().Folder_FullPath();
}

namespace
{
std::atomic<bool> g_emulateDebug{false};
std::atomic<bool> g_emulateCertainPC{false};
} // namespace

bool GC_Helper::Is_Emulate_Debug()
{
    return g_emulateDebug.load();
}

void GC_Helper::Is_Emulate_Debug_Set(bool emulate)
{
    g_emulateDebug = emulate;
}

bool GC_Helper::Is_Emulate_CertainPC()
{
    return g_emulateCertainPC.load();
}

void GC_Helper::Is_Emulate_CertainPC_Set(bool emulate)
{
    g_emulateCertainPC = emulate;
}
