// The status bar: its strip in order, the Z label only with a Z axis, the positions and the spit
// state following the printer and the settings within a refresh, the company name as stored, the
// stored sub ink tanks.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "BottomStatus_Control.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_InkSensor_SubTank.h"
#include "EColorCode.h"
#include "EFallowmere.h"
#include "FallowmereControl.h"
#include "GC_Helper.h"
#include "InkTankControl.h"
#include "LumbrelTestSupport.h"
#include "PS_Helper.h"
#include "SubInkTankControl.h"
#include "TolvUIHelper.h"
#include "UiMachine.h"

namespace
{
// The machine with or without a Z axis, spitting as asked, a company name.
void BottomStatusTest_Settings(bool zAxis, bool spit, const std::wstring& company)
{
    // Each settings block is read, changed in one field and stored whole, so its other fields keep
    // their values. A failed ASSERT in this void function leaves only the function: the calling
    // test is marked failed but runs on.
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = zAxis;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_enable_spit = spit;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, false));
    ASSERT_TRUE(GC_Helper::DPConfig().OemCompanyName_Set(company, false));
}

// The machine is a member, so it is up before SetUp and still there during TearDown, and each test
// gets a new one. The id-text switch is static and outlives the fixture; TearDown turns it off so
// that later tests read real words.
class BottomStatusTest : public ::testing::Test
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override { CSerialize_LocalString::IdText_Set(false); }
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(BottomStatusTest, StripInOrderAndZOnlyWithAZAxis)
{
    for (const bool zAxis : {true, false})
    {
        SCOPED_TRACE(zAxis ? "with Z" : "without Z");
        // The settings come before the bar is built, because the presence of the Z label is
        // checked on a new bar for each value.
        BottomStatusTest_Settings(zAxis, true, L"Dealer & Co");
        m_machine.status(EFallowmere::Ready);
        BottomStatus_Control bar;
        bar.show();
        auto* row = qobject_cast<QHBoxLayout*>(bar.layout());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->contentsMargins(), QMargins(8, 0, 8, 0));
        EXPECT_EQ(row->spacing(), 8);
        EXPECT_EQ(bar.Refresh_Timer()->interval(), 1000);
        EXPECT_TRUE(bar.Refresh_Timer()->isActive());
        // The null entry stands for the spacer, which has no widget to compare. The strip has
        // eight items without a Z axis and nine with one, Z last.
        std::vector<QWidget*> order = {
            bar.FallowmereControl_Get(), nullptr,          bar.SubInkTank_Get(), bar.Company_Label(), bar.Spit_Label(),
            bar.Spare_Label(),           bar.XPos_Label(), bar.YPos_Label()};
        if (zAxis)
            order.push_back(bar.ZPos_Label());
        ASSERT_EQ(row->count(), static_cast<int>(order.size()));
        for (int i = 0; i < row->count(); ++i)
        {
            if (order[static_cast<size_t>(i)] == nullptr)
            {
                ASSERT_NE(row->itemAt(i)->spacerItem(), nullptr) << i;
                // An expanding spacer takes up the spare width, which keeps the printer status at
                // the left and everything after it at the right.
                EXPECT_EQ(row->itemAt(i)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            }
            else
                EXPECT_EQ(row->itemAt(i)->widget(), order[static_cast<size_t>(i)]) << i;
        }
        EXPECT_EQ(bar.ZPos_Label() != nullptr, zAxis);
        // The ampersand has to come back single and unescaped.
        EXPECT_EQ(bar.Company_Label()->text(), "Dealer & Co");
        EXPECT_EQ(bar.Spare_Label()->text(), "");
        // Called directly so that the positions can be checked without waiting for the one-second
        // timer.
        bar.On_Timer();
        // Only the start is compared, so the way the zero's decimals are written does not matter
        // here.
        EXPECT_TRUE(bar.XPos_Label()->text().startsWith("X(mm):0")) << bar.XPos_Label()->text().toStdString();
        EXPECT_TRUE(bar.YPos_Label()->text().startsWith("Y(mm):0")) << bar.YPos_Label()->text().toStdString();
        if (zAxis)
        {
            EXPECT_TRUE(bar.ZPos_Label()->text().startsWith("Z(mm):0")) << bar.ZPos_Label()->text().toStdString();
        }
        EXPECT_EQ(bar.Spare_Label()->text(), "");
    }
}

