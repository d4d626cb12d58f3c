#include "CSerialize_DPConfig.h"

#include <atomic>

#include <boost/property_tree/ptree.hpp>

#include "CSerialize_HotFolder.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_DPConfig& GC_Helper::DPConfig()
{
    return GC_Settings_Instance<CSerialize_DPConfig>();
}

bool CSerialize_DPConfig::Root_Write(pt::ptree& root) const
{
    root.add("CommonData.PrinterStyle", m_common.PrinterStyle);
    root.add("CommonData.PrintDataServerVariant", m_common.PrintDataServer_Variant);
    return true;
}

bool CSerialize_DPConfig::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "CommonData.PrinterStyle", m_common.PrinterStyle);
    BoostXmlValue::Get_Optional(root, "CommonData.PrintDataServerVariant", m_common.PrintDataServer_Variant);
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
