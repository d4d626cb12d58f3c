// The position-after-print control under a test owner that shows and stores one axis's value as the
// other advanced settings page does: the mode combo (None, Origin, TargetPosition), the position row
// only for the target mode, the size change told before the value change, and an edit left as it was
// shown telling nothing, so that the owner keeps the exact position.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_OptionBasic.h"
#include "ComboUI_Custom.h"
#include "EAxisPosition.h"
#include "EditUI_Custom.h"
#include "Info_Advanced_Other.h"
#include "Kelmarsh.h"
#include "SPositionAfterPrint_X.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"
#include "X_PositionAfterPrint_Control.h"

namespace
{
// The owner: shows a stored value, stores what action 1 reports, records every action with the
// control's height at that moment.
class PositionOwner
{
public:
    explicit PositionOwner(X_PositionAfterPrint_Control* control) : m_control(control)
    {
        control->connect_RunAction([this](int action, X_PositionAfterPrint_Control* sender, void* param) {
            EXPECT_EQ(sender, m_control);
            EXPECT_EQ(param, nullptr);
            actions.push_back(action);
            heights.push_back(sender->GetFixedHeight());
            if (action == X_PositionAfterPrint_Control::Action_ValueChanged)
            {
                stored = read();
                m_control->PositionValue().accept_float(stored.targetPos_mm);
                ++stores;
            }
            return true;
        });
    }
    void show(const SPositionAfterPrint_X& value)
    {
        stored = value;
        ComboUI_Custom::select_int(static_cast<int>(value.positionAfterPrint), m_control->ModeCombo_Get());
        m_control->PositionValue().show_float(value.targetPos_mm);
        m_control->Update_Visible_by_Mode();
    }
    SPositionAfterPrint_X read() const
    {
        SPositionAfterPrint_X value;
        value.positionAfterPrint = static_cast<EAxisPosition>(ComboUI_Custom::selected_int(m_control->ModeCombo_Get()));
        value.targetPos_mm = m_control->PositionValue().float_get(0.0f);
        return value;
    }

    std::vector<int> actions;
    std::vector<int> heights;
    SPositionAfterPrint_X stored;
    int stores = 0;

private:
    X_PositionAfterPrint_Control* m_control;
};

class PositionAfterPrint : public ::testing::Test
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override
    {
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
        CSerialize_LocalString::IdText_Set(false);
    }

    static X_PositionAfterPrint_Control* make(DuiLib::CPaintManagerUI* pm)
    {
        Info_Advanced_Other::SDisplayData texts;
        EXPECT_TRUE(Info_Advanced_Other::DisplayData_get(texts));
        auto* control = new X_PositionAfterPrint_Control(pm);
        EXPECT_TRUE(control->Initialize(texts.positionAfterPrint_X_Positive));
        return control;
    }
    X_PositionAfterPrint_Control* open(UiTestKit::HostWindow& host)
    {
        X_PositionAfterPrint_Control* control = make(host.pmp());
        host.add(control);
        host.show();
        return control;
    }

    static SPositionAfterPrint_X value(EAxisPosition mode, float mm) { return SPositionAfterPrint_X{mode, mm}; }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(PositionAfterPrint, CreatedWithTheRecordsModesNoneSelectedAndThePositionRowShown)
{
    UiTestKit::HostWindow host;
    X_PositionAfterPrint_Control* control = open(host);
    ComboUI_Custom* combo = control->ModeCombo_Get();
    ASSERT_EQ(combo->GetCount(), 3);
    const int modes[] = {0, 1, 7};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<int>(combo->GetItemTag(i)), modes[i]) << i;
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_TRUE(control->PositionEdit_Get()->IsVisible());
    EXPECT_TRUE(control->PositionLabel_Get()->IsVisible());
    EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(control, L"S329(X,S331)"), nullptr);
    // Read back with no mode selected: 0.
    PositionOwner owner(control);
    EXPECT_EQ(static_cast<int>(owner.read().positionAfterPrint), 0);
}

