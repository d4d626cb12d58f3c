// The first print-parameter cell and the print-speed cell: loading stores nothing, every change stores
// the whole record at once (lengths in millimetres, speeds times 1000), the values the parameter cell
// does not show keep theirs, and a new largest X resolution is stored before the restart box and the
// request that the main windows close.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "EBrannochId.h"
#include "EGeneralUnit.h"
#include "FileHelper.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Info_PrintParam_1.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "PrintParam_1_Control.h"
#include "PrintSpeedConfig_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Counts the writes of one settings file from construction on: a save writes a temporary beside the
// file and renames it over the file, so every save, equal content or not, is one rename onto the name.
class PrintParamTest_FileWrites
{
public:
    // The descriptor is non-blocking, so Count() can drain the queue and return at once when
    // nothing is waiting. Were it blocking, a test that expects no write would hang in read().
    explicit PrintParamTest_FileWrites(const std::filesystem::path& file)
        : m_name(file.filename().string()), m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        // The folder has to exist before the next line, because inotify_add_watch fails on a
        // missing path.
        std::filesystem::create_directories(file.parent_path());
        // The watch is on the folder, not on the file: a rename over the name puts a new inode
        // there, and a watch on the old file would not see later saves. IN_CLOSE_WRITE also
        // catches a file written in place. Events for other names in the folder arrive as well,
        // and Count() sorts them out.
        m_ok = m_fd >= 0 && inotify_add_watch(m_fd, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) >= 0;
    }
    ~PrintParamTest_FileWrites()
    {
        // Closing the descriptor also ends its watch. It is negative when inotify_init1 failed,
        // and then there is nothing to close.
        if (m_fd >= 0)
            close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    PrintParamTest_FileWrites(const PrintParamTest_FileWrites&) = delete;
    PrintParamTest_FileWrites& operator=(const PrintParamTest_FileWrites&) = delete;
    // A test has to check this before it trusts Count(): without a working watch the count stays
    // 0, which looks just like a page that wrote nothing.
    bool Watching() const { return m_ok; }
    // The writes so far: the kernel queues each event as the rename happens, so none is still on its way.
    size_t Count()
    {
        // The kernel fills the buffer with inotify_event records that are read in place through a
        // cast pointer, hence the alignment. It must hold at least one event with the longest file
        // name, or read() fails instead of returning it.
        alignas(inotify_event) char buffer[4096];
        for (;;)
        {
            const ssize_t got = read(m_fd, buffer, sizeof buffer);
            // An empty queue gives -1 here rather than a wait, so this is the normal way out of
            // the loop.
            if (got <= 0)
                break;
            for (ssize_t at = 0; at < got;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                // An event about the folder itself has no name and a len of 0. A name is padded
                // with null bytes, so it compares as a plain C string.
                if (event->len > 0 && m_name == event->name)
                    ++m_count;
                // Records differ in size, as len includes the padding of the name. With a header
                // of 16 bytes and a padded name of 32, the next record starts 48 bytes on.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        // The total runs from construction, not from the last call, so a test that calls this
        // twice sees the earlier writes again.
        return m_count;
    }

private:
    std::string m_name;
    int m_fd = -1;
    bool m_ok = false;
    size_t m_count = 0;
};

// Fixture for both cells. SetUp stores known values but opens no page, so a test can still change
// the store or the unit before the page loads it.
class PrintParamPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_Resolution& resolution = GC_Helper::Resolution();
        ASSERT_TRUE(resolution.XPrinterResolution_Max_list_Set({360, 720, 1440}, false));
        // 720 is the middle entry of the list, so one Down key in the resolution tests lands on
        // 1440.
        ASSERT_TRUE(resolution.XPrinterResolution_Max_Set(720, false));
        ASSERT_TRUE(resolution.Raster_Dpi_Set(600, true));
        // The record is read, changed in two words and set back whole, so its other words keep
        // their values. The two records below are handled the same way.
        SDPOption_Common options = GC_Helper::DPOption().Common();
        options.Words[SDPOption_Common::Word_PrintDataServerPort] = 9100;
        options.Words[SDPOption_Common::Word_DotSizeMode] = 3;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(options, true));
        SBasicCommonParam basic = GC_Helper::BasicConfig().BasicCommonParam();
        // 25.4 and 50.8 mm are exactly 1 and 2 inches, which gives round numbers to check when a
        // test switches the unit.
        basic.HeadExtraLength_mm = 25.4f;
        basic.TailExtraLength_mm = 50.8f;
        ASSERT_TRUE(GC_Helper::BasicConfig().BasicCommonParam_Set(basic, true));
        SDPConfig_Common2 common2 = GC_Helper::DPConfig().CommonData_2();
        common2.JobTaskRemove = static_cast<EJobTaskRemove>(1);
        // The page shows this value in its X start position mode box.
        common2.BidirRule = 2;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common2, true));
    }
    void TearDown() override
    {
        // The pages go while the machine and the settings they were built on are still there.
        m_param.reset();
        m_speed.reset();
        // An ASSERT can leave a test before it lifts its own refusal, so the refusal is lifted
        // here in any case, or the next test could not save.
        wendlecot_test::Serialize_Refuse(L"");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    PrintParam_1_Control* openParam()
    {
        // The fixture owns the page, and the returned pointer is good until the next call or
        // TearDown. On a second call the new page is built before the old one is destroyed.
        m_param = std::make_unique<PrintParam_1_Control>();
        m_param->show();
        return m_param.get();
    }
    PrintSpeedConfig_Control* openSpeed()
    {
        m_speed = std::make_unique<PrintSpeedConfig_Control>();
        m_speed->show();
        return m_speed.get();
    }
    static Info_PrintParam_1::SCommonData stored()
    {
        // The reload comes first, so the values are those that reached the files and not those
        // still in memory. Lengths come back in the unit in force, inches in a test that has set
        // them.
        UiTestKit::UiMachine::reloadSettings();
        Info_PrintParam_1::SCommonData data;
        // EXPECT and not ASSERT, as a fatal assertion cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(Info_PrintParam_1::CommonData_get(data));
        return data;
    }
    static std::string files()
    {
        // Joining the five files lets one comparison show a change in any of them. A rewrite with
        // equal content does not show here; PrintParamTest_FileWrites is there for that.
        std::string text;
        for (const char* name : {"Resolution.xml", "DPOption.xml", "BasicConfig.xml", "DPConfig.xml", "PrintSpeed.xml"})
            text += settingstest::File_Read(settingstest::SettingsFolder() / name);
        return text;
    }
    static void type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        // With all text selected the first key replaces the old value. No Enter follows, so the
        // tests that type rely on the page taking the text as it is entered.
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Declared before the pages, so it is built before them and destroyed after them.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrintParam_1_Control> m_param;
    std::unique_ptr<PrintSpeedConfig_Control> m_speed;
};
} // namespace

