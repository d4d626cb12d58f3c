// The rule for an edit left unchanged, on a test page that keeps two lengths of one settings record
// in millimetres, shows them in the operator's unit and stores the whole record when an edit loses
// the focus.
#include <gtest/gtest.h>

#include "CSerialize_AxisParam.h"
#include "CSerialize_OptionBasic.h"
#include "EditShownValue.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "ICustomNotifier.h"
#include "Kelmarsh.h"
#include "SInitParam.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class ShownValuePage : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit ShownValuePage(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
    {
        for (auto* value : {&m_x, &m_y})
        {
            EditUI_Custom* edit = EditUI_Custom::create_instance(pm);
            edit->SetFixedHeight(28);
            edit->SetFixedWidth(120);
            Add(edit);
            *value = EditShownValue(edit, EditShownValue::Form_Length(2));
        }
        load();
        Notifier_Add();
    }
    ~ShownValuePage() override { Notifier_Remove(); }

    // Shows the stored values anew.
    void load()
    {
        const SSimulatePrintParam& stored = GC_Helper::AxisParam().simulatePrintParam();
        m_x.show_float(stored.x_moveDis_mm);
        m_y.show_float(stored.y_moveDis_mm);
    }

    void Notify(DuiLib::TNotifyUI& msg) override
    {
        if (msg.sType == DUI_MSGTYPE_KILLFOCUS && (msg.pSender == m_x.edit() || msg.pSender == m_y.edit()))
            store(msg.pSender == m_x.edit() ? m_x : m_y);
    }

    EditShownValue m_x;
    EditShownValue m_y;
    int m_stores = 0;

private:
    // The record written whole: an unchanged edit gives its exact value.
    void store(EditShownValue& left)
    {
        if (!left.changed())
            return;
        SSimulatePrintParam record = GC_Helper::AxisParam().simulatePrintParam();
        record.x_moveDis_mm = m_x.float_get(0.0f);
        record.y_moveDis_mm = m_y.float_get(0.0f);
        ASSERT_TRUE(GC_Helper::AxisParam().simulatePrintParam_Set(record, true));
        ++m_stores;
        m_x.accept_float(record.x_moveDis_mm);
        m_y.accept_float(record.y_moveDis_mm);
    }
};

class EditShownValueRule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SSimulatePrintParam stored;
        stored.x_startMovePos_mm = 7.0f;
        stored.x_moveDis_mm = 100.0f;
        stored.y_moveDis_mm = 50.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().simulatePrintParam_Set(stored, true));
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
        m_page = new ShownValuePage(m_host.pmp());
        m_host.add(m_page);
        m_host.show();
    }
    void TearDown() override { Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter); }

    static SSimulatePrintParam readBack()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::AxisParam().simulatePrintParam();
    }
    DuiLib::CEditUI* xEdit() { return m_page->m_x.edit(); }
    DuiLib::CEditUI* yEdit() { return m_page->m_y.edit(); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
    ShownValuePage* m_page = nullptr;
};
} // namespace

TEST_F(EditShownValueRule, AnEditLeftUnchangedStoresNothingAndStandsForTheExactValue)
{
    EXPECT_EQ(xEdit()->GetText().str(), L"3.94");
    ASSERT_TRUE(UiTestKit::click(xEdit()));
    ASSERT_TRUE(UiTestKit::click(yEdit()));
    ASSERT_TRUE(UiTestKit::click(xEdit()));
    EXPECT_EQ(m_page->m_stores, 0);
    EXPECT_FALSE(m_page->m_x.changed());
    EXPECT_EQ(m_page->m_x.float_get(0.0f), 100.0f);
    EXPECT_EQ(readBack().x_moveDis_mm, 100.0f);

    // Another edit stores the whole record: the unchanged one is written exactly, not as 3.94 in.
    ASSERT_TRUE(UiTestKit::typeAndLeave(yEdit(), L"1"));
    EXPECT_EQ(m_page->m_stores, 1);
    const SSimulatePrintParam stored = readBack();
    EXPECT_EQ(stored.x_moveDis_mm, 100.0f);
    EXPECT_FLOAT_EQ(stored.y_moveDis_mm, 25.4f);
    EXPECT_EQ(stored.x_startMovePos_mm, 7.0f);
}

TEST_F(EditShownValueRule, OnlyAChangedTextIsConvertedAndStored)
{
    const struct
    {
        const wchar_t* typed;
        float storedMm;
        const wchar_t* shown;
    } cases[] = {
        {L"3.95", 100.33f, L"3.95"}, // converted from inches
        {L"abc", 0.0f, L"0.00"},     // no number: the converter's fallback, shown as stored
        {L"3.951", 100.3554f, L"3.95"},
        // Beyond a float, and beyond it in millimetres: refused, the value from before stands.
        {L"1e39", 100.3554f, L"3.95"},
        {L"2e37", 100.3554f, L"3.95"},
    };
    int stores = 0;
    for (const auto& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(xEdit(), c.typed));
        EXPECT_EQ(m_page->m_stores, ++stores) << c.typed;
        EXPECT_NEAR(readBack().x_moveDis_mm, c.storedMm, 0.001f) << c.typed;
        EXPECT_EQ(xEdit()->GetText().str(), c.shown) << c.typed;
        EXPECT_EQ(GC_Helper::AxisParam().simulatePrintParam().y_moveDis_mm, 50.0f) << c.typed;
    }
    // The stored text is the reference now: leaving it again stores nothing.
    ASSERT_TRUE(UiTestKit::click(xEdit()));
    ASSERT_TRUE(UiTestKit::click(yEdit()));
    EXPECT_EQ(m_page->m_stores, stores);
}

TEST_F(EditShownValueRule, AValueShownAnewBecomesTheReference)
{
    SSimulatePrintParam changed = GC_Helper::AxisParam().simulatePrintParam();
    changed.x_moveDis_mm = 12.7f;
    ASSERT_TRUE(GC_Helper::AxisParam().simulatePrintParam_Set(changed, true));
    m_page->load();
    EXPECT_EQ(xEdit()->GetText().str(), L"0.50");
    ASSERT_TRUE(UiTestKit::click(xEdit()));
    ASSERT_TRUE(UiTestKit::click(yEdit()));
    EXPECT_EQ(m_page->m_stores, 0);
    EXPECT_EQ(m_page->m_x.float_get(0.0f), 12.7f);
    EXPECT_EQ(readBack().x_moveDis_mm, 12.7f);

    // A whole number shown as it is, read back exactly while unchanged and converted once typed.
    EditShownValue count(yEdit(), EditShownValue::Form_Plain());
    ASSERT_TRUE(count.show_int32(2147483647));
    EXPECT_FALSE(count.changed());
    EXPECT_EQ(count.int32_get(0), 2147483647);
    EditUI_Custom::str_2_EditUI(L"x", yEdit());
    EXPECT_TRUE(count.changed());
    EXPECT_EQ(count.int32_get(-1), -1);
    EXPECT_FALSE(EditShownValue().show_float(1.0f));
}
