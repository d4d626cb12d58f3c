// The automatic-cleaning window and its pages without a board: what they open on, what each change
// stores at once (keeping what the spit editor does not show), the enable rules of both pages, the
// spit slot tab, and the shots.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "../Settings/SettingsCheckBoxClick.h"
#include "AutoClean_BeforePrint_Control.h"
#include "AutoClean_Clean_Control.h"
#include "AutoClean_Control.h"
#include "AutoClean_Spit_Control.h"
#include "AutoClean_WhenPrint_Control.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_InkStripe.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PurgeInk.h"
#include "CSerialize_SpitMode.h"
#include "CleaningQtSupport.h"
#include "Info_SpitSlotConfig.h"
#include "PWCParam_Spit_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "SpitConfig_Control.h"
#include "SpitSlotConfig_Control.h"

namespace
{
using namespace CleaningQt;

// The widgets of one page, as the operator finds them.
struct CleaningAutoCleanTest_Page
{
    explicit CleaningAutoCleanTest_Page(QWidget* page)
    {
        // Only direct children are searched, because the sub-pages may have check boxes of their
        // own. value(0) gives null instead of failing on an empty list, so the cases can check the
        // pointers themselves.
        enable = page->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly).value(0);
        // The widgets are told apart by their order: the first radio button is spit, the second
        // clean, and the first spin box the interval. A page that creates them in another order
        // would break these cases without a compile error.
        auto radios = page->findChildren<QRadioButton*>();
        spit = radios.value(0);
        clean = radios.value(1);
        interval = page->findChildren<QSpinBox*>().value(0);
        spitPage = page->findChild<AutoClean_Spit_Control*>();
        cleanPage = page->findChild<AutoClean_Clean_Control*>();
        // Both choices sit in one group widget, the one that the enable box greys out.
        group = spit ? spit->parentWidget() : nullptr;
    }
    // The pointers are borrowed from the page and are valid only while it lives.
    QCheckBox* enable = nullptr;
    QRadioButton* spit = nullptr;
    QRadioButton* clean = nullptr;
    QSpinBox* interval = nullptr;
    AutoClean_Spit_Control* spitPage = nullptr;
    AutoClean_Clean_Control* cleanPage = nullptr;
    QWidget* group = nullptr;
};

// A radio button takes clicks on its circle and text only, not on the rest of a wide row.
void CleaningAutoCleanTest_Choose(QRadioButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

// A spit step with every part away from its default, also those no widget edits (the range) and
// those only a machine with Z or tray shows (the parking positions).
PWCParam_Spit CleaningAutoCleanTest_Spit()
{
    PWCParam_Spit spit;
    spit.m_spitPos_IsOrigin = false;
    spit.m_spitPosition_mm = 12.5f;
    spit.m_duration_ms = 1500;
    spit.m_z = {EAxisPosition(7), 2.5f};
    spit.m_tray = {EAxisPosition(7), 1200};
    // The names used here must be in the purge and spit lists that the case seeds. Both are the
    // second entry there, so falling back to the first one would show.
    spit.m_purge.m_purgeUnitNames = {"Purge B"};
    spit.m_spitSimple.m_spitUnitNames = {"Spit 2"};
    CPWCParam_SpitParam& parameters = spit.m_spitSimple.m_spitParam;
    parameters.spitCount_Set(30);
    // Has to stay within the bound the case sets up: a print speed of 3000 allows 1500, and 800 is
    // below that. A value above it could not be expected to come back unchanged.
    parameters.frquency_Hz_Set(800);
    parameters.interval_ms_Set(60);
    parameters.spitRang_Min_Set(3);
    parameters.spitRang_Max_Set(7);
    return spit;
}

void CleaningAutoCleanTest_Axes(bool present)
{
    // Both records are copied, changed in their presence flag only and written back, so the other
    // axis settings survive. The tray is not written when the Z record is refused.
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_Z z = axes.AxisCommon_z();
    z.zEnable = present;
    SAxisCommon_Tray tray = axes.AxisCommon_tray();
    tray.motor_exist = present;
    ASSERT_TRUE(axes.AxisCommon_z_Set(z, true) && axes.AxisCommon_tray_Set(tray, true));
}

class CleaningAutoClean : public Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The automatic list gets two procedures, so index 1 is a real choice and index 7 is out
        // of range.
        CPWCConfigCleanData three;
        three.m_cleanType = EPwcCleanType::Auto;
        three.m_programmes = {Procedure(L"C"), Procedure(L"D")};
        // The list set below replaces all clean data, so the record for Operator_2 is copied first
        // and passed along.
        CPWCConfigCleanData two = *GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(EPwcCleanType::Operator_2);
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({two, three}, true));
    }
    static PWCParam_Clean_BeforePrint Before()
    {
        // The settings are reloaded before reading, so the cases see what the page saved to file
        // and not just what it left in memory. The record is returned by value and stays as it was
        // after a later reload.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint();
    }
    static PWCParam_Clean_WhenPrint When()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint();
    }
    static void Store(EAutoCleanType type, int index, bool enable = false)
    {
        PWCParam_Clean_BeforePrint before = GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint();
        before.m_enable = enable;
        before.m_autoCleanType = type;
        before.m_clean_SubItemIndex = index;
        PWCParam_Clean_WhenPrint when = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint();
        // Assigning through the base type copies only the part that both records share, so the two
        // pages start with the same type and procedure index. What the while-printing record adds,
        // such as its pass interval, is kept.
        static_cast<SPWCParam_AutoClean&>(when) = before;
        ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(before, true));
        ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint_Set(when, true));
    }
    void Show(QWidget* page)
    {
        page->show();
        // Waits until the window is really on screen, as the clicks and keys that follow are meant
        // for a visible page. A failed wait ends this helper only, not the case.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page));
    }
};
} // namespace

