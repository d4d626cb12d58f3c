/*
 * Puts the machine and the stored calibration into a known state before each mechanical
 * calibration test and gives the tests ways to look at the result. SetUp goes through the shared
 * settings objects that the pages also work with, while the reading helpers go to the settings
 * file or to a combo's items. A test can therefore tell a value that was really written from one
 * held only in memory. Description texts are written separately and must be in place before the
 * controls that show them are built.
 */
#include "MechanicalTestHost.h"

#include <gtest/gtest.h>

#include "CSerialize_CartUnit.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "EColorCode.h"
#include "EFallowmere.h"
#include "EGeneralUnit.h"
#include "Fendrake.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "Serialize_HeadLayout.h"
#include "SettingsTestSupport.h"
#include "UILib.h"

namespace mechanicaltest
{
// Loads a new object from the settings folder instead of using the shared one, so the result is
// what was stored on disk. A failed load is reported, but the object is still returned.
CSerialize_CaliConfig_Mechanical StoredMechanical()
{
    CSerialize_CaliConfig_Mechanical fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

// Tests delete this file and later check whether it exists: a store creates it again, so its
// absence means that nothing was written.
std::filesystem::path MechanicalFile()
{
    return settingstest::SettingsFolder() / "CaliConfig_Mechanical.xml";
}

// Pairs each item's tag with its text, in display order. A null combo gives an empty list.
std::vector<std::pair<int, std::wstring>> ComboItems(DuiLib::CComboUI* combo)
{
    std::vector<std::pair<int, std::wstring>> items;
    for (int i = 0; combo && i < combo->GetCount(); ++i)
        items.emplace_back(static_cast<int>(combo->GetItemTag(i)), combo->GetItemText(i).str());
    return items;
}

std::vector<std::wstring> ComboTexts(DuiLib::CComboUI* combo)
{
    std::vector<std::wstring> texts;
    for (const auto& item : ComboItems(combo))
        texts.push_back(item.second);
    return texts;
}

// Replaces the whole description file. With both flags false it is written without either section,
// which also clears the texts of an earlier call.
void Descriptions_Write(bool headVertical, bool surfaceParallel)
{
    std::string body;
    if (headVertical)
        body += "<Description_Cali_M_HeadVertical><Description>Print, then turn the head "
                "upright.</Description></Description_Cali_M_HeadVertical>";
    if (surfaceParallel)
        body += "<Description_Cali_M_SurfaceParallel_FB><Description>Print, then level the "
                "table.</Description></Description_Cali_M_SurfaceParallel_FB>";
    settingstest::File_Write(settingstest::SettingsFolder() / "CaliDescription.xml", settingstest::SettingsXml(body));
    // The description file is read on first use after a restart of the settings layer.
    Fendrake::UnInitialize();
}

void Mechanical::SetUp()
{
    CaliPage::SetUp();
    std::vector<SCartUnit> units;
    const EColorCode colours[] = {EColorCode::K, EColorCode::C, EColorCode::M, EColorCode::Y};
    // Ids start at 1 and the array at 0, so unit 1 gets K and unit 4 gets Y.
    for (int id = 1; id <= 4; ++id)
    {
        SCartUnit unit;
        unit.unitId = id;
        unit.colorCode = colours[id - 1];
        units.push_back(unit);
    }
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, true));
    ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode::C, EColorCode::Y}, true));
    ASSERT_TRUE(
        GC_Helper::HeadLayout().ItemInfo_list_Set({{0, 0, 0, 1}, {0, 1, 0, 2}, {0, 2, 0, 3}, {1, 0, 0, 4}}, true));

    // Starts from the current record and changes only the mode, so its other values stay as they
    // are.
    SPrintSpeed speed = GC_Helper::PrintSpeed().PrintSpeed();
    speed.SpeedModeCur = 2;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speed, true));
    ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set({720, {360, 720}}, true));

    CSerialize_CaliConfig_Mechanical& mechanical = GC_Helper::CaliConfig_Mechanical();
    ASSERT_TRUE(mechanical.HACH_BaseHeadIndex_list_Set({2, 0}, false));
    ASSERT_TRUE(mechanical.HACV_BaseHeadIndex_list_Set({2, 0}, false));
    ASSERT_TRUE(mechanical.HACH_Image_Set(SHACH_Image{.loopCount = 3}, false));
    ASSERT_TRUE(mechanical.HACV_Image_Set(SHACV_Image{.overlapPercent = 50, .loopCount = 3}, false));
    ASSERT_TRUE(mechanical.HeadVertical_Image_Set(
        SHeadVertical_Image{.scanDir_x = 1, .lineWidth = 1.0f, .overlapPercent = 50, .loopCount = 3}));
    // Differs from the machine's mode 2 and resolution 720 set above, so the surface parallel page
    // has something to correct when it is built.
    ASSERT_TRUE(mechanical.SurfaceParallel_Image_Set(
        SSurfaceParallel_Image{.speedMode = 1, .xFireResolution = 360, .loopCount = 3}));
    m_machine.status(EFallowmere::Ready);
}

void Mechanical::TearDown()
{
    // A test may have switched to inches. The unit is put back before the base class tears down
    // its part.
    Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    CaliPage::TearDown();
}
} // namespace mechanicaltest
