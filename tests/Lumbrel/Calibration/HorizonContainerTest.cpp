// The horizontal calibration section: its settings bar (key choice, stored at once, one signal per
// change), the offered calibration types, the stored type and the sub-page it rebuilds, and the
// reload of the sub-page when the key changes.
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPointer>
#include <QSignalSpy>

#include <filesystem>

#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "CSerialize_Resolution.h"
#include "Cali_Horizon_Control.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "Cali_Horizon_Verify_Control.h"
#include "Cali_Horizon_bidir_Control.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "HorizonQtTestSupport.h"
#include "LumbrelTestSupport.h"

using namespace horizonqttest;

namespace
{
// Checks how the stored horizontal parameters steer the container page. The stored type decides
// which sub-page is built, the type box stores a new type and rebuilds it, and the settings bar
// stores the key and signals the change so that the sub-page reloads. The tests first prepare the
// settings, then build the page, move a box and read the result back from the file. Refusals are
// switched on around single steps to show what stays as it was when a store or a lookup fails.
class HorizonContainer : public HorizonQtPage
{
};

// Reads from the file through a new object, so only what was really written counts.
SCaliParam_Horizontal HorizonContainer_Fresh()
{
    CSerialize_CaliConfig_Horizon fresh;
    EXPECT_TRUE(fresh.Load());
    return fresh.CaliParam_Horizontal();
}

// Changes only the type in a copy of the whole record, so the key fields stored beside it survive.
// The write goes to the file, where HorizonContainer_Fresh looks for it. The ASSERT leaves just
// this helper, not the calling test.
void HorizonContainer_StoreType(int type)
{
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.subType = type;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true));
}

// Head 0 only (units 1 to 4).
void HorizonContainer_OneHead()
{
    std::vector<SActualHeadUnit> units;
    for (const SActualHeadUnit& unit : GC_Helper::ActualHeadLayout().ItemInfo_list())
        if (unit.headIndex == 0)
            units.push_back(unit);
    // Kept in memory only, so the next reloadSettings brings the second head back for the cases
    // that follow.
    ASSERT_TRUE(GC_Helper::ActualHeadLayout().ItemInfo_list_Set(units, false));
}
} // namespace

TEST_F(HorizonContainer, OfferedTypesFollowTheHeadCount)
{
    struct SCase
    {
        bool oneHead;
        int storedType;
        std::vector<int> offered;
        int shown;       // the box's current item
        // Must be an empty string rather than null for "no sub-page", because the loop reads its
        // first character.
        const char* sub; // the sub-page's class, empty for none
    };
    // With two heads the per-head types 3 and 4 are offered ahead of the others; with one head
    // they drop out. A stored type missing from the list leaves the box on its first item: 9 shows
    // 3 and builds no sub-page.
    const SCase cases[] = {
        {false, 1, {3, 4, 1, 2, 5, 6}, 1, "Cali_Horizon_Unidir_Control"},
        {false, 4, {3, 4, 1, 2, 5, 6}, 4, "Cali_Horizon_Unidir_Head_Control"},
        {false, 5, {3, 4, 1, 2, 5, 6}, 5, "Cali_Horizon_bidir_Control"},
        {false, 6, {3, 4, 1, 2, 5, 6}, 6, "Cali_Horizon_Verify_Control"},
        // A stored per-head type on a one-head machine still builds its page; the box shows the first.
        {true, 3, {1, 2, 5, 6}, 1, "Cali_Horizon_Unidir_Head_Control"},
        {false, 9, {3, 4, 1, 2, 5, 6}, 3, ""},
        {false, 0, {3, 4, 1, 2, 5, 6}, 3, ""},
    };
    for (const SCase& c : cases)
    {
        // The stored type alone identifies a failing row, as no two rows share one.
        SCOPED_TRACE(c.storedType);
        UiTestKit::UiMachine::reloadSettings();
        // Has to follow reloadSettings, which would undo it, and precede the page, which reads the
        // head count when built.
        if (c.oneHead)
            HorizonContainer_OneHead();
        HorizonContainer_StoreType(c.storedType);
        Cali_Horizon_Control page;
        ASSERT_NE(page.CaliType_Box(), nullptr);
        EXPECT_EQ(ComboData(page.CaliType_Box()), c.offered);
        EXPECT_EQ(page.CaliType_Box()->currentData().toInt(), c.shown);
        if (*c.sub)
        {
            // Stops here on a null sub-page, because the next line dereferences it.
            ASSERT_NE(page.SubControl(), nullptr);
            EXPECT_STREQ(page.SubControl()->metaObject()->className(), c.sub);
        }
        else
            EXPECT_EQ(page.SubControl(), nullptr);
        // Opening stores nothing.
        EXPECT_EQ(HorizonContainer_Fresh().subType, c.storedType);
    }
}

