// The printer type and head-board page: both choices locked behind their check boxes, a confirmed
// change stored, told and followed by the exit request, a refused one shown as a failure, and the page
// shown again from the settings when the printer reports Ready.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_HeadBoardName.h"
#include "CSerialize_PrinterProperty.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "PrinterConfigFolders.h"
#include "PrinterConfig_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
namespace fs = std::filesystem;

// Moves the combo box to the item with that text by the arrow keys, as an operator would.
void PrinterConfigTest_Pick(QComboBox* box, const QString& text)
{
    // findText matches the whole text with its case by default, which matters here because the
    // list holds both Machine Data and machine data.
    const int target = box->findText(text);
    // With a target of -1 the loop below would press Up at the first item forever. The ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_GE(target, 0) << text.toStdString();
    // The chooser has to be unlocked, as a disabled box ignores the keys and the loop would not
    // end. Each key press is a choice of its own for the page, so a target several items away
    // would need a box expected for each step; the tests here pick a neighbour.
    while (box->currentIndex() != target)
        QTest::keyClick(box, box->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// Fixture with the printer at Ready and the bus recorded, so a test can check both what was stored
// and what was requested.
class PrinterConfigPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PrinterConfigFolders_Seed();
        m_machine.status(EFallowmere::Ready);
        // Started last, so messages from the seeding and the status change are not among those
        // recorded.
        CM_Helper::Recorder_Start();
    }
    void TearDown() override
    {
        m_page.reset();
        CM_Helper::Recorder_Stop();
        // These two switches are not part of the fixture and would carry over into the next test,
        // so they are reset even when a test stopped early.
        CM_Helper::PostRefused_Set(false);
        wendlecot_test::Serialize_Refuse(L"");
    }
    PrinterConfig_Control* open()
    {
        m_page = std::make_unique<PrinterConfig_Control>();
        m_page->show();
        return m_page.get();
    }
    static size_t exitRequests()
    {
        // The count runs from SetUp on. A test that expects 1 after a second action is therefore
        // saying that the second action added none.
        size_t count = 0;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            count += message.id == EBrannochId::MainWindow_Close ? 1 : 0;
        return count;
    }
    // The box the page shows: its text, and how many exit requests had gone out when it came.
    void expectBox(std::wstring& text, size_t& requestsBefore)
    {
        // Each call prepares the answer for one box and has to come before the key that opens it.
        // The two variables are captured by reference and filled while the box is open, so they
        // must outlive it; the count taken then is what proves the order of box and request.
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox,
                               [&text, &requestsBefore](UiTestKit::ModalContext& modal) {
                                   text = modal.record().text;
                                   requestsBefore = exitRequests();
                                   modal.close(IDOK);
                               });
    }
    static std::vector<QString> items(QComboBox* box)
    {
        std::vector<QString> texts;
        for (int i = 0; i < box->count(); ++i)
            texts.push_back(box->itemText(i));
        return texts;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrinterConfig_Control> m_page;
};
} // namespace

TEST_F(PrinterConfigPage, BuiltLockedWithTheStoredChoicesAndEachCheckBoxUnlocksItsChooser)
{
    // The page is only shown here, with no check box touched, so what follows is its state
    // straight after loading.
    PrinterConfig_Control* page = open();
    ASSERT_NE(page->printerType_ComboBox(), nullptr);
    EXPECT_TRUE(page->currentHeadBoard_Edit()->isReadOnly());
    EXPECT_EQ(page->currentHeadBoard_Edit()->text().toStdWString(), GC_Helper::HeadBoardType_Value_2_Name(0) + L"(0H)");
    EXPECT_EQ(page->headBoard_ComboBox()->currentText(), QStringLiteral("A"));
    // Two entries differ only in case and both must be listed, so the comparison is exact in text
    // and order.
    EXPECT_EQ(items(page->printerType_ComboBox()),
              (std::vector<QString>{QStringLiteral("Machine Data"), QStringLiteral("PT_A2"),
                                    QStringLiteral("machine data")}));
    EXPECT_EQ(page->printerType_ComboBox()->currentText(), QStringLiteral("Machine Data")) << "the type in use";
    for (QComboBox* box : {page->headBoard_ComboBox(), page->printerType_ComboBox()})
        EXPECT_FALSE(box->isEnabled());
    // A locked chooser takes no key: nothing is stored.
    QTest::keyClick(page->printerType_ComboBox(), Qt::Key_Down);
    // Had the key changed the locked box, the page would have treated it as a choice and asked for
    // the exit.
    EXPECT_EQ(exitRequests(), 0u);

    QTest::keyClick(page->headBoard_CheckBox(), Qt::Key_Space);
    EXPECT_TRUE(page->headBoard_ComboBox()->isEnabled());
    EXPECT_FALSE(page->printerType_ComboBox()->isEnabled());
    // A second press of Space clears the check box, which must lock the chooser again.
    QTest::keyClick(page->headBoard_CheckBox(), Qt::Key_Space);
    EXPECT_FALSE(page->headBoard_ComboBox()->isEnabled());
}