TEST_F(PositionAfterPrint, ModesHideOrShowThePositionRowAndTellTheSizeBeforeTheChange)
{
    UiTestKit::HostWindow host;
    X_PositionAfterPrint_Control* control = open(host);
    PositionOwner owner(control);
    const int shownHeight = control->GetFixedHeight();

    owner.show(value(EAxisPosition::Origin, 10.0f));
    EXPECT_FALSE(control->PositionEdit_Get()->IsVisible());
    EXPECT_FALSE(control->PositionLabel_Get()->IsVisible());
    EXPECT_LT(control->GetFixedHeight(), shownHeight);
    EXPECT_EQ(owner.actions, (std::vector<int>{2}));
    const int hiddenHeight = control->GetFixedHeight();

    owner.actions.clear();
    owner.heights.clear();
    // The operator acts on the laid-out control.
    UiTestKit::pump();
    ASSERT_TRUE(UiTestKit::pickItem(control->ModeCombo_Get(), 2));
    EXPECT_TRUE(control->PositionEdit_Get()->IsVisible());
    EXPECT_EQ(owner.actions, (std::vector<int>{2, 1}));
    // The new size is in place when the owner hears of it.
    ASSERT_EQ(owner.heights.size(), 2u);
    EXPECT_EQ(owner.heights[0], shownHeight);
    EXPECT_GT(owner.heights[0], hiddenHeight);
    EXPECT_EQ(static_cast<int>(owner.stored.positionAfterPrint), 7);
    EXPECT_FLOAT_EQ(owner.stored.targetPos_mm, 10.0f);

    owner.actions.clear();
    ASSERT_TRUE(UiTestKit::pickItem(control->ModeCombo_Get(), 0));
    EXPECT_FALSE(control->PositionEdit_Get()->IsVisible());
    EXPECT_EQ(owner.actions, (std::vector<int>{2, 1}));
    EXPECT_EQ(static_cast<int>(owner.stored.positionAfterPrint), 0);
}

TEST_F(PositionAfterPrint, AChangedPositionIsToldAnUnchangedOneNotAndKeepsItsExactValue)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    UiTestKit::HostWindow host;
    X_PositionAfterPrint_Control* control = open(host);
    PositionOwner owner(control);
    owner.show(value(EAxisPosition::TargetPosition, 25.4f));
    EXPECT_EQ(control->PositionEdit_Get()->GetText().str(), L"1.00");
    EXPECT_FLOAT_EQ(owner.read().targetPos_mm, 25.4f);

    // 100 mm shows as 3.94 in; tabbing through it tells nothing and the owner keeps 100 mm, not the
    // 100.076 mm of the shown text.
    owner.show(value(EAxisPosition::TargetPosition, 100.0f));
    EXPECT_EQ(control->PositionEdit_Get()->GetText().str(), L"3.94");
    owner.actions.clear();
    ASSERT_TRUE(UiTestKit::typeAndLeave(control->PositionEdit_Get(), L"3.94"));
    EXPECT_TRUE(owner.actions.empty());
    EXPECT_EQ(owner.stores, 0);
    EXPECT_FLOAT_EQ(owner.read().targetPos_mm, 100.0f);

    ASSERT_TRUE(UiTestKit::typeAndLeave(control->PositionEdit_Get(), L"2"));
    EXPECT_EQ(owner.actions, (std::vector<int>{2, 1}));
    EXPECT_NEAR(owner.stored.targetPos_mm, 50.8f, 0.001f);
    EXPECT_EQ(static_cast<int>(owner.stored.positionAfterPrint), 7);
    // Once stored, the edit shows the stored value in its form, which is the reference: leaving it
    // with that text tells nothing.
    EXPECT_EQ(control->PositionEdit_Get()->GetText().str(), L"2.00");
    owner.actions.clear();
    ASSERT_TRUE(UiTestKit::typeAndLeave(control->PositionEdit_Get(), L"2.00"));
    EXPECT_TRUE(owner.actions.empty());
}

TEST_F(PositionAfterPrint, TreeGeometryAndShot)
{
    EXPECT_UI_TREE_GOLDEN("X_PositionAfterPrint_Control", [](DuiLib::CPaintManagerUI& pm) { return make(&pm); });
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    X_PositionAfterPrint_Control* control = open(host);
    PositionOwner owner(control);
    owner.show(value(EAxisPosition::TargetPosition, 25.4f));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(control);
    UiTestKit::shot(control, "X_PositionAfterPrint_Control", "shown");
    owner.show(value(EAxisPosition::Origin, 0.0f));
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(control);
    UiTestKit::shot(control, "X_PositionAfterPrint_Control", "hidden");
}
