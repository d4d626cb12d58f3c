// The calibration-settings section: which pages a head layout gets, the choices page storing the
// four values at any change and nothing on opening, the spacing pages writing a group's spacing in
// millimetres only once its box is ticked and changed; shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_Setting_Control.h"
#include "Cali_Setting_GroupSpace_Control.h"
#include "Cali_Setting_HeadSpace_Control.h"
#include "Cali_Setting_Normal_Control.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "Info_Cali_Setting_Normal.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
// Every settings file with its bytes: two equal snapshots mean nothing was written.
std::map<std::string, std::string> CaliSettingPagesTest_Files()
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(UiTestKit::UiMachine::settingsFolder()))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[entry.path().string()] = bytes.str();
    }
    return files;
}

// The layout as (group, head) per unit, unit ids from 1.
void CaliSettingPagesTest_Layout(const std::vector<std::pair<int, int>>& places)
{
    std::vector<SActualHeadUnit> units;
    int id = 0;
    for (const auto& [group, head] : places)
    {
        SActualHeadUnit unit;
        unit.groupIndex = group;
        unit.headIndex = head;
        unit.unitIndex = 0;
        unit.unitId = ++id;
        units.push_back(unit);
    }
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, true));
}

double CaliSettingPagesTest_StoredHeadSpace(int group)
{
    CSerialize_ActualHeadLayout fresh;
    EXPECT_TRUE(fresh.Load());
    double mm = -1.0;
    EXPECT_TRUE(fresh.HeadSpace_mm_Get(group, mm));
    return mm;
}

double CaliSettingPagesTest_StoredGroupSpace(int k)
{
    CSerialize_ActualHeadLayout fresh;
    EXPECT_TRUE(fresh.Load());
    double mm = -1.0;
    EXPECT_TRUE(fresh.GroupSpace_mm_Get(k, mm));
    return mm;
}

void CaliSettingPagesTest_Type(QDoubleSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

class CaliSettingPages : public ::testing::Test
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override
    {
        m_page.reset();
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CSerialize_LocalString::IdText_Set(false);
    }
    Cali_Setting_Control& open()
    {
        m_page = std::make_unique<Cali_Setting_Control>();
        m_page->show();
        return *m_page;
    }
    UiTestKit::UiMachine m_machine{"usb3-cali"};
    std::unique_ptr<Cali_Setting_Control> m_page;
};
} // namespace

TEST_F(CaliSettingPages, PagesOfTheHeadLayout)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<int, int>> places;
        std::vector<std::pair<int, QString>> headRows, groupRows;
    } cases[] = {
        {"one group of one head", {{0, 0}}, {}, {}},
        {"one group of four heads", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, {{0, "S183_1"}}, {}},
        {"three groups of one head", {{0, 0}, {1, 0}, {2, 0}}, {}, {{1, "S183_1 - S183_2"}, {2, "S183_1 - S183_3"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CaliSettingPagesTest_Layout(c.places);
        Cali_Setting_Control& page = open();
        ASSERT_NE(page.NormalPage(), nullptr);
        const auto rows = [](const Cali_Setting_Space_Base* spaces) {
            std::vector<std::pair<int, QString>> list;
            for (const auto& row : spaces->Rows())
            {
                // The label carries the unit at its end.
                list.emplace_back(row.groupIndex, row.check->text().section('(', 0, 0));
                EXPECT_FALSE(row.check->isChecked());
                EXPECT_FALSE(row.value->isEnabled());
                EXPECT_EQ(row.value->decimals(), 4);
                EXPECT_EQ(row.value->minimum(), -99999.0);
            }
            return list;
        };
        EXPECT_EQ(page.HeadSpacePage() != nullptr, !c.headRows.empty());
        EXPECT_EQ(page.GroupSpacePage() != nullptr, !c.groupRows.empty());
        if (page.HeadSpacePage())
        {
            EXPECT_EQ(rows(page.HeadSpacePage()), c.headRows);
        }
        if (page.GroupSpacePage())
        {
            EXPECT_EQ(rows(page.GroupSpacePage()), c.groupRows);
        }
    }
}

TEST_F(CaliSettingPages, ChoicesStoredAtAnyChangeNeverOnOpening)
{
    // A stored horizontal colour that no option offers: the first is shown, nothing is written.
    Info_Cali_Setting_Normal::SCommonData values;
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_get(values));
    values.horizonColor = 77;
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_set(values));
    const auto before = CaliSettingPagesTest_Files();
    Cali_Setting_Normal_Control* page = open().NormalPage();
    QComboBox* motor = page->RowBox(0);
    QComboBox* colour = page->RowBox(3);
    ASSERT_GT(motor->count(), 0);
    ASSERT_GT(colour->count(), 1);
    EXPECT_EQ(colour->currentIndex(), 0);
    EXPECT_FALSE(page->RowBox(4)->isVisible());
    UiTestKit::pump();
    EXPECT_EQ(CaliSettingPagesTest_Files(), before);
    // The step motor row stores the other values as shown (and no motor).
    if (motor->count() > 1)
        motor->setCurrentIndex(1);
    else
        emit motor->currentTextChanged(motor->currentText());
    Info_Cali_Setting_Normal::SCommonData stored;
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_get(stored));
    EXPECT_EQ(stored.horizonColor, colour->currentData().toInt());
    EXPECT_EQ(stored.stepColor, page->RowBox(2)->currentData().toInt());
    EXPECT_EQ(stored.dotSizeMode, page->RowBox(1)->currentData().toInt());
    EXPECT_EQ(stored.horizonHead, values.horizonHead) << "no head list: the stored head stays";
    // A colour picked is stored.
    colour->setCurrentIndex(colour->count() - 1);
    ASSERT_TRUE(Info_Cali_Setting_Normal::CommonData_get(stored));
    EXPECT_EQ(stored.horizonColor, colour->itemData(colour->count() - 1).toInt());
}

