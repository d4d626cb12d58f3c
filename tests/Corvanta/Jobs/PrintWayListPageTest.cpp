// The print-way list page: the print ways of one colour combination in stored order, moving and
// deleting rows (saved, read back by a fresh store), renaming through the text-input dialog, the
// refusals, and the Delete button only with access function 37 (texts in the id-text mode).
#include <gtest/gtest.h>

#include <set>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_PrintWay.h"
#include "ComboUI_Custom.h"
#include "EColorCode.h"
#include "GC_Helper.h"
#include "Input_Control.h"
#include "MessageBoxUI.h"
#include "PrintWayListConfig_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace printwaytest;

namespace
{
class PrintWayListPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        Settings_Write();
    }
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        wendlecot_test::RecordSet_Refuse("");
        BI_Helper::SoftPassword_get().Level_Test_Reset();
        CSerialize_LocalString::IdText_Set(false);
    }

    PrintWayListConfig_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new PrintWayListConfig_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        host.add(page);
        host.show();
        UiTestKit::pump();
        return page;
    }
    // The shot, of a page built afresh in the operator's words (the checks read the ids).
    void shot_InWords(const std::string& state)
    {
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow host;
        PrintWayListConfig_Control* page = open(host);
        UiTestKit::expectGeometryValid(host.root());
        UiTestKit::shot(page, "PrintWayListConfig_Control", state);
    }
    // The rows as "key=name".
    static std::vector<std::wstring> rows(PrintWayListConfig_Control* page)
    {
        std::vector<std::wstring> out;
        DuiLib::CListUI* table = page->Table_Get();
        for (int i = 0; i < table->GetCount(); ++i)
        {
            auto* row = dynamic_cast<DuiLib::CListTextElementUI*>(table->GetItemAt(i));
            out.push_back(row ? std::wstring(row->GetText(0)) + L"=" + row->GetText(1) : L"<no row>");
        }
        return out;
    }
    // The keys of the first combination as a fresh store reads them.
    static std::vector<std::wstring> storedKeys()
    {
        UiTestKit::UiMachine::reloadSettings();
        std::vector<std::wstring> keys;
        for (const SPrintWayItem& item : GC_Helper::PrintWay().PrintWayType_list().at(0).Items)
            keys.push_back(item.Key + L"=" + item.DisplayName);
        return keys;
    }
    // A rename answered with the text (OK), or without one by Cancel or by closing the window.
    static UiTestKit::ModalAnswer renameAnswer(std::wstring& shown, const std::wstring* text, bool closeWindow = false)
    {
        return [&shown, text, closeWindow](UiTestKit::ModalContext& modal) {
            auto* input = dynamic_cast<Input_Control*>(modal.window());
            ASSERT_NE(input, nullptr);
            shown = input->title + L"|" + input->edit->GetText().str();
            if (!text)
            {
                if (closeWindow)
                    modal.close(0);
                else
                    ASSERT_TRUE(UiTestKit::click(input->CancelButton_Get()));
                return;
            }
            input->edit->SetText(text->c_str());
            ASSERT_TRUE(UiTestKit::click(input->OkButton_Get()));
        };
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
};

const std::vector<std::wstring> PrintWayList_Stored{L"W1=One group", L"W2=Two groups", L"W3=White only", L"W4=Again one"};
} // namespace