TEST_F(PrintParamPages, TheParameterCellShowsTheStoredValuesAndLoadingStoresNothing)
{
    // The unit is set before the page opens, so loading has to convert: the stored 25.4 mm must
    // show as 1.0.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    const std::string before = files();
    PrintParam_1_Control* page = openParam();
    ASSERT_NE(page->xMaxResolution_Control(), nullptr);
    EXPECT_EQ(page->xMaxResolution_Control()->count(), 3);
    // The item data carries the resolution itself, so the check does not depend on the item's
    // position or text.
    EXPECT_EQ(page->xMaxResolution_Control()->currentData().toInt(), 720);
    EXPECT_EQ(page->onlinePort_SpinBox()->value(), 9100);
    EXPECT_DOUBLE_EQ(page->basicLengthA_SpinBox()->value(), 1.0) << "shown in the operator's unit";
    EXPECT_DOUBLE_EQ(page->basicLengthB_SpinBox()->value(), 2.0);
    EXPECT_EQ(page->jobTaskRemove_ComboBox()->currentData().toInt(), 1);
    EXPECT_EQ(page->xStartPositionMode_ComboBox()->currentData().toInt(), 2);
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty()) << "loading asks for no restart";
}

TEST_F(PrintParamPages, AnEditStoresAllRowsInMillimetresAndKeepsTheValuesNotShown)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    PrintParam_1_Control* page = openParam();
    type(page->basicLengthA_SpinBox(), QStringLiteral("3"));
    Info_PrintParam_1::SCommonData data = stored();
    EXPECT_NEAR(data.basicLengthA, 3.0f, 1e-3) << "read back in inches";
    // 3 inches times 25.4 is 76.2 mm. The tolerance allows for float rounding in the conversion.
    EXPECT_NEAR(GC_Helper::BasicConfig().BasicCommonParam().HeadExtraLength_mm, 76.2f, 1e-3);
    // 600 and 3 come from SetUp and were not typed here. A save built from the visible rows alone
    // would lose them.
    EXPECT_EQ(data.rasterDpi, 600);
    EXPECT_EQ(data.dotSizeMode, 3);
    EXPECT_EQ(data.xPrinterResolutionMax, 720);

    type(page->onlinePort_SpinBox(), QStringLiteral("9200"));
    // One step up goes from the item with data 2 to the one with data 1.
    QTest::keyClick(page->xStartPositionMode_ComboBox(), Qt::Key_Up);
    data = stored();
    EXPECT_EQ(data.onlinePort, 9200);
    EXPECT_EQ(data.xPrintStartPositionMode, 1);
    EXPECT_EQ(data.jobTaskRemove, 1);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(PrintParamPages, AValueNoItemCarriesShowsTheFirstItemAndTheNextEditStoresIt)
{
    SDPConfig_Common2 common2 = GC_Helper::DPConfig().CommonData_2();
    // 7 matches no item of the box. The page falls back to index 0, whose data is 1, and the port
    // edit below then stores 1 over the 7 although nobody touched that box.
    common2.BidirRule = 7;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common2, true));
    PrintParam_1_Control* page = openParam();
    EXPECT_EQ(page->xStartPositionMode_ComboBox()->currentIndex(), 0);
    type(page->onlinePort_SpinBox(), QStringLiteral("1234"));
    EXPECT_EQ(stored().xPrintStartPositionMode, 1);
}

