#pragma once
// What the tests of the settings hosts share: a machine of a profile with the access levels set per
// case, the link and the few settings the hosts decide on, and the class names of a host's pages.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "BI_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PrinterConfigFolders.h"
#include "Serialize_Waveform_Ricoh.h"
#include "SoftPassword.h"
#include "UILib.h"
#include "UiMachine.h"

namespace hosttest
{
// Every function of the access lock.
inline std::set<int32_t> AllFunctions()
{
    std::set<int32_t> ids;
    for (int32_t id = 0; id <= 42; ++id)
        ids.insert(id);
    return ids;
}

inline std::set<int32_t> AllBut(std::set<int32_t> withheld)
{
    std::set<int32_t> ids = AllFunctions();
    for (const int32_t id : withheld)
        ids.erase(id);
    return ids;
}

inline void Permit(const std::set<int32_t>& ids)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set(ids);
}

inline void ZAxis_Set(bool fitted)
{
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = fitted;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
}

// The waveform settings file exists (the default record written) or not.
inline void Waveform_Present(bool present)
{
    Serialize_Waveform_Ricoh waveform;
    if (present)
    {
        ASSERT_TRUE(waveform.Serialize());
    }
    else
    {
        std::filesystem::remove(std::filesystem::path(waveform.XmlFilePath_Get()));
    }
}

// The class of a control without its namespace ("Setting_General_Control").
inline std::string ClassOf(const DuiLib::CControlUI* control)
{
    if (!control)
        return "null";
    const std::string mangled = typeid(*control).name();
    // Itanium names of plain classes: the length, then the name.
    size_t digits = 0;
    while (digits < mangled.size() && std::isdigit(static_cast<unsigned char>(mangled[digits])))
        ++digits;
    return mangled.substr(digits);
}

// The classes of the children of a container, in order (hidden ones marked).
inline std::vector<std::string> ChildClasses(DuiLib::CContainerUI* container)
{
    std::vector<std::string> classes;
    if (!container)
        return classes;
    for (int i = 0; i < container->GetCount(); ++i)
    {
        DuiLib::CControlUI* child = container->GetItemAt(i);
        classes.push_back(ClassOf(child) + (child->IsVisible() ? "" : " (hidden)"));
    }
    return classes;
}

// A machine of the profile with the access lock back at its level at the end.
class HostTest : public ::testing::Test
{
protected:
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }
};
} // namespace hosttest