TEST_F(CleaningAutoClean, BothPagesOpenGreyedOutAndEnablingSavesAtOnce)
{
    // The enable argument is left at its default of false, so both pages must open with the group
    // greyed out.
    Store(EAutoCleanType::Spit, 0);
    AutoClean_BeforePrint_Control before;
    AutoClean_WhenPrint_Control when;
    for (QWidget* page : {static_cast<QWidget*>(&before), static_cast<QWidget*>(&when)})
    {
        Show(page);
        CleaningAutoCleanTest_Page widgets(page);
        ASSERT_TRUE(widgets.enable && widgets.group && widgets.interval);
        EXPECT_FALSE(widgets.enable->isChecked());
        EXPECT_FALSE(widgets.group->isEnabled());
        EXPECT_EQ(widgets.interval->minimum(), 1);
        EXPECT_EQ(widgets.interval->maximum(), 3000);
        QTest::mouseClick(widgets.enable, Qt::LeftButton);
        EXPECT_TRUE(widgets.group->isEnabled());
        // The old number is selected so that the typed digits replace it; otherwise 25 would be
        // added to the digits already there. No Enter key follows, so the value has to be stored
        // while it is being typed.
        widgets.interval->selectAll();
        QTest::keyClicks(widgets.interval, "25");
    }
    // Read after both pages have been used. Both are still open, so this also shows that the save
    // of one did not undo the record of the other.
    EXPECT_TRUE(Before().enable());
    EXPECT_EQ(Before().jobInterval(), 25);
    EXPECT_TRUE(When().enable());
    EXPECT_EQ(When().passInterval(), 25);
}

TEST_F(CleaningAutoClean, TheChoiceOfSpitOrCleanSwapsTheSubPagesAndIsStored)
{
    Store(EAutoCleanType::Spit, 0, true);
    AutoClean_BeforePrint_Control before;
    AutoClean_WhenPrint_Control when;
    for (QWidget* page : {static_cast<QWidget*>(&before), static_cast<QWidget*>(&when)})
    {
        Show(page);
        CleaningAutoCleanTest_Page widgets(page);
        EXPECT_TRUE(widgets.spit->isChecked());
        EXPECT_TRUE(widgets.spitPage->isEnabled());
        EXPECT_FALSE(widgets.cleanPage->isEnabled());
        CleaningAutoCleanTest_Choose(widgets.clean);
        EXPECT_FALSE(widgets.spitPage->isEnabled());
        EXPECT_TRUE(widgets.cleanPage->isEnabled());
    }
    // Both pages saved their choice to a record of their own, so both files' values are checked
    // after the loop.
    EXPECT_EQ(Before().autoCleanType(), EAutoCleanType::CleanList);
    EXPECT_EQ(When().autoCleanType(), EAutoCleanType::CleanList);
    CleaningAutoCleanTest_Page widgets(&before);
    CleaningAutoCleanTest_Choose(widgets.spit);
    EXPECT_TRUE(widgets.spitPage->isEnabled());
    EXPECT_EQ(Before().autoCleanType(), EAutoCleanType::Spit);
}

