// The RIP-file merge window over the settings tier: which controls a mode enables, the file dialogs,
// a start refused for an input that is no RIP job, a merge to a file with its progress and success
// box from the bus, and its shot.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>

#include "CM_Helper.h"
#include "CMergeRipFile_Processor.h"
#include "CSerialize_GeneralConfig.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "RasterTestFile.h"
#include "Tolvar_RipFileMerge_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
namespace fs = std::filesystem;
constexpr int64_t RipFileMergeWindowTest_Wait_ms = 60000;

class RipFileMergeWindowTest : public ::testing::Test
{
protected:
    static void progress(float percent)
    {
        ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &percent, static_cast<int>(sizeof(percent))));
    }
    static fs::path rip(const std::string& name, uint8_t seed)
    {
        rastertest::SRasterShape shape;
        shape.seed = seed;
        const fs::path path = fs::current_path() / name;
        rastertest::File_Write(path, rastertest::File_Make(shape));
        return path;
    }

    // A click on the button's indicator (a wide radio button takes clicks only on its indicator and text).
    static void choose(QRadioButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

// No mode: merge, print and the destination are off; Print enables only its button; Merge its button
// and the destination.
TEST_F(RipFileMergeWindowTest, ShotTheModeEnablesItsControls)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    const auto enabled = [&] {
        return std::vector<bool>{window.Button_Merge_Get()->isEnabled(), window.Label_dst_Get()->isEnabled(),
                                 window.RipFilePath_dst_Get()->isEnabled(),
                                 window.RipFilePath_dst_Browser_Get()->isEnabled(),
                                 window.Button_Print_Get()->isEnabled()};
    };
    EXPECT_EQ(enabled(), std::vector<bool>(5, false));
    LumbrelTest::Shot(&window, "Tolvar_RipFileMerge_Control", "no_mode");
    choose(window.RadioButton_Print_Get());
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false, true}));
    choose(window.RadioButton_Merge_Get());
    EXPECT_FALSE(window.RadioButton_Print_Get()->isChecked());
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, true, true, false}));
    LumbrelTest::Shot(&window, "Tolvar_RipFileMerge_Control", "merge");
    // Stop without a merge does nothing.
    QTest::mouseClick(window.Button_Stop_Get(), Qt::LeftButton);
    EXPECT_EQ(window.Processor_Get(), nullptr);
}

// A chosen input goes into its edit and is remembered; a cancelled dialog changes nothing.
TEST_F(RipFileMergeWindowTest, TheBrowseButtonsFillTheEdits)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    const fs::path first = rip("first.prn", 0);
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({first.wstring()}));
    EXPECT_TRUE(window.m_ripFilePath_1_Browser_clicked());
    EXPECT_EQ(fs::path(window.RipFilePath_1_Get()->text().toStdWString()), first);
    EXPECT_EQ(fs::path(GC_Helper::GeneralConfig().PreviousFilePath()), first);
    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    EXPECT_FALSE(window.m_ripFilePath_2_Browser_clicked());
    EXPECT_TRUE(window.RipFilePath_2_Get()->text().isEmpty());
}

// An input no RIP reader takes starts nothing and shows no box; two RIP jobs merge into the
// destination, the bus's progress moving the bar and 100 ending in the success box.
TEST_F(RipFileMergeWindowTest, MergeStartsOnlyOnRipJobsAndReportsItsProgress)
{
    Tolvar_RipFileMerge_Control window;
    window.show();
    choose(window.RadioButton_Merge_Get());
    const size_t boxes = UiTestKit::modalsSeen().size();
    window.RipFilePath_1_Get()->setText(QString::fromStdWString((fs::current_path() / "missing.prn").wstring()));
    window.RipFilePath_2_Get()->setText(QString::fromStdWString(rip("second.prn", 9).wstring()));
    EXPECT_FALSE(window.m_button_Merge_clicked());
    EXPECT_EQ(window.Processor_Get(), nullptr);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);

    // Any poster's progress moves the bar; below 100 without a box.
    progress(99.9f);
    EXPECT_EQ(window.ProgressBar_Get()->value(), 99);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), boxes);

    const fs::path merged = fs::current_path() / "merged.prn";
    window.RipFilePath_1_Get()->setText(QString::fromStdWString(rip("first.prn", 0).wstring()));
    window.RipFilePath_dst_Get()->setText(QString::fromStdWString(merged.wstring()));
    bool boxSeen = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        boxSeen = true;
        box.close(IDOK);
    });
    EXPECT_TRUE(window.m_button_Merge_clicked());
    ASSERT_NE(window.Processor_Get(), nullptr);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return boxSeen && window.ProgressBar_Get()->value() == 100; },
                                     RipFileMergeWindowTest_Wait_ms));
    EXPECT_TRUE(window.Processor_Get()->Wait_Exit(static_cast<uint32_t>(RipFileMergeWindowTest_Wait_ms)));
    EXPECT_TRUE(fs::exists(merged));
}