TEST_F(PrinterConfigPage, APrinterTypeIsStoredThenToldThenTheExitRequestedAndARefusalShowsTheFailure)
{
    PrinterConfig_Control* page = open();
    QTest::keyClick(page->printerType_CheckBox(), Qt::Key_Space);
    std::wstring text;
    // 99 cannot come from the page, so if the box never opens the check for 0 below fails instead
    // of passing by chance.
    size_t requestsBefore = 99;
    expectBox(text, requestsBefore);
    PrinterConfigTest_Pick(page->printerType_ComboBox(), QStringLiteral("PT_A2"));
    // The prepared answer was used, so the box really came.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(text, LocalStringEarlierMap::StringConnect({315, 359, 19}));
    EXPECT_EQ(requestsBefore, 0u) << "the box comes before the exit request";
    EXPECT_EQ(exitRequests(), 1u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::PrinterProperty().PrinterType_Next(), L"PT_A2");

    // The refusal starts only after the first choice has been stored and read back, so it affects
    // the second choice alone.
    wendlecot_test::Serialize_Refuse(L"PrinterProperty.xml");
    expectBox(text, requestsBefore);
    PrinterConfigTest_Pick(page->printerType_ComboBox(), QStringLiteral("machine data"));
    EXPECT_EQ(text, LocalStringEarlierMap::StringResource(148));
    EXPECT_EQ(exitRequests(), 1u) << "no exit request for a refused choice";
    // The page does not go back to the stored type: the refused choice stays visible in the box.
    EXPECT_EQ(page->printerType_ComboBox()->currentText(), QStringLiteral("machine data"));
}

TEST_F(PrinterConfigPage, AHeadBoardNameLocksThePrinterTypeForGoodAndAnUnpostedRequestIsLogged)
{
    PrinterConfig_Control* page = open();
    QTest::keyClick(page->headBoard_CheckBox(), Qt::Key_Space);
    // The printer type is unlocked as well, so that the lock checked below must come from the
    // head-board choice and not from the starting state.
    QTest::keyClick(page->printerType_CheckBox(), Qt::Key_Space);
    // Only the posting fails here, the saving does not. The name B must still be stored and the
    // box still shown.
    CM_Helper::PostRefused_Set(true);
    const settingstest::CErrorLogMark errors;
    std::wstring text;
    size_t requestsBefore = 99;
    expectBox(text, requestsBefore);
    PrinterConfigTest_Pick(page->headBoard_ComboBox(), QStringLiteral("B"));
    EXPECT_EQ(text, LocalStringEarlierMap::StringConnect({315, 359, 19}));
    EXPECT_TRUE(errors.Has("failure")) << "the exit request could not be posted";
    EXPECT_FALSE(page->printerType_CheckBox()->isChecked());
    EXPECT_FALSE(page->printerType_CheckBox()->isEnabled());
    EXPECT_FALSE(page->printerType_ComboBox()->isEnabled());
    EXPECT_TRUE(page->headBoard_ComboBox()->isEnabled()) << "the head-board choice stays open";
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Fendrake::HeadBoardName().HBName_Next(), L"B");
}

TEST_F(PrinterConfigPage, AStatusMessageWhileReadyShowsTheStoredValuesAgainWithoutStoring)
{
    PrinterConfig_Control* page = open();
    const std::wstring nextBefore = Fendrake::HeadBoardName().HBName_Next();
    const std::wstring typeBefore = GC_Helper::PrinterProperty().PrinterType_Next();
    // These two calls change what the page shows without storing it, so a later return to A can
    // only come from a reload.
    page->configHeadBoard_set(L"B");
    page->configPrinterType_set(L"machine data");
    const int statusChanged = static_cast<int>(EBrannochId::Fallowmere_Changed);
    m_machine.status(EFallowmere::Offline);
    // The three calls test one condition at a time: the right message while Offline, another
    // message while Ready, and then both right. Only the last may bring A back.
    page->On_Brannoch(statusChanged);
    EXPECT_EQ(page->headBoard_ComboBox()->currentText(), QStringLiteral("B")) << "not Ready: no reload";
    m_machine.status(EFallowmere::Ready);
    page->On_Brannoch(statusChanged + 1);
    EXPECT_EQ(page->headBoard_ComboBox()->currentText(), QStringLiteral("B")) << "another message: no reload";
    page->On_Brannoch(statusChanged);
    EXPECT_EQ(page->headBoard_ComboBox()->currentText(), QStringLiteral("A"));
    // Nothing was stored or told.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(Fendrake::HeadBoardName().HBName_Next(), nextBefore);
    EXPECT_EQ(GC_Helper::PrinterProperty().PrinterType_Next(), typeBefore);
    EXPECT_EQ(exitRequests(), 0u);
    EXPECT_TRUE(UiTestKit::modalsSeen().empty());
}

TEST_F(PrinterConfigPage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrinterConfig_Control_locked", [&] { return open(); });
    // The extra function works on the page before its tree is compared. The cast holds because the
    // opener beside it returns a PrinterConfig_Control.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrinterConfig_Control_unlocked", [&] { return open(); }, [](QWidget* page) {
        QTest::keyClick(static_cast<PrinterConfig_Control*>(page)->headBoard_CheckBox(), Qt::Key_Space);
    });
    // One page serves both pictures, so the second differs from the first only by the check box
    // pressed in between.
    PrinterConfig_Control* page = open();
    LumbrelTest::Shot(page, "PrinterConfig_Control", "locked");
    QTest::keyClick(page->headBoard_CheckBox(), Qt::Key_Space);
    LumbrelTest::Shot(page, "PrinterConfig_Control", "unlocked");
}
