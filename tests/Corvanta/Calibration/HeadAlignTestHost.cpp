/*
 * Prepares the stored settings that the head alignment page tests start from, and gives those
 * tests helpers to read and change them. SetUp fills the shared stores behind GC_Helper, partly
 * through the same helpers the tests use. Those ending in _Store copy a record out of a shared
 * store, change the copy and save it. StoredOffset and StoredLineLocation load a fresh object from
 * the files instead, so a test can tell a saved value from one held only in memory.
 */
#include "HeadAlignTestHost.h"

#include <gtest/gtest.h>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "EColorCode.h"
#include "EGeneralUnit.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Kelmarsh.h"
#include "Serialize_MapId.h"
#include "SettingsTestSupport.h"

namespace headaligntest
{
double Dots_mm(double dots)
{
    // The float constant is widened on purpose of an equal result: 25.4f is slightly below 25.4,
    // and a double constant would differ in the last digits. 36 dots give about 2.54 mm.
    return dots / 360.0 * static_cast<double>(25.4f);
}

double StoredOffset(int unitId)
{
    CSerialize_CaliInfo_Vertical fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.YOffset_Positive_mm_Get(unitId);
}

CSerialize_CaliConfig_LineLocation StoredLineLocation()
{
    CSerialize_CaliConfig_LineLocation fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh;
}

void Description_Write(bool withText)
{
    // Without text the file is still written, only with no description entry in it.
    const std::string body = withText ? "<Description_Cali_headVerPos><Description>Print, read, apply.</Description></Description_Cali_headVerPos>" : "";
    settingstest::File_Write(settingstest::SettingsFolder() / "CaliDescription.xml", settingstest::SettingsXml(body));
    // The description file is read on first use after a restart of the settings layer.
    Fendrake::UnInitialize();
}

// The argument is a plain function pointer, so a lambda passed here cannot capture anything. A
// failed assertion leaves this helper only; the calling test goes on.
void HeadVerPos_Store(void (*change)(SHeadVerPosParam&))
{
    SHeadVerPosParam param = GC_Helper::CaliConfig_LineLocation().headVerPosParam();
    change(param);
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().headVerPosParam(param, true));
}

void ColorPosition_Store(void (*change)(SColorPositionImage&))
{
    SColorPositionImage image = GC_Helper::CaliConfig_LineLocation().ColorPositionImage();
    change(image);
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().ColorPositionImage(image, true));
}

void Resolution_Store(int resolution)
{
    SCartHeadBaseInfo base = GC_Helper::CartUnit().CartHeadBaseInfo();
    base.yResolution = resolution;
    ASSERT_TRUE(GC_Helper::CartUnit().CartHeadBaseInfo_Set(base, true));
}

void HeadAlignment::SetUp()
{
    CaliPage::SetUp();
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set({{0, 0, 0, 1, L"H1"},
                                                                 {0, 0, 1, 2, L"H1"},
                                                                 {0, 0, 2, 3, L"H1"},
                                                                 {0, 1, 0, 4, L"H2"},
                                                                 {0, 1, 1, 5, L"H2"},
                                                                 {0, 2, 0, 6, L"H3"}},
                                                                true));
    ASSERT_TRUE(GC_Helper::MapId().vecUnitId_vs_MapId_Set({{1, 0}, {2, 1}, {3, 2}, {4, 3}}, true));
    // Indexed by unit id minus 1: unit 3 gets Y, the colour discarded below, while K is shared by
    // units 1 and 5 and C by units 2 and 6.
    const EColorCode colours[] = {EColorCode::K, EColorCode::C, EColorCode::Y, EColorCode::M, EColorCode::K, EColorCode::C};
    std::vector<SCartUnit> units;
    for (int id = 1; id <= 6; ++id)
    {
        SCartUnit unit;
        unit.unitId = id;
        unit.colorCode = colours[id - 1];
        unit.yPos_mm = 10.0 + id;
        units.push_back(unit);
    }
    // This call and the next pass false and change memory only; Resolution_Store then saves the
    // same store, so it has to come after them.
    ASSERT_TRUE(GC_Helper::CartUnit().ItemInfo_list_Set(units, false));
    ASSERT_TRUE(GC_Helper::CartUnit().discardedColor_list_Set({EColorCode::Y}, false));
    Resolution_Store(360);

    CColorGroupInfo group;
    // Finds the group the patterns use. Only the stored group with its key gets new items, and the
    // others are written back as they were. Colour index 1 goes with unit 3 and index 2 with unit
    // 2, so index order and unit order differ.
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    std::vector<CColorGroupInfo> groups = GC_Helper::ColorGroup().ItemInfo_list();
    for (CColorGroupInfo& stored : groups)
        if (stored.Key == group.Key)
            stored.Items = {{.colorIndex = 0, .unitId = 1}, {.colorIndex = 1, .unitId = 3}, {.colorIndex = 2, .unitId = 2}, {.colorIndex = 3, .unitId = 4}};
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set(groups, true));

    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{1, Dots_mm(1.0)}, {4, 0.25}}, true));
    HeadVerPos_Store([](SHeadVerPosParam& param) {
        param.standardUnitId = 2;
        param.calibrationUnitId = 4;
        param.patternParam = 12;
    });
    SPatternStepImage step{5, 5};
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().patternStepImage(step, true));
    ColorPosition_Store([](SColorPositionImage& image) {
        image.baseColorIndex = 0;
        image.caliColorIndex = 2;
        image.scanMode = 1;
        image.colorWidth = 2.0f;
        image.intersectionWidth = 1.0f;
    });
}

void HeadAlignment::TearDown()
{
    Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    CaliPage::TearDown();
}
} // namespace headaligntest