TEST_F(PrintWayListPage, CombinationsAndTheirRowsShot)
{
    UiTestKit::HostWindow host;
    PrintWayListConfig_Control* page = open(host);
    ComboUI_Custom* combo = page->ColorInfoCombo_Get();
    ASSERT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetItemText(0).str(), L"CMYK");
    EXPECT_EQ(combo->GetItemText(1).str(), L"KCMY");
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_EQ(rows(page), PrintWayList_Stored);
    EXPECT_EQ(page->Table_Get()->GetCurSel(), 0);
    DuiLib::CListHeaderUI* header = page->Table_Get()->GetHeader();
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->GetCount(), 2);
    EXPECT_EQ(header->GetItemAt(0)->GetText().str(), L"S199");
    EXPECT_EQ(header->GetItemAt(1)->GetText().str(), L"S285");
    EXPECT_EQ(page->Table_Get()->GetFixedWidth(), 400);
    EXPECT_EQ(page->Table_Get()->GetFixedHeight(), 150);
    ASSERT_NE(page->DeleteButton_Get(), nullptr);
    EXPECT_EQ(page->DeleteButton_Get()->GetText().str(), L"S104");
    UiTestKit::expectGeometryValid(host.root());
    shot_InWords("with-delete");

    ASSERT_TRUE(UiTestKit::pickRow(page->Table_Get(), 2));
    ASSERT_TRUE(UiTestKit::pickItem(combo, 1));
    UiTestKit::pump();
    EXPECT_EQ(rows(page), (std::vector<std::wstring>{L"K1=Other order"}));
    EXPECT_EQ(page->Table_Get()->GetCurSel(), 0);
}

TEST_F(PrintWayListPage, NoPrintWayTypeGivesAnEmptyPage)
{
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set({}, true));
    UiTestKit::HostWindow host;
    PrintWayListConfig_Control* page = open(host);
    EXPECT_EQ(page->ColorInfoCombo_Get()->GetCount(), 0);
    EXPECT_EQ(page->Table_Get()->GetCount(), 0);
    EXPECT_FALSE(page->Edit_Cur_Item());
    EXPECT_FALSE(page->m_button_MoveUp_clicked());
    UiTestKit::expectGeometryValid(host.root());
}

TEST_F(PrintWayListPage, MoveAndDeleteKeepTheStoredOrder)
{
    const struct
    {
        const char* what;
        int select;
        ButtonUI_Custom* (PrintWayListConfig_Control::*button)() const;
        std::vector<std::wstring> stored;
        int selected;
    } cases[] = {
        {"up on the first row", 0, &PrintWayListConfig_Control::MoveUpButton_Get, PrintWayList_Stored, 0},
        {"down on the last row", 3, &PrintWayListConfig_Control::MoveDownButton_Get, PrintWayList_Stored, 3},
        {"up on row 2", 2, &PrintWayListConfig_Control::MoveUpButton_Get,
         {L"W1=One group", L"W3=White only", L"W2=Two groups", L"W4=Again one"}, 1},
        {"down on row 1", 1, &PrintWayListConfig_Control::MoveDownButton_Get,
         {L"W1=One group", L"W3=White only", L"W2=Two groups", L"W4=Again one"}, 2},
        {"delete the last of four", 3, &PrintWayListConfig_Control::DeleteButton_Get,
         {L"W1=One group", L"W2=Two groups", L"W3=White only"}, 2},
        {"delete row 1 of four", 1, &PrintWayListConfig_Control::DeleteButton_Get,
         {L"W1=One group", L"W3=White only", L"W4=Again one"}, 2},
    };
    for (const auto& c : cases)
    {
        Settings_Write();
        UiTestKit::HostWindow host;
        PrintWayListConfig_Control* page = open(host);
        ASSERT_TRUE(UiTestKit::pickRow(page->Table_Get(), c.select)) << c.what;
        UiTestKit::pump();
        ASSERT_TRUE(UiTestKit::click((page->*c.button)())) << c.what;
        UiTestKit::pump();
        EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u) << c.what;
        EXPECT_EQ(rows(page), c.stored) << c.what;
        EXPECT_EQ(page->Table_Get()->GetCurSel(), c.selected) << c.what;
        host.close();
        EXPECT_EQ(storedKeys(), c.stored) << c.what;
    }
}

TEST_F(PrintWayListPage, RefusedProcedureLeavesTheTable)
{
    UiTestKit::HostWindow host;
    PrintWayListConfig_Control* page = open(host);
    ASSERT_TRUE(UiTestKit::pickRow(page->Table_Get(), 1));
    UiTestKit::pump();
    wendlecot_test::RecordSet_Refuse("std::vector<SPrintWayType, std::allocator<SPrintWayType> >");
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page->m_button_MoveDown_clicked());
    EXPECT_FALSE(page->m_button_Delete_clicked());
    EXPECT_EQ(rows(page), PrintWayList_Stored);
    EXPECT_EQ(page->Table_Get()->GetCurSel(), 1);
    EXPECT_TRUE(log.Has("failure: the print-way procedure refused")) << log.Text();
}