TEST_F(BottomStatusTest, PositionsAndSpitFollowWithinARefresh)
{
    BottomStatusTest_Settings(true, false, L"");
    m_machine.status(EFallowmere::Offline);
    BottomStatus_Control bar;
    bar.show();
    EXPECT_EQ(bar.Company_Label()->text(), "");
    // The timer's first tick: offline, so no positions; spitting off ("Spit" and earlier 63).
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar.Spit_Label()->text().isEmpty(); }, 20000));
    // The spit label is empty until the first tick, so the wait on it proves that a refresh has
    // run. Without it, the empty positions below could simply be labels not yet filled.
    EXPECT_EQ(bar.Spit_Label()->text(), "S413 S63");
    for (QLabel* label : {bar.XPos_Label(), bar.YPos_Label(), bar.ZPos_Label()})
        EXPECT_EQ(label->text(), "");
    // Ready again and spitting switched on: both show by the next tick.
    m_machine.status(EFallowmere::Ready);
    // The settings change under a live bar, so the new spit text can appear only if the refresh
    // reads them again.
    BottomStatusTest_Settings(true, true, L"");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.Spit_Label()->text() == "S413 S304"; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.ZPos_Label()->text().isEmpty(); }, 20000));
    EXPECT_FALSE(bar.XPos_Label()->text().isEmpty());
    EXPECT_FALSE(bar.YPos_Label()->text().isEmpty());
    // Initialising empties them again.
    m_machine.status(EFallowmere::Initializing);
    // Only X is waited for; Y and Z are then checked at once, so one refresh has to empty all
    // three.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.XPos_Label()->text().isEmpty(); }, 20000));
    EXPECT_EQ(bar.YPos_Label()->text(), "");
    EXPECT_EQ(bar.ZPos_Label()->text(), "");
}

TEST_F(BottomStatusTest, TheSubInkTankDisplayComesFromItsMaker)
{
    BottomStatusTest_Settings(false, false, L"");
    QWidget* made = nullptr;
    // The maker is static and this one holds a reference to the local "made", so it has to be
    // replaced before the test returns.
    BottomStatus_Control::SubInkTank_Maker_Set([&](QWidget* parent) {
        made = new QLabel("tanks", parent);
        return made;
    });
    {
        BottomStatus_Control bar;
        EXPECT_EQ(bar.SubInkTank_Get(), made);
        // With the bar as parent, the made label is deleted along with it; "made" is therefore
        // compared only inside this block.
        EXPECT_EQ(bar.SubInkTank_Get()->parent(), &bar);
    }
    // A maker that gives nothing: the bar's own row.
    BottomStatus_Control::SubInkTank_Maker_Set([](QWidget*) { return nullptr; });
    {
        BottomStatus_Control bar;
        EXPECT_NE(qobject_cast<SubInkTankControl*>(bar.SubInkTank_Get()), nullptr);
        EXPECT_EQ(bar.SubInkTank_Get()->parent(), &bar);
    }
    // An empty maker restores the default, so bars in later tests build their own row.
    BottomStatus_Control::SubInkTank_Maker_Set({});
}

// Without a maker the bar shows the stored sub-tanks, one tank each in list order with its colour and
// sensor, in the slot after the spacer; an empty list leaves an empty row in that slot.
TEST_F(BottomStatusTest, TheSubInkTankRowShowsTheStoredTanks)
{
    BottomStatusTest_Settings(false, true, L"Dealer & Co");
    // The sensor numbers 4, 0, 2 are deliberately out of order: a row that sorted its tanks would
    // not equal this list.
    const std::vector<SInkTankParam> stored{{EColorCode::M, 4}, {EColorCode::K, 0}, {EColorCode::Lc, 2}};
    for (const bool empty : {false, true})
    {
        SCOPED_TRACE(empty ? "no tanks" : "three tanks");
        // Stored before the bar is built, since its row is compared with the list straight away,
        // with no tick in between.
        ASSERT_TRUE(GC_InkSensor_SubTank().VecInkTankParam_Set(empty ? std::vector<SInkTankParam>{} : stored));
        BottomStatus_Control bar;
        bar.show();
        auto* row = qobject_cast<SubInkTankControl*>(bar.SubInkTank_Get());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->parent(), &bar);
        ASSERT_EQ(bar.layout()->indexOf(row), 2);
        EXPECT_NE(bar.layout()->itemAt(1)->spacerItem(), nullptr);
        EXPECT_EQ(bar.layout()->indexOf(bar.Company_Label()), 3);
        std::vector<SInkTankParam> shown;
        for (const InkTankControl* tank : row->Tanks_Get())
        {
            EXPECT_EQ(tank->parent(), row);
            // The colour value is not stored with the tank; it has to be the one derived from the
            // tank's colour code.
            EXPECT_EQ(tank->Tank_Get().colorValue, TolvUIHelper::ColorCode_2_ColorValue(tank->Tank_Get().colorCode));
            shown.push_back({tank->Tank_Get().colorCode, tank->Tank_Get().sensorIndex});
        }
        EXPECT_EQ(shown, empty ? std::vector<SInkTankParam>{} : stored);
        // Counts the tanks in the widget tree itself, so one that was left out of Tanks_Get would
        // still be noticed.
        EXPECT_EQ(row->findChildren<InkTankControl*>().size(), empty ? 0 : 3);
        // Owns the bar whose bare pointer the lambda returns, so it has to be declared outside the
        // lambda to keep that bar alive for the comparison.
        std::unique_ptr<BottomStatus_Control> golden;
        EXPECT_UI_QT_TREE_GOLDEN(empty ? "Lumbrel_BottomStatus_Control_noTanks" : "Lumbrel_BottomStatus_Control_threeTanks", [&] {
            golden = std::make_unique<BottomStatus_Control>();
            return golden.get();
        });
    }
}

