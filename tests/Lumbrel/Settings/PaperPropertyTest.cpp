// The paper property page of printer style 11: the stored lengths shown in the operator's unit, every
// change stored and saved in millimetres, the board taking the stored record once as the page goes
// (also without a change, and also from the empty page of another printer style).
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "Config2Board.h"
#include "EGeneralUnit.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "PaperProperty_Ve82_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class PaperPropertyPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        style(11);
        SPaperProperty_Ve82 record{25.4f, 50.8f, 2.54f, 0.0f};
        ASSERT_TRUE(GC_Helper::DPConfig().PaperProperty_Ve82(record, true));
        // The board's side: the record the settings hold when it is pushed.
        Config2Board::PaperProperty_Writer_Set([this](std::wstring&) {
            m_pushed.push_back(GC_Helper::DPConfig().PaperProperty_Ve82());
            return m_boardTakes;
        });
    }
    void TearDown() override
    {
        m_page.reset();
        Config2Board::PaperProperty_Writer_Set({});
        wendlecot_test::Serialize_Refuse(L"");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    static void style(int32_t printerStyle)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = printerStyle;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, true));
    }
    PaperProperty_Ve82_Control* open()
    {
        m_page = std::make_unique<PaperProperty_Ve82_Control>();
        m_page->show();
        return m_page.get();
    }
    static void type(QAbstractSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static SPaperProperty_Ve82 stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::DPConfig().PaperProperty_Ve82();
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PaperProperty_Ve82_Control> m_page;
    std::vector<SPaperProperty_Ve82> m_pushed;
    bool m_boardTakes = true;
};
} // namespace

TEST_F(PaperPropertyPage, TheLengthsAreShownInTheUnitAndEveryChangeIsSavedInMillimetres)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    PaperProperty_Ve82_Control* page = open();
    ASSERT_EQ(page->length_SpinBoxes().size(), 4u);
    EXPECT_DOUBLE_EQ(page->length_SpinBoxes()[0]->value(), 1.0);
    EXPECT_DOUBLE_EQ(page->length_SpinBoxes()[1]->value(), 2.0);
    EXPECT_DOUBLE_EQ(page->length_SpinBoxes()[2]->value(), 0.1);
    EXPECT_DOUBLE_EQ(page->length_SpinBoxes()[3]->maximum(), 99999.0);
    type(page->length_SpinBoxes()[3], QStringLiteral("3"));
    const SPaperProperty_Ve82 record = stored();
    EXPECT_NEAR(record.Length4_mm, 76.2f, 1e-3);
    EXPECT_NEAR(record.Length1_mm, 25.4f, 1e-3);
    EXPECT_TRUE(m_pushed.empty()) << "the board is not written while the page is open";
}

TEST_F(PaperPropertyPage, TheBoardTakesTheStoredRecordOnceAsThePageGoes)
{
    PaperProperty_Ve82_Control* page = open();
    type(page->length_SpinBoxes()[0], QStringLiteral("12"));
    const int before = Config2Board::PaperProperty_Count_Get();
    m_page.reset();
    EXPECT_EQ(Config2Board::PaperProperty_Count_Get(), before + 1);
    ASSERT_EQ(m_pushed.size(), 1u);
    EXPECT_NEAR(m_pushed[0].Length1_mm, 12.0f, 1e-3);

    // Opened and closed without a change, and also the empty page of another style: pushed all the same.
    open();
    m_page.reset();
    style(6);
    EXPECT_TRUE(open()->length_SpinBoxes().empty());
    m_page.reset();
    EXPECT_EQ(m_pushed.size(), 3u);
}

TEST_F(PaperPropertyPage, ARefusedStoreOrBoardIsLoggedAndTheNextChangeStoresAllFour)
{
    PaperProperty_Ve82_Control* page = open();
    wendlecot_test::Serialize_Refuse(L"DPConfig.xml");
    {
        const settingstest::CErrorLogMark errors;
        type(page->length_SpinBoxes()[1], QStringLiteral("7"));
        EXPECT_TRUE(errors.Has("failure"));
    }
    wendlecot_test::Serialize_Refuse(L"");
    type(page->length_SpinBoxes()[2], QStringLiteral("8"));
    const SPaperProperty_Ve82 record = stored();
    EXPECT_NEAR(record.Length2_mm, 7.0f, 1e-3);
    EXPECT_NEAR(record.Length3_mm, 8.0f, 1e-3);

    m_boardTakes = false;
    const settingstest::CErrorLogMark errors;
    m_page.reset();
    EXPECT_TRUE(errors.Has("failure"));
    Config2Board::PaperProperty_Writer_Set({});
    open();
    const settingstest::CErrorLogMark unwritten;
    m_page.reset();
    EXPECT_TRUE(unwritten.Has("failure")) << "no board writer: nothing reached the board, which is told";
}

TEST_F(PaperPropertyPage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PaperProperty_Ve82_Control_style_11", [&] { return open(); });
    LumbrelTest::Shot(open(), "PaperProperty_Ve82_Control", "style_11");
}
