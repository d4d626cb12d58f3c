// Set as X origin in the two Qt main windows on the emulated printer (the stack tier), with a
// hot-parameter bar that records what reaches its X-origin box: the complete window stores the
// carriage's distance beyond the X base position (0 before it) and shows it; the reduced window shows
// the position as read and stores nothing. Both home X afterwards.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "DLL_Helper.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowOriginStackTest_Wait_ms = 600000;

// What the window hands the bar's origin boxes.
class MainWindowOriginStackTest_Bar : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    std::vector<float> shown;

public slots:
    void Origin_X_Set(float mm) { shown.push_back(mm); }
};

class MainWindowOriginStackTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        UiTestKit::UiMachineStack_Install();
        MainWnd_Base::HotParamBar_Maker_Set([this](QWidget* parent) {
            m_bar = new MainWindowOriginStackTest_Bar(parent);
            return m_bar;
        });
    }
    void TearDown() override
    {
        m_window.reset();
        MainWnd_Base::HotParamBar_Maker_Set(nullptr);
    }
    static bool ready()
    {
        return UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; },
                                    MainWindowOriginStackTest_Wait_ms);
    }
    static size_t homings()
    {
        size_t count = 0;
        for (const SEmuMoveRecord& move : CEmuMotion::Instance().Moves_Get())
            count += move.Axis == EEmuAxis::X && move.Kind == EEmuMoveKind::Home ? 1 : 0;
        return count;
    }

    MainWindowOriginStackTest_Bar* m_bar = nullptr;
    std::unique_ptr<MainWnd_Base> m_window;
};

std::string MainWindowOriginStackTest_Name(const ::testing::TestParamInfo<bool>& info)
{
    return info.param ? "MainWindow" : "MainApp";
}
} // namespace

TEST_P(MainWindowOriginStackTest, SetAsOriginShowsWhatEachWindowTakes)
{
    // The packet link reports the carriage's position register.
    const UiTestKit::UiMachine machine("packet-link", UiTestKit::UiMachine::ETier::Stack);
    ASSERT_TRUE(machine.stackUp());
    ASSERT_TRUE(ready());
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, 40000);
    float position_mm = 0.0f;
    ASSERT_TRUE(DLL_Helper::MotorPos_X_Get_mm(position_mm));
    ASSERT_GT(position_mm, 0.0f);
    // The base position lies beyond the carriage: the complete window stores 0.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xBasePos_mm = position_mm + 10.0f;
    x.Origin_mm = 7.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    if (GetParam())
        m_window = std::make_unique<Tolvar_MainWindow>();
    else
        m_window = std::make_unique<Tolvar_MainApp>();
    ASSERT_NE(m_bar, nullptr);
    const size_t before = homings();
    EXPECT_TRUE(m_window->Process_LcdKeyNotify(ELCDDataType::SetAsOrigin_X));
    ASSERT_EQ(m_bar->shown.size(), 1u);
    if (GetParam())
    {
        EXPECT_FLOAT_EQ(m_bar->shown.front(), position_mm);
        EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 7.0f);
    }
    else
    {
        EXPECT_FLOAT_EQ(m_bar->shown.front(), 0.0f);
        EXPECT_FLOAT_EQ(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, 0.0f);
    }
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return homings() > before; }, MainWindowOriginStackTest_Wait_ms));
    ASSERT_TRUE(ready());
    // The window goes while the stack is still up.
    m_window.reset();
}

INSTANTIATE_TEST_SUITE_P(Windows, MainWindowOriginStackTest, ::testing::Values(false, true),
                         MainWindowOriginStackTest_Name);

#include "MainWindowOriginStackTest.moc"