TEST_F(HorizonContainer, ChosenTypeIsStoredAndRebuildsTheSubPage)
{
    {
        // The inner scope destroys this page before the settings are reloaded for the second one.
        Cali_Horizon_Control page;
        // A QPointer turns null when its widget is deleted, so it can show that the old sub-page
        // is destroyed at once and not merely hidden.
        QPointer<QWidget> first = page.SubControl();
        page.CaliType_Box()->setCurrentIndex(page.CaliType_Box()->findData(5));
        EXPECT_EQ(HorizonContainer_Fresh().subType, 5);
        EXPECT_TRUE(first.isNull());
        ASSERT_NE(qobject_cast<Cali_Horizon_bidir_Control*>(page.SubControl()), nullptr);
        EXPECT_EQ(page.findChildren<Cali_Horizon_Unidir_Control*>().size(), 0);

        // A refused store keeps the old sub-page while the box shows the new choice.
        wendlecot_test::RecordSet_Refuse("SCaliParam_Horizontal");
        QWidget* bidir = page.SubControl();
        page.CaliType_Box()->setCurrentIndex(page.CaliType_Box()->findData(6));
        // The same pointer means the sub-page was neither rebuilt nor replaced.
        EXPECT_EQ(page.SubControl(), bidir);
        EXPECT_EQ(HorizonContainer_Fresh().subType, 5);
        wendlecot_test::RecordSet_Refuse("");
    }
    UiTestKit::UiMachine::reloadSettings();
    // Built after the reload, so the type 5 it shows comes from the file and not from the first
    // page.
    Cali_Horizon_Control again;
    EXPECT_EQ(again.CaliType_Box()->currentData().toInt(), 5);
    EXPECT_NE(qobject_cast<Cali_Horizon_bidir_Control*>(again.SubControl()), nullptr);
}

TEST_F(HorizonContainer, KeyChangeReloadsEverySubPage)
{
    // One type for each sub-page that shows values stored under the key: per unit, per head and
    // bidirectional.
    for (const int type : {1, 3, 5})
    {
        SCOPED_TRACE(type);
        UiTestKit::UiMachine::reloadSettings();
        HorizonContainer_StoreType(type);
        Cali_Horizon_Control page;
        QComboBox* speed = page.Setting_Control()->PrintSpeed_Box();
        speed->setCurrentIndex(speed->findData(3));
        EXPECT_EQ(HorizonContainer_Fresh().printSpeed, 3);
        // qobject_cast yields null for any other class, so just the block that fits the current
        // type runs.
        if (auto* unit = qobject_cast<Cali_Horizon_Unidir_Control*>(page.SubControl()))
        {
            // Row 1 is K_2, unit 5, and under speed 3 its left-to-right value is 100 + 5 = 105.
            EXPECT_EQ(unit->Rows()[1].checkBox->text(), QString("K_2,105+ "));
        }
        if (auto* head = qobject_cast<Cali_Horizon_Unidir_Head_Control*>(page.SubControl()))
        {
            // Only the ending is compared, since the value is what depends on the key; the head's
            // name stands in front of it.
            EXPECT_TRUE(head->Rows()[0].checkBox->text().endsWith(" 105+"));
        }
        if (auto* bidir = qobject_cast<Cali_Horizon_bidir_Control*>(page.SubControl()))
        {
            // The value is placed under speed 2 while the box stands on 3. Moving the box back is
            // then a real change, and 0.5 can appear only if the page reloads under the new key.
            ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Bidir_Left2Right(Key(2), 0.5f, false));
            speed->setCurrentIndex(speed->findData(2));
            EXPECT_DOUBLE_EQ(bidir->Current_Box()->value(), 0.5);
        }
    }
}

