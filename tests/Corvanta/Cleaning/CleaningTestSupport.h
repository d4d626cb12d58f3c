#pragma once
// What the cleaning page tests share: the store they start from (clean type 2 with "A" of three
// steps, a 500 ms wait, an X move and a Y homing, and "B" without steps; type 3 with "C"; type 1
// with none; the stored clean type 2), the lists' rows as the operator reads them, the answers to
// the dialogs, the operator texts posted and the Error channel's text after a mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_PWCConfigTool.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "Input_Control.h"
#include "LogAfter.h"
#include "MessageBoxUI.h"
#include "PS_Helper.h"
#include "PwcConfigToolSeed.h"
#include "PWCParam_Steps.h"
#include "PwcOperationSingle_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace CleaningTest
{
using Rows = std::vector<std::wstring>;

inline CPWCConfigCleanData_Sub programme(const wchar_t* name, std::vector<const PWCParam_Base*> steps = {})
{
    return PwcConfigToolSeed::Programme(name, std::move(steps));
}
inline void store_Seed()
{
    PwcConfigToolSeed::Store_Seed();
}

inline void cleanType_Store(EPwcCleanType type)
{
    SPwcConfigToolCommon common = GC_Helper::PWCConfigTool().PwcConfigToolCommon_Get();
    common.cleanType = type;
    ASSERT_TRUE(GC_Helper::PWCConfigTool().PwcConfigToolCommon_Set(common));
}

// The names of a type's programmes in memory, or as a fresh store reads them from the file.
inline Rows names_Of(EPwcCleanType type)
{
    Rows names;
    if (const CPWCConfigCleanData* data = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(type))
    {
        for (const auto& sub : data->ConfigCleanData_Sub_Array_Get())
            names.push_back(sub.NameKey_Get());
    }
    return names;
}
inline Rows storedNames(EPwcCleanType type)
{
    UiTestKit::UiMachine::reloadSettings();
    return names_Of(type);
}

// Column `column` of every row.
inline Rows rows_Of(DuiLib::CListUI* list, int column = 0)
{
    Rows rows;
    for (int i = 0; list && i < list->GetCount(); ++i)
        rows.emplace_back(dynamic_cast<DuiLib::CListTextElementUI*>(list->GetItemAt(i))->GetText(column));
    return rows;
}

inline std::vector<std::u16string> notices_Of(const UiTestKit::BusRecorder& bus)
{
    std::vector<std::u16string> texts;
    for (const SBrannochMessage& message : bus.messages())
    {
        if (message.id == EBrannochId::Text_Message)
            texts.push_back(message.Text_Get());
    }
    return texts;
}

const std::wstring Ok = L"S297";
const std::wstring Cancel = L"S52";
const std::wstring TitleClose = L"CommonDlgTitle_Close";

// The text-input dialog: its title recorded, the edit's preset kept, the text typed (unless null),
// then the button.
inline void input_Answer(const wchar_t* typed, const std::wstring& button, std::wstring* preset = nullptr)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [typed, button, preset](UiTestKit::ModalContext& modal) {
        auto* dialog = dynamic_cast<Input_Control*>(modal.window());
        ASSERT_NE(dialog, nullptr);
        if (preset)
            *preset = dialog->edit->GetText().str();
        if (typed && !*typed)
            dialog->edit->SetText(L""); // typing nothing over a selection would keep it
        else if (typed)
        {
            EXPECT_TRUE(UiTestKit::typeAndLeave(dialog->edit, typed));
        }
        EXPECT_TRUE(modal.clickButton(button));
    });
}

// A message box of the program: its text kept, then the button (or the close button).
inline void box_Answer(const std::wstring& button, std::wstring* text = nullptr)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [button, text](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        if (text)
            *text = box->Param_Get().text;
        EXPECT_TRUE(modal.clickButton(button));
    });
}

// The Error channel's text after construction.
class LogMark
{
public:
    LogMark() : m_mark("cleaning test mark " + std::to_string(++s_count))
    {
        KLOG_SCOPE();
        KLOG(Error) << m_mark;
    }
    bool Has(const std::string& text) const { return testlog::Log_After(m_mark).find(text) != std::string::npos; }

private:
    static inline int s_count = 0;
    std::string m_mark;
};

// The machine, the seeded store and the hooks put back after each test.
class CleaningFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Texts name their string ids ("S297").
        CSerialize_LocalString::IdText_Set(true);
        store_Seed();
        PS_Helper::Transitions_Clear();
    }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        CM_Helper::PostRefused_Set(false);
        PwcOperationSingle_Control::EditorRow_Test_Set(EPwcOperationType::Wait, {});
        CSerialize_LocalString::IdText_Set(false);
    }
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace CleaningTest
