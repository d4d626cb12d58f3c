// The complete Qt main window on a start folder seeded as scripts/run seeds run/ (the program it
// calls): the tool bar's commands and jog buttons, the status bar's refresh button and the window
// show the seeded pictures, each jog button an arrow that stands out of the tool bar's ground, the
// preview its background; and the window's shots.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <string>

#include "BottomStatus_Control.h"
#include "CC_LocalString.h"
#include "FallowmereControl.h"
#include "LumbrelTestSupport.h"
#include "MainWindowTestTier.h"
#include "PipelineSeed.h"
#include "PrintPreview_Control.h"
#include "QToolBar_Custom.h"
#include "Tolvar_MainApp.h"
#include "UiMachine.h"

namespace MainWindowPicturesTest_ns
{
// The part of the window's picture that the child covers.
QImage Area_Of(const QImage& window, QWidget* root, QWidget* child)
{
    return window.copy(QRect(child->mapTo(root, QPoint(0, 0)), child->size()));
}

// How far the darkest and the lightest pixel of the area lie apart, in the channel where they differ
// most: a bare button on the tool bar's gradient stays within a few dozen levels, an arrow on it not.
int Area_Spread(const QImage& area)
{
    int low[3] = {255, 255, 255};
    int high[3] = {0, 0, 0};
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
        {
            const QRgb pixel = area.pixel(x, y);
            const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < 3; ++c)
            {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
            }
        }
    return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
}

class MainWindowPicturesTest : public mainwindowtest::CWindowTierTest<::testing::Test>
{
protected:
    static void SetUpTestSuite() { s_seeded = pipeline::Seeded_Make(SEED_START_FOLDER, s_folder, s_error); }
    static void TearDownTestSuite() { pipeline::Seeded_Remove(s_folder); }
    void SetUp() override
    {
        ASSERT_TRUE(s_seeded) << s_error;
        // The seeded folder becomes the test's start folder, over the tier's default machine.
        m_seeded = std::make_unique<UiTestKit::UiMachine>(s_folder);
        CWindowTierTest::SetUp();
    }
    void TearDown() override
    {
        CWindowTierTest::TearDown();
        m_seeded.reset();
    }

    static inline bool s_seeded = false;
    static inline std::string s_folder;
    static inline std::string s_error;
    std::unique_ptr<UiTestKit::UiMachine> m_seeded;
};
} // namespace MainWindowPicturesTest_ns

using MainWindowPicturesTest_ns::MainWindowPicturesTest;

TEST_F(MainWindowPicturesTest, ShotTheSeededPicturesOnTheToolBarJogsRefreshAndPreview)
{
    using namespace MainWindowPicturesTest_ns;
    ASSERT_TRUE(std::filesystem::is_directory(std::filesystem::current_path() / "AssemblyData" / "Image"));
    CSerialize_LocalString::IdText_Set(false);
    Window_Open(false);
    auto* window = static_cast<Tolvar_MainApp*>(m_window.get());
    window->resize(1280, 800);

    EXPECT_FALSE(window->windowIcon().isNull()) << "AppTitle.ico";
    for (QAction* action :
         {window->Action_AddJob(), window->Action_RemoveCurrentJob(), window->Action_PrintJob(),
          window->Action_Cancel(), window->Action_Pause(), window->Action_Resume(), window->Action_GotoOrigin_X()})
    {
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
    }
    ASSERT_NE(window->BottomStatus_Get(), nullptr);
    QToolButton* refresh = window->BottomStatus_Get()->FallowmereControl_Get()->Refresh_Button();
    EXPECT_FALSE(refresh->icon().isNull()) << "Refresh.png";

    const QImage picture = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const struct
    {
        const char* name;
        QToolButton* button;
    } jogs[] = {
        {"X left", window->Button_Move_X_Left()},
        {"X right", window->Button_Move_X_Right()},
        {"Y up", window->Button_Move_Y_Up()},
        {"Y down", window->Button_Move_Y_Down()},
    };
    for (const auto& jog : jogs)
    {
        SCOPED_TRACE(jog.name);
        ASSERT_NE(jog.button, nullptr);
        EXPECT_FALSE(jog.button->icon().isNull());
        ASSERT_TRUE(jog.button->isVisible());
        EXPECT_GT(Area_Spread(Area_Of(picture, window, jog.button)), 100) << "the button shows no arrow";
    }
    // The preview without a job is its background: more than the window's flat ground.
    EXPECT_GT(Area_Spread(Area_Of(picture, window, window->Preview_Get())), 20) << "Preview_Background.png";

    LumbrelTest::Shot(window, "MainApp_Pictures", "Ready");
    LumbrelTest::Shot(window->ToolBar_Get(), "MainApp_Pictures", "ToolBar");
    LumbrelTest::Shot(window->BottomStatus_Get(), "MainApp_Pictures", "StatusBar");
}