// A paused and a cancelling print read in the operator's words in the bar's status panel, as
// message 1 brings them.
TEST_F(BottomStatusTest, PausedAndCancellingReadInTheOperatorsWords)
{
    BottomStatusTest_Settings(true, true, L"Dealer & Co");
    BottomStatus_Control bar;
    bar.show();
    const std::pair<EFallowmere, QString> cases[] = {{EFallowmere::Printing_Pause, QStringLiteral("Paused")},
                                                     {EFallowmere::Printing_Cancel, QStringLiteral("Cancelling")}};
    for (const auto& [status, words] : cases)
    {
        // The machine's status is set before the message is posted, so the two agree whichever of
        // them the panel reads.
        m_machine.status(status);
        const auto value = static_cast<int32_t>(status);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof(value));
        QLabel* label = bar.FallowmereControl_Get()->Status_Label();
        // The words are waited for because the label follows the message only once events are
        // processed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return label->text() == words; }, 20000)) << label->text().toStdString();
    }
}

TEST_F(BottomStatusTest, Shot)
{
    // Turns off the id texts that SetUp switched on, so the picture shows real words.
    CSerialize_LocalString::IdText_Set(false);
    BottomStatusTest_Settings(true, true, L"Lakeside Print Supply");
    m_machine.status(EFallowmere::Ready);
    BottomStatus_Control bar;
    // A fixed size keeps the picture's dimensions independent of the label texts.
    bar.resize(1100, 30);
    bar.show();
    bar.On_Timer();
    LumbrelTest::Shot(&bar, "BottomStatus_Control", "ready");
    std::unique_ptr<BottomStatus_Control> golden;
    // The golden tree is taken from a second, newly made bar. The last argument ticks that one
    // too; otherwise its position and spit labels would still be empty.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_BottomStatus_Control_ready", LumbrelTest::Maker(golden), [](QWidget* page) {
        static_cast<BottomStatus_Control*>(page)->On_Timer();
    });
    m_machine.status(EFallowmere::Offline);
    const auto offline = static_cast<int32_t>(EFallowmere::Offline);
    // The status panel follows this message, while the positions and the spit label follow the
    // tick below; both are needed for the whole bar to show offline.
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &offline, sizeof(offline));
    BottomStatusTest_Settings(true, false, L"Lakeside Print Supply");
    bar.On_Timer();
    LumbrelTest::Shot(&bar, "BottomStatus_Control", "offline");
}

TEST_F(BottomStatusTest, ShotWithThreeSubTanks)
{
    CSerialize_LocalString::IdText_Set(false);
    BottomStatusTest_Settings(true, true, L"Lakeside Print Supply");
    ASSERT_TRUE(
        GC_InkSensor_SubTank().VecInkTankParam_Set({{EColorCode::C, 0}, {EColorCode::M, 1}, {EColorCode::Y, 2}}));
    m_machine.status(EFallowmere::Ready);
    BottomStatus_Control bar;
    bar.resize(1100, 30);
    bar.show();
    bar.On_Timer();
    auto* row = qobject_cast<SubInkTankControl*>(bar.SubInkTank_Get());
    ASSERT_NE(row, nullptr);
    // An empty row would make the loop below do nothing and still yield a picture, so the count is
    // settled first.
    ASSERT_EQ(row->Tanks_Get().size(), 3u);
    // Each tank fills a tenth a second while its sensor reads low: a few ticks show the colours.
    for (int tick = 0; tick < 6; ++tick)
        for (InkTankControl* tank : row->Tanks_Get())
            tank->timer_timeout();
    // Six direct ticks stand for six seconds: at a tenth each, a tank whose sensor reads low has
    // gained about six tenths by now.
    LumbrelTest::Shot(&bar, "BottomStatus_Control", "threeSubTanks");
}