TEST_F(PrintParamPages, ANewResolutionIsStoredThenAsksForARestartAndTheMainWindowsToClose)
{
    PrintParam_1_Control* page = openParam();
    const UiTestKit::BusRecorder bus;
    int storedAtTheBox = 0;
    // The answer has to be set up before the key click, since the box opens inside the click. The
    // handler runs while the box is up, which is what lets it see that 1440 is already stored and
    // no close request is out yet.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& modal) {
        storedAtTheBox = GC_Helper::Resolution().XPrinterResolution_Max_Get();
        EXPECT_EQ(bus.count(EBrannochId::MainWindow_Close), 0u) << "the close request follows the box";
        modal.close(IDOK);
    });
    QTest::keyClick(page->xMaxResolution_Control(), Qt::Key_Down);
    EXPECT_EQ(storedAtTheBox, 1440);
    EXPECT_EQ(bus.count(EBrannochId::MainWindow_Close), 1u);
    // The check inside the box read the store in memory; this one reads the value after a reload.
    EXPECT_EQ(stored().xPrinterResolutionMax, 1440);
}

TEST_F(PrintParamPages, AResolutionTheStoreRefusedAsksForNoRestart)
{
    PrintParam_1_Control* page = openParam();
    wendlecot_test::Serialize_Refuse(L"Resolution.xml");
    const UiTestKit::BusRecorder bus;
    const settingstest::CErrorLogMark errors;
    // A box is expected here as well. What must be missing after a refused save is the close
    // request.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::keyClick(page->xMaxResolution_Control(), Qt::Key_Down);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(bus.count(EBrannochId::MainWindow_Close), 0u) << "the old resolution stays: nothing to restart for";
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(stored().xPrinterResolutionMax, 720);
}

TEST_F(PrintParamPages, TheSpeedCellShowsThousandthsStoresAtOnceAndClampsToTheRange)
{
    SPrintSpeed speeds;
    speeds.SpeedValue_Low = 6500;
    speeds.SpeedValue_Middle = 12000;
    speeds.SpeedValue_High = 24250;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speeds, true));
    const std::string before = files();
    PrintSpeedConfig_Control* page = openSpeed();
    ASSERT_NE(page->speed_SpinBox(2), nullptr);
    EXPECT_DOUBLE_EQ(page->speed_SpinBox(0)->value(), 6.5);
    EXPECT_DOUBLE_EQ(page->speed_SpinBox(1)->value(), 12.0);
    EXPECT_DOUBLE_EQ(page->speed_SpinBox(2)->value(), 24.25);
    EXPECT_EQ(files(), before) << "loading stores nothing";

    type(page->speed_SpinBox(1), QStringLiteral("14.5"));
    UiTestKit::UiMachine::reloadSettings();
    // The boxes count from 0 and the store from 1, so box 1 is speed 2, and 14.5 is stored as
    // 14500.
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(2), 14500);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), 6500);

    const CSerialize_PrintSpeed& store = GC_Helper::PrintSpeed();
    // The spin box cuts 1e9 down to its own maximum. Comparing that with the store's limit shows
    // that the page took its range from the store.
    page->speed_SpinBox(2)->setValue(1e9);
    EXPECT_DOUBLE_EQ(page->speed_SpinBox(2)->value(), store.speed_value_max() / 1000.0);
    page->speed_SpinBox(0)->setValue(0.0);
    EXPECT_DOUBLE_EQ(page->speed_SpinBox(0)->value(), store.speed_value_min() / 1000.0);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(3), GC_Helper::PrintSpeed().speed_value_max());
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), GC_Helper::PrintSpeed().speed_value_min());
}

