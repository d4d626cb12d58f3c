// The simulated print page on the emulated printer's motion model: its values loaded without a store,
// each change stored at once, the carriage position taken as the X limit, the buttons following the
// printer status, and a run under way stopped by the page's end.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>
#include <string>

#include "AutoReportValue_Help.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "Info_SimulatePrint.h"
#include "Kelmarsh.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "PS_Helper.h"
#include "ServiceBoardTest.h"
#include "SimulatePrint_Control.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
class SimulatePrintPage : public BoardToolsTest_Stack
{
protected:
    void SetUp() override
    {
        BoardToolsTest_Stack::SetUp();
        CEmuMotion::Instance().Enable(true);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        // Ten pixels a millimetre: the passes run from 5 mm to 100 - 20 mm.
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.Origin_mm = 5.0f;
        x.xLimitPos_mm = 100.0f;
        x.xAccDis_mm = 20.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 300, 30, 0, 10}, false));
        SCurValueAndList<int> fire;
        fire.CurValue = 127;
        ASSERT_TRUE(GC_Helper::Resolution().XFireResolution_Max_Set(fire, false));
        ASSERT_TRUE(GC_Helper::BasicConfig().SimulatePrint_Step_Set(300, false));
        SimulatePrintPage_XAt(50);
    }
    void TearDown() override
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        BoardToolsTest_Stack::TearDown();
    }

    static void SimulatePrintPage_XAt(int32_t count)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::X, count);
        ASSERT_TRUE(UiTestKit::waitUntil([count] {
            return AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr) == uint32_t(count);
        }));
    }
};

struct SimulatePrintPage_Widgets
{
    QDoubleSpinBox* limit = nullptr;
    QSpinBox* step = nullptr;
    QPushButton* currentPos = nullptr;
    QPushButton* start = nullptr;
    QPushButton* stop = nullptr;
};

SimulatePrintPage_Widgets SimulatePrintPage_Find(SimulatePrint_Control& page)
{
    Info_SimulatePrint::SDisplayData texts;
    EXPECT_TRUE(Info_SimulatePrint::DisplayData_get(texts));
    const auto button = [&page](const std::wstring& text) {
        return LumbrelTest::ChildByText<QPushButton>(&page, QString::fromStdWString(text));
    };
    return {page.findChild<QDoubleSpinBox*>(), page.findChild<QSpinBox*>(), button(texts.currentPos_2_MaxPos),
            button(texts.start), button(texts.stop)};
}

size_t SimulatePrintPage_LimitWrites()
{
    size_t n = 0;
    for (const auto& access : BoardToolsTest_Emu().PacketRegAccess_Get())
        n += access.Write ? 1 : 0;
    return n;
}
} // namespace

// The stored limit in the current unit and the stored step, loaded without a store; every typed change
// of the limit is stored and sent to the board.
TEST_F(SimulatePrintPage, SimulatePrintPageLoadsAndStoresItsValues)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Centimeter));
    const size_t writes = SimulatePrintPage_LimitWrites();
    SimulatePrint_Control page;
    const SimulatePrintPage_Widgets w = SimulatePrintPage_Find(page);
    ASSERT_TRUE(w.limit && w.step && w.currentPos && w.start && w.stop);
    EXPECT_DOUBLE_EQ(w.limit->value(), 10.0);
    EXPECT_EQ(w.step->value(), 300);
    EXPECT_EQ(SimulatePrintPage_LimitWrites(), writes);

    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter));
    std::vector<float> stored;
    QObject::connect(w.limit, qOverload<double>(&QDoubleSpinBox::valueChanged),
                     [&] { stored.push_back(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm); });
    w.limit->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(w.limit, "1200.5");
    ASSERT_FALSE(stored.empty());
    EXPECT_FLOAT_EQ(stored.back(), 1200.5f);
    EXPECT_GE(stored.size(), 4u) << "stored at every keystroke that changed the value";
    float board_mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::LimitPos_X_mm_Get(board_mm));
    EXPECT_FLOAT_EQ(board_mm, 1200.5f);

    w.step->setValue(42);
    EXPECT_EQ(GC_Helper::BasicConfig().SimulatePrint_Step_Get(), 42);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 1200.5f);
}