TEST_F(HorizonContainer, SettingBarStoresTheKeyOnEveryChange)
{
    Cali_Horizon_Setting_Control bar;
    // Attached after construction, so it counts the changes made by the test and not what happened
    // while the bar was filled.
    QSignalSpy changed(&bar, &Cali_Horizon_Setting_Control::signal_UIData_Changed);
    ASSERT_NE(bar.Waveform_Box(), nullptr);
    EXPECT_EQ(ComboData(bar.PrintSpeed_Box()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(bar.PrintSpeed_Box()->currentData().toInt(), 2);
    EXPECT_EQ(bar.XResolution_Box()->currentData().toInt(), 720);
    EXPECT_EQ(bar.Waveform_Box()->currentData().toInt(), 1);
    EXPECT_EQ(changed.count(), 0);

    bar.Waveform_Box()->setCurrentIndex(bar.Waveform_Box()->findData(2));
    EXPECT_EQ(changed.count(), 1);
    SCaliParam_Horizontal fresh = HorizonContainer_Fresh();
    // One box moved, but the whole key is stored: speed and resolution must keep their values
    // beside the new waveform.
    EXPECT_EQ(fresh.printSpeed, 2);
    EXPECT_EQ(fresh.xResolution, 720);
    EXPECT_EQ(fresh.waveformMode, 2);

    // A refused store still announces the change: the pages reload under the kept key.
    wendlecot_test::RecordSet_Refuse("SCaliParam_Horizontal");
    bar.PrintSpeed_Box()->setCurrentIndex(bar.PrintSpeed_Box()->findData(1));
    EXPECT_EQ(changed.count(), 2);
    // The file keeps speed 2, although the box now stands on 1.
    EXPECT_EQ(HorizonContainer_Fresh().printSpeed, 2);
}

TEST_F(HorizonContainer, SettingBarWithoutWaveformsKeepsTheStoredOne)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().VecCaliWaveform_Set({}, false));
    Info_Cali_Horizon_Setting::SDisplayData texts;
    ASSERT_TRUE(Info_Cali_Horizon_Setting::DisplayData_get(texts));
    // The case makes sense only when the emptied list really leads to no waveform choice;
    // otherwise it is skipped instead of failing.
    if (!texts.waveformModeList.empty())
        GTEST_SKIP() << "the procedure always offers a waveform";
    Cali_Horizon_Setting_Control bar;
    EXPECT_EQ(bar.Waveform_Box(), nullptr);
    // Counts direct children only, because combo boxes bring inner widgets of their own.
    EXPECT_EQ(bar.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 4);
    bar.PrintSpeed_Box()->setCurrentIndex(bar.PrintSpeed_Box()->findData(3));
    // Without a waveform box the bar has nothing to read for that field, so storing a new speed
    // must carry over the old waveform 1.
    EXPECT_EQ(HorizonContainer_Fresh().waveformMode, 1);
}

TEST_F(HorizonContainer, UnsupportedResolutionIsReplacedAtOpening)
{
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.xResolution = 333;
    ASSERT_TRUE(GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true));
    Info_Cali_Horizon_Setting::SDisplayData texts;
    ASSERT_TRUE(Info_Cali_Horizon_Setting::DisplayData_get(texts));
    // Guards the calls to front() below, which are undefined on an empty list.
    ASSERT_FALSE(texts.xResolutionList.empty());
    Cali_Horizon_Setting_Control bar;
    // Here opening does store: a resolution that is not offered gives way to the first one in the
    // list, in the file as well as in the box.
    EXPECT_EQ(HorizonContainer_Fresh().xResolution, texts.xResolutionList.front().first);
    EXPECT_EQ(bar.XResolution_Box()->currentData().toInt(), texts.xResolutionList.front().first);
}

TEST_F(HorizonContainer, ShotPerSubPage)
{
    // In the operator's words, not the text ids the other cases compare.
    CSerialize_LocalString::IdText_Set(false);
    for (const int type : {1, 3, 5, 6})
    {
        UiTestKit::UiMachine::reloadSettings();
        HorizonContainer_StoreType(type);
        Cali_Horizon_Control page;
        page.resize(1100, 560);
        // The type in the name keeps the four pictures apart, and the golden trees below do the
        // same.
        EXPECT_FALSE(LumbrelTest::Shot(&page, "Cali_Horizon_Control", "type" + std::to_string(type)).empty());
        std::unique_ptr<Cali_Horizon_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Cali_Horizon_Control_type" + std::to_string(type), LumbrelTest::Maker(golden));
    }
}

TEST_F(HorizonContainer, SettingBarStaysEmptyWithoutItsTexts)
{
    // The supported X resolutions cannot be read: no texts, so no widgets and nothing stored.
    wendlecot_test::XJobResolution_SupportList_Refuse(true);
    const std::filesystem::path file(GC_Helper::CaliConfig_Horizon().XmlFilePath_Get());
    std::filesystem::remove(file);
    Cali_Horizon_Setting_Control bar;
    // The refusal matters only while the bar is being built, so it is lifted before the checks.
    wendlecot_test::XJobResolution_SupportList_Refuse(false);
    EXPECT_EQ(bar.PrintSpeed_Box(), nullptr);
    // Searches all levels, so not even a nested label or box may have been created.
    EXPECT_TRUE(bar.findChildren<QWidget*>().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(file));
}