// Opening writes no speed file, not even one with the values it had, and logs no failure; a stored
// speed below the minimum is shown clamped but stays stored until the operator edits a value.
TEST_F(PrintParamPages, OpeningTheSpeedCellWritesNothingAndKeepsAStoredSpeedBelowTheMinimum)
{
    SPrintSpeed speeds;
    // The store itself accepts a value under its minimum, as the ASSERT on the set below shows;
    // the range is enforced by the page's box and by Info_PrintSpeedConfig::CommonData_set.
    const int32_t belowMinimum = GC_Helper::PrintSpeed().speed_value_min() - 250;
    speeds.SpeedValue_Low = belowMinimum;
    speeds.SpeedValue_Middle = 12000;
    speeds.SpeedValue_High = 24250;
    ASSERT_TRUE(GC_Helper::PrintSpeed().PrintSpeed_Set(speeds, true));
    const std::filesystem::path file = FileHelper::fs_path(GC_Helper::PrintSpeed().XmlFilePath_Get());
    ASSERT_TRUE(std::filesystem::exists(file));
    // The watch starts after the save above, so that save is not counted.
    PrintParamTest_FileWrites writes(file);
    ASSERT_TRUE(writes.Watching());
    const settingstest::CErrorLogMark errors;
    PrintSpeedConfig_Control* page = openSpeed();
    EXPECT_EQ(writes.Count(), 0u);
    EXPECT_FALSE(errors.Has("failure")) << errors.Text();
    EXPECT_DOUBLE_EQ(page->speed_SpinBox(0)->value(), GC_Helper::PrintSpeed().speed_value_min() / 1000.0);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), belowMinimum);

    // The operator's edit stores the page as shown, the clamped speed with it.
    page->speed_SpinBox(1)->setValue(14.5);
    // setValue changes the box in one step, so exactly one save is due. Typed keys could pass
    // through values in between.
    EXPECT_EQ(writes.Count(), 1u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(2), 14500);
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), GC_Helper::PrintSpeed().speed_value_min());
}

TEST_F(PrintParamPages, ARefusedSpeedIsLoggedAndTheStoredSpeedStays)
{
    PrintSpeedConfig_Control* page = openSpeed();
    const int32_t before = GC_Helper::PrintSpeed().speed_value_get(1);
    wendlecot_test::Serialize_Refuse(L"PrintSpeed.xml");
    const settingstest::CErrorLogMark errors;
    type(page->speed_SpinBox(0), QStringLiteral("9"));
    EXPECT_TRUE(errors.Has("failure"));
    wendlecot_test::Serialize_Refuse(L"");
    // Without the reload the check could read a value that was changed in memory but never reached
    // the file.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrintSpeed().speed_value_get(1), before);

    // The procedure refuses a speed outside the range, whoever calls it.
    Info_PrintSpeedConfig::SCommonData data;
    // Starting from the stored record leaves speedHigh as the only value changed before the
    // refusal.
    ASSERT_TRUE(Info_PrintSpeedConfig::CommonData_get(data));
    data.speedHigh = 1e6f;
    EXPECT_FALSE(Info_PrintSpeedConfig::CommonData_set(data));
}

TEST_F(PrintParamPages, Shot)
{
    // Each golden and each picture gets a newly opened page, so none shows what an earlier step
    // left behind.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintParam_1_Control", [&] { return openParam(); });
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintSpeedConfig_Control", [&] { return openSpeed(); });
    LumbrelTest::Shot(openParam(), "PrintParam_1_Control");
    LumbrelTest::Shot(openSpeed(), "PrintSpeedConfig_Control");
}
