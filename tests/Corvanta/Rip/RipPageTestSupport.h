#pragma once
// What the RIP page tests share: the template files read back with a fresh template, the bytes of a
// file, the template page in the kit's host window, and its tabs as the operator sees them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "RipParam_Template_Control.h"
#include "Serialize_RipColorTemplate.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace riptest
{
namespace fs = std::filesystem;

inline fs::path TemplateFolder()
{
    return FileHelper::fs_path(RipParam_Template_Control::Folder_Path());
}
inline fs::path DefaultFile()
{
    return FileHelper::fs_path(RipParam_Template_Control::Default_Path());
}
// A template file as a fresh template reads it.
inline Serialize_RipColorTemplate Template_Read(const fs::path& file)
{
    Serialize_RipColorTemplate read;
    EXPECT_TRUE(read.Deserialize(FileHelper::wide_path_get(file))) << file;
    return read;
}
inline void Template_Write(const Serialize_RipColorTemplate& colorTemplate, const fs::path& file)
{
    fs::create_directories(file.parent_path());
    ASSERT_TRUE(colorTemplate.Serialize(FileHelper::wide_path_get(file)));
}
// Two spot-colour channels, "S1" (index 3, threshold 50) and "S2", and a brightness.
inline Serialize_RipColorTemplate Template_TwoChannels()
{
    Serialize_RipColorTemplate colorTemplate;
    colorTemplate.ripParam_CMYK().colorChannelsControl().brightness(0.25f);
    SSpotColorChannelControl first;
    first.name(L"S1");
    first.spotColorIndex(3);
    first.blackThreshold(50);
    SSpotColorChannelControl second;
    second.name(L"S2");
    second.produceType(ESpotColor_ProduceType::positive);
    colorTemplate.SpotColorChannelControl_list({first, second}, false);
    return colorTemplate;
}
// The JSON text of a template, for comparing two of them.
inline std::string Json_Of(const Serialize_RipColorTemplate& colorTemplate)
{
    std::ostringstream out;
    EXPECT_TRUE(colorTemplate.Serialize(out));
    return out.str();
}

inline std::vector<std::wstring> Tabs_Of(const RipParam_Template_Control& page)
{
    std::vector<std::wstring> names;
    for (const auto& item : page.tabItems())
        names.push_back(item.second->GetText().str());
    return names;
}
inline std::wstring SelectedTab_Of(const RipParam_Template_Control& page)
{
    for (const auto& item : page.tabItems())
    {
        if (item.second->IsSelected())
            return item.first;
    }
    return L"";
}
inline std::vector<std::wstring> ListNames_Of(DuiLib::CComboUI* combo)
{
    std::vector<std::wstring> names;
    for (int i = 0; i < combo->GetCount(); ++i)
        names.push_back(combo->GetItemText(i).str());
    return names;
}

class CRipPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        m_host.show();
    }
    void TearDown() override
    {
        CSerialize_LocalString::IdText_Set(false);
        GC_Helper::Is_Emulate_Debug_Set(false);
    }
    // The page built as its hosts build it, then placed in the shown host window.
    RipParam_Template_Control* Open()
    {
        auto* page = new RipParam_Template_Control(m_host.pmp());
        m_host.add(page);
        UiTestKit::pump();
        return page;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host{1280, 900};
};
} // namespace riptest