TEST_F(PrintWayListPage, RenameThroughTheInputDialog)
{
    UiTestKit::HostWindow host;
    PrintWayListConfig_Control* page = open(host);
    const std::wstring fast4 = L"Fast 4";
    std::wstring shown;

    // Cancel, the close button: nothing changes.
    ASSERT_TRUE(UiTestKit::pickRow(page->Table_Get(), 1));
    UiTestKit::pump();
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, renameAnswer(shown, nullptr));
    EXPECT_FALSE(page->Edit_Cur_Item());
    EXPECT_EQ(shown, L"S285|Two groups");
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, renameAnswer(shown, nullptr, true));
    EXPECT_FALSE(page->Edit_Cur_Item());
    EXPECT_EQ(rows(page), PrintWayList_Stored);

    // Renamed: stored, saved, shown, the same row selected.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, renameAnswer(shown, &fast4));
    ASSERT_TRUE(UiTestKit::click(page->EditButton_Get()));
    UiTestKit::pump();
    EXPECT_EQ(rows(page).at(1), L"W2=Fast 4");
    EXPECT_EQ(page->Table_Get()->GetCurSel(), 1);
    std::vector<std::wstring> expected = PrintWayList_Stored;
    expected[1] = L"W2=Fast 4";
    EXPECT_EQ(storedKeys(), expected);

    // An empty name and one GBK cannot hold: the failure box, nothing saved.
    for (const std::wstring& refused : {std::wstring(), std::wstring(L"Smile \U0001F600")})
    {
        std::wstring boxText;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, renameAnswer(shown, &refused));
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&boxText](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            boxText = box->Param_Get().text;
            ASSERT_TRUE(modal.clickButton(L"S297"));
        });
        EXPECT_TRUE(page->Edit_Cur_Item());
        EXPECT_EQ(boxText, L"S155");
        EXPECT_EQ(rows(page).at(1), L"W2=Fast 4");
    }
    EXPECT_EQ(storedKeys(), expected);
}

TEST_F(PrintWayListPage, DoubleClickRenamesTheSelectedRow)
{
    UiTestKit::HostWindow host;
    PrintWayListConfig_Control* page = open(host);
    ASSERT_TRUE(page->update_tableView_model(2));
    std::wstring shown;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, renameAnswer(shown, nullptr));
    ASSERT_TRUE(UiTestKit::doubleClick(page->Table_Get()->GetItemAt(2)));
    UiTestKit::pump();
    EXPECT_EQ(shown, L"S285|White only");
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_TRUE(page->Notify_ItemActivate(page->EditButton_Get()));
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
}

TEST_F(PrintWayListPage, WithoutFunction37NoDeleteShot)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({22, 25, 26});
    UiTestKit::HostWindow host;
    PrintWayListConfig_Control* page = open(host);
    EXPECT_EQ(page->DeleteButton_Get(), nullptr);
    EXPECT_EQ(page->EditButton_Get()->GetText().str(), L"S130");
    EXPECT_EQ(page->MoveUpButton_Get()->GetText().str(), L"S283");
    EXPECT_EQ(page->MoveDownButton_Get()->GetText().str(), L"S279");
    EXPECT_EQ(UiTestKit::findAll<ButtonUI_Custom>(page).size(), 3u);
    UiTestKit::expectGeometryValid(host.root());
    shot_InWords("without-delete");
}

TEST_F(PrintWayListPage, TreesAndGeometry)
{
    const auto maker = [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new PrintWayListConfig_Control(&pm);
        page->Initialize();
        return page;
    };
    EXPECT_UI_TREE_GOLDEN("PrintWayListConfig_Control", maker);
    BI_Helper::SoftPassword_get().Permit_Test_Set({});
    EXPECT_UI_TREE_GOLDEN("PrintWayListConfig_Control_without-delete", maker);
}