TEST_F(CleaningAutoClean, SpitParametersAndTheProcedureAreStoredAtOnce)
{
    Store(EAutoCleanType::Spit, 0, true);
    AutoClean_WhenPrint_Control page;
    Show(&page);
    CleaningAutoCleanTest_Page widgets(&page);
    // The spit editor's duration (its first spin box after the spit parameters) saves the whole record.
    QSpinBox* duration = nullptr;
    // The box is known by its content: it shows the stored duration and allows up to 999999.
    // Should several match, the last one is taken; with none, the check after the loop stops the
    // case.
    for (QSpinBox* box : widgets.spitPage->findChildren<QSpinBox*>())
    {
        if (box->value() == GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint().pwcParam_Spit().duration_ms() &&
            box->maximum() == 999999)
            duration = box;
    }
    ASSERT_NE(duration, nullptr);
    duration->selectAll();
    QTest::keyClicks(duration, "1234");
    EXPECT_EQ(When().pwcParam_Spit().duration_ms(), 1234);

    CleaningAutoCleanTest_Choose(widgets.clean);
    auto* procedures = widgets.cleanPage->findChild<QComboBox*>();
    // The two entries are the procedures C and D that SetUp put in the automatic list. The Down
    // key moves from the first to the second, which is stored as index 1.
    ASSERT_EQ(procedures->count(), 2);
    procedures->setFocus();
    QTest::keyClick(procedures, Qt::Key_Down);
    EXPECT_EQ(When().clean_SubItemIndex(), 1);
    EXPECT_EQ(When().pwcParam_Spit().duration_ms(), 1234) << "the spit record is saved with any change";
}

TEST_F(CleaningAutoClean, ASaveKeepsWhatTheSpitEditorDoesNotShow)
{
    // Gives the names in CleaningAutoCleanTest_Spit something to refer to, so the editor can find
    // them when it loads the step and hand them back on a save.
    ASSERT_TRUE(GC_Helper::PurgeInk().PurgeInfo_list_Set({{"Purge A", ""}, {"Purge B", ""}}, true));
    std::vector<SSpitMode_Unit> units(2);
    units[0].Name = "Spit 1";
    units[1].Name = "Spit 2";
    ASSERT_TRUE(GC_Helper::SpitMode().Unit_list_Set(units, true));
    // The spit frequency's bound is half the high print speed.
    ASSERT_TRUE(GC_Helper::PrintSpeed().speed_value_set(3, 3000, true));
    // Without the axes the editor has no control for the parking positions, yet a save must still
    // keep them. The second pass covers this.
    for (const bool axes : {true, false})
    {
        SCOPED_TRACE(axes ? "with Z and tray" : "without Z and tray");
        CleaningAutoCleanTest_Axes(axes);
        Store(EAutoCleanType::Spit, 0, true);
        PWCParam_Clean_BeforePrint before = GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint();
        before.m_spit = CleaningAutoCleanTest_Spit();
        PWCParam_Clean_WhenPrint when = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint();
        when.m_spit = before.m_spit;
        ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_BeforePrint_Set(before, true));
        ASSERT_TRUE(GC_Helper::PWCAutoClean().pwcParam_Clean_WhenPrint_Set(when, true));
        // Checked before a page is opened, so that a part lost by the file itself is not blamed on
        // the editor.
        const PWCParam_Spit seeded = Before().pwcParam_Spit();
        ASSERT_EQ(seeded, CleaningAutoCleanTest_Spit()) << "the file keeps every part of the step";

        AutoClean_BeforePrint_Control beforePage;
        AutoClean_WhenPrint_Control whenPage;
        const QWidget* pages[] = {&beforePage, &whenPage};
        for (QWidget* page : {static_cast<QWidget*>(&beforePage), static_cast<QWidget*>(&whenPage)})
        {
            Show(page);
            ASSERT_EQ(page->findChildren<PWCParam_Z_Pos_Control*>().size(), axes ? 1 : 0);
            CleaningAutoCleanTest_Page widgets(page);
            // The interval lies outside the spit editor, but changing it saves the whole record,
            // the spit step included. This is where values without a widget could be lost.
            widgets.interval->selectAll();
            QTest::keyClicks(widgets.interval, "25");
        }
        EXPECT_EQ(Before().jobInterval(), 25);
        EXPECT_EQ(When().passInterval(), 25);
        EXPECT_EQ(Before().pwcParam_Spit(), seeded) << "the range and the positions are kept";
        EXPECT_EQ(When().pwcParam_Spit(), seeded);

        // The expected step is the seeded one with only the count changed from 30 to 45. Comparing
        // whole steps then covers all other parts at once.
        PWCParam_Spit counted = seeded;
        counted.m_spitSimple.m_spitParam.spitCount_Set(45);
        for (const QWidget* page : pages)
        {
            auto* spitParameters = page->findChild<SpitConfig_Control*>();
            ASSERT_NE(spitParameters, nullptr);
            QSpinBox* count = spitParameters->findChildren<QSpinBox*>().value(0);
            ASSERT_NE(count, nullptr);
            // Confirms that the first spin box is the count: 30 is the seeded count and differs
            // from the other numbers of the step.
            ASSERT_EQ(count->value(), 30);
            count->selectAll();
            QTest::keyClicks(count, "45");
        }
        EXPECT_EQ(Before().pwcParam_Spit(), counted) << "the new count, the range kept";
        EXPECT_EQ(When().pwcParam_Spit(), counted);
    }
}

