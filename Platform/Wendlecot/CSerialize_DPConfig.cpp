#include "CSerialize_DPConfig.h"

#include <atomic>

#include <boost/property_tree/ptree.hpp>

#include "CSerialize_HotFolder.h"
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
    X("CommonData", m_common, XLimitSearch_Enable) \
    X("CommonData_2", m_common2, BidirRule) \
    X("CommonData_2", m_common2, PrintDataCache) X("CommonData_2", m_common2, EnableNegativeDirBand) \
    X("CommonData_2", m_common2, LineThreadCount) \
    X("DuplicateParam", m_duplicate, Exist) \
    X("DuplicateParam", m_duplicate, Count) X("DuplicateParam", m_duplicate, Nozzle) \
    X("StepModeParam", m_stepMode, StepMode) X("StepModeParam", m_stepMode, StayOffset_pixel) \
    X("StepModeParam", m_stepMode, StepAdjust_pulsePerMM)

bool CSerialize_DPConfig::Root_Write(pt::ptree& root) const
{
#define DPCONFIG_WRITE(record, member, name) root.put(std::string("DPConfig.") + record + "." #name, member.name);
    DPCONFIG_FIELDS(DPCONFIG_WRITE)
#undef DPCONFIG_WRITE
    root.put("DPConfig.CommonData_2.JobTaskRemove", static_cast<int32_t>(m_common2.JobTaskRemove));
    pt::ptree loop;
    loop.add("CurValue", static_cast<int32_t>(m_loopMode.CurValue));
    wendlecot_text::Numbers_Write(loop, "List", m_loopMode.List);
    root.add_child("DPConfig.LoopModeInfo", loop);
    root.put("DPConfig.StepJobLastWhite", m_stepJobLastWhite);
    return true;
}

bool CSerialize_DPConfig::Root_Read(const pt::ptree& root)
{
#define DPCONFIG_READ(record, member, name) \
    BoostXmlValue::Get_Optional(root, std::string("DPConfig.") + record + "." #name, member.name);
    DPCONFIG_FIELDS(DPCONFIG_READ)
#undef DPCONFIG_READ
    auto jobTaskRemove = static_cast<int32_t>(m_common2.JobTaskRemove);
    BoostXmlValue::Get_Optional(root, "DPConfig.CommonData_2.JobTaskRemove", jobTaskRemove);
    m_common2.JobTaskRemove = static_cast<EJobTaskRemove>(jobTaskRemove);
    BoostXmlValue::Get_Optional(root, "DPConfig.StepJobLastWhite", m_stepJobLastWhite);
    if (const auto loop = root.get_child_optional("DPConfig.LoopModeInfo"))
    {
        auto current = static_cast<int32_t>(m_loopMode.CurValue);
        BoostXmlValue::Get_Optional(*loop, "CurValue", current);
        m_loopMode.CurValue = static_cast<ELoopMode>(current);
        wendlecot_text::Numbers_Read(*loop, "List", m_loopMode.List);
    }
    return true;
}

std::wstring CSerialize_DPConfig::HotFolderPath() const
{
    return GC_Helper::HotFolder().Folder_FullPath();
}

namespace
{
std::atomic<bool> g_emulateDebug{false};
} // namespace

bool GC_Helper::Is_Emulate_Debug()
{
    return g_emulateDebug.load();
}

void GC_Helper::Is_Emulate_Debug_Set(bool emulate)
{
    g_emulateDebug = emulate;
}