// The carriage at 850 mm becomes the limit on the board and in the store, and the spin box shows it.
TEST_F(SimulatePrintPage, SimulatePrintPageTakesTheCarriagePosition)
{
    SimulatePrint_Control page;
    const SimulatePrintPage_Widgets w = SimulatePrintPage_Find(page);
    SimulatePrintPage_XAt(8500);
    QTest::mouseClick(w.currentPos, Qt::LeftButton);
    EXPECT_DOUBLE_EQ(w.limit->value(), 850.0);
    float board_mm = 0.0f;
    ASSERT_TRUE(DCC_Helper::LimitPos_X_mm_Get(board_mm));
    EXPECT_FLOAT_EQ(board_mm, 850.0f);
    EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm, 850.0f);
    EXPECT_EQ(w.step->value(), 300);
}

// Start, the limit and the take-position button only in Ready, Stop only during the run; the step
// always. Built in Ready, the page applies that rule before any status change.
TEST_F(SimulatePrintPage, SimulatePrintPageFollowsThePrinterStatus)
{
    SimulatePrint_Control page;
    const SimulatePrintPage_Widgets w = SimulatePrintPage_Find(page);
    for (QWidget* widget : std::initializer_list<QWidget*>{w.limit, w.step, w.currentPos, w.start})
        EXPECT_TRUE(widget->isEnabled());
    EXPECT_FALSE(w.stop->isEnabled());
    struct SRow
    {
        EFallowmere status;
        bool ready;
        bool stop;
    };
    const SRow rows[] = {{EFallowmere::Ready, true, false},
                         {EFallowmere::Simulate_Print, false, true},
                         {EFallowmere::Printing, false, false}};
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.status));
        PS_Helper::Fallowmere_Test_Set(row.status);
        page.On_Fallowmere_Changed();
        EXPECT_EQ(w.start->isEnabled(), row.ready);
        EXPECT_EQ(w.limit->isEnabled(), row.ready);
        EXPECT_EQ(w.currentPos->isEnabled(), row.ready);
        EXPECT_EQ(w.stop->isEnabled(), row.stop);
        EXPECT_TRUE(w.step->isEnabled());
    }
}

// Stop before any start is logged and changes nothing; a run under way ends with the page, which
// returns only once the run's thread has exited and the printer is Ready again.
TEST_F(SimulatePrintPage, SimulatePrintPageRunEndsWithThePage)
{
    {
        SimulatePrint_Control page;
        const SimulatePrintPage_Widgets w = SimulatePrintPage_Find(page);
        const std::string mark = BoardToolsTest_Mark();
        // Its button is off in Ready: the slot itself.
        EXPECT_FALSE(w.stop->isEnabled());
        EXPECT_FALSE(page.m_button_Stop_clicked());
        EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);

        QTest::mouseClick(w.start, Qt::LeftButton);
        ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Simulate_Print; },
                                         60000));
        ASSERT_TRUE(UiTestKit::waitUntil([] { return !CEmuMotion::Instance().Moves_Get().empty(); }, 60000));
        page.On_Fallowmere_Changed();
        EXPECT_TRUE(w.stop->isEnabled());
        EXPECT_FALSE(w.start->isEnabled());
        LumbrelTest::Shot(&page, "SimulatePrint_Control", "running");
    }
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(SimulatePrintPage, SimulatePrintPageShot)
{
    SimulatePrint_Control page;
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    page.On_Fallowmere_Changed();
    LumbrelTest::Shot(&page, "SimulatePrint_Control", "ready");
    std::unique_ptr<SimulatePrint_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_SimulatePrint_Control_ready", LumbrelTest::Maker(golden),
                             [](QWidget* simulate) { static_cast<SimulatePrint_Control*>(simulate)->On_Fallowmere_Changed(); });
}