TEST_F(CleaningAutoClean, AnUnknownTypeOrIndexIsReplacedOnTheNextSave)
{
    // Neither spit nor clean is chosen, and index 7 is past the two procedures seeded in SetUp.
    Store(EAutoCleanType::None, 7, true);
    AutoClean_BeforePrint_Control before;
    AutoClean_WhenPrint_Control when;
    CleaningAutoCleanTest_Page b(&before);
    CleaningAutoCleanTest_Page w(&when);
    for (const CleaningAutoCleanTest_Page* widgets : {&b, &w})
    {
        EXPECT_FALSE(widgets->spit->isChecked());
        EXPECT_FALSE(widgets->clean->isChecked());
        EXPECT_FALSE(widgets->spitPage->isEnabled());
        EXPECT_EQ(widgets->cleanPage->SubItemIndex_Get(), 0) << "the first procedure";
    }
    // The two pages differ for an unknown type: the before-print page greys out the procedure, the
    // while-printing page leaves it open.
    EXPECT_FALSE(b.cleanPage->isEnabled());
    EXPECT_TRUE(w.cleanPage->isEnabled()) << "the while-printing page offers the procedure";
    Show(&before);
    b.interval->selectAll();
    // Editing the interval alone is enough to replace the unknown values: the type becomes
    // CleanList and index 7 becomes 0, as the page showed.
    QTest::keyClicks(b.interval, "3");
    EXPECT_EQ(Before().autoCleanType(), EAutoCleanType::CleanList);
    EXPECT_EQ(Before().clean_SubItemIndex(), 0);
}

TEST_F(CleaningAutoClean, SpitSlotStoresItsValuesAndYieldsToTheInkStripe)
{
    SpitSlotConfig_Control page;
    Show(&page);
    auto* enable = page.findChild<QCheckBox*>();
    auto boxes = page.findChildren<QDoubleSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_FALSE(enable->isChecked());
    EXPECT_FALSE(boxes[0]->isEnabled());
    // Both width boxes follow the enable box, and the values can be edited only once it is ticked.
    SettingsCheckBoxClick(enable);
    EXPECT_TRUE(boxes[0]->isEnabled() && boxes[1]->isEnabled());
    // The second box is the slot width, as the stored value below shows. The comparison there
    // leaves a small margin because the box works in double and the record in float.
    boxes[1]->selectAll();
    QTest::keyClicks(boxes[1], "12");
    UiTestKit::UiMachine::reloadSettings();
    Info_SpitSlotConfig::SCommonData stored;
    ASSERT_TRUE(Info_SpitSlotConfig::CommonData_get(stored));
    EXPECT_TRUE(stored.enable);
    EXPECT_NEAR(stored.slotWidth, 12.0f, 0.01f);

    SInkStripeParam stripe = GC_Helper::InkStripe().InkStripeParam();
    stripe.mode = 1;
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set(stripe, false));
    // The stripe was changed in memory behind the page's back, so the page has to be told to look
    // again. With stripe mode 1 the whole page is greyed out, not just the two boxes.
    page.Update_Global_Enable();
    EXPECT_FALSE(page.isEnabled());
}

TEST_F(CleaningAutoClean, Shot)
{
    Store(EAutoCleanType::Spit, 0, true);
    AutoClean_Control window;
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    // Stops here if the number of tabs changes, since the shots are named by tab number: tabs 0 to
    // 2 give the names 1 to 3.
    ASSERT_EQ(tabs->count(), 3);
    for (int tab = 0; tab < tabs->count(); ++tab)
    {
        tabs->setCurrentIndex(tab);
        LumbrelTest::Shot(&window, "AutoClean_Control", std::to_string(tab + 1));
    }
        std::unique_ptr<AutoClean_Control> golden;
        // The loop takes its count from the window above, while the callback finds the tab widget
        // anew in the page it is handed.
        for (int tab = 0; tab < tabs->count(); ++tab)
            EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_AutoClean_Control_" + std::to_string(tab + 1), LumbrelTest::Maker(golden),
                                     [tab](QWidget* page) { page->findChild<QTabWidget*>()->setCurrentIndex(tab); });
}