TEST_F(CaliSettingPages, SpacingWrittenInMillimetresOnceUnlockedAndChanged)
{
    CaliSettingPagesTest_Layout({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    ASSERT_TRUE(GC_Helper::ActualHeadLayout_HeadSpace_mm_Set(1, 25.4));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    Cali_Setting_Control& page = open();
    ASSERT_NE(page.HeadSpacePage(), nullptr);
    ASSERT_NE(page.GroupSpacePage(), nullptr);
    const auto& heads = page.HeadSpacePage()->Rows();
    ASSERT_EQ(heads.size(), 2u);
    EXPECT_DOUBLE_EQ(heads[1].value->value(), 1.0);
    // Ticking writes nothing and unlocks the box; typing writes that group alone.
    const auto before = CaliSettingPagesTest_Files();
    QTest::mouseClick(heads[0].check, Qt::LeftButton, {}, QPoint(4, heads[0].check->height() / 2));
    EXPECT_TRUE(heads[0].value->isEnabled());
    EXPECT_EQ(CaliSettingPagesTest_Files(), before);
    CaliSettingPagesTest_Type(heads[0].value, "2");
    EXPECT_NEAR(CaliSettingPagesTest_StoredHeadSpace(0), 50.8, 1e-4);
    EXPECT_NEAR(CaliSettingPagesTest_StoredHeadSpace(1), 25.4, 1e-4);
    // Unticking locks it again; the value stays written.
    QTest::mouseClick(heads[0].check, Qt::LeftButton, {}, QPoint(4, heads[0].check->height() / 2));
    EXPECT_FALSE(heads[0].value->isEnabled());
    EXPECT_NEAR(CaliSettingPagesTest_StoredHeadSpace(0), 50.8, 1e-4);
    // The group spacing likewise.
    const auto& groups = page.GroupSpacePage()->Rows();
    ASSERT_EQ(groups.size(), 1u);
    QTest::mouseClick(groups[0].check, Qt::LeftButton, {}, QPoint(4, groups[0].check->height() / 2));
    CaliSettingPagesTest_Type(groups[0].value, "-1.5");
    EXPECT_NEAR(CaliSettingPagesTest_StoredGroupSpace(1), -38.1, 1e-4);
}

TEST_F(CaliSettingPages, Shot)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    CaliSettingPagesTest_Layout({{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}});
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_Setting_Control_groups", [&] { return &open(); });
    LumbrelTest::Shot(&open(), "Cali_Setting_Control", "groups");
}
