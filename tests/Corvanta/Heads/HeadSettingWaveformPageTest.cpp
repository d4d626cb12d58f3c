// The packet generation's head settings: the waveform page (a fixed or a custom waveform, the voltage
// as one global value or one per unit, stored only by Apply) and the tab page around it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CSerialize_HeadSetting.h"
#include "ComboUI_Custom.h"
#include "Config2Board.h"
#include "EWaveformMode.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "HeadSetting_Control.h"
#include "HeadSetting_Waveform_Control.h"
#include "MessageBoxUI.h"
#include "OptionUI_Custom_fore.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;
namespace fs = std::filesystem;

namespace
{
using WaveformPage = HeadSetting_Waveform_Control;
const std::vector<SVoltage_Single> WavePage_Units{
    {L"U1", {1, 2, 3, 50}}, {L"U2", {4, 5, 6, 60}}, {L"U3", {7, 8, 9, 70}}, {L"U4", {0, 0, 0, 80}}, {L"U5", {0, 0, 0, 90}}};

class HeadSettingWaveformPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_installed = Config2Board::Waveform_Writer_Get();
        Config2Board::Waveform_Writer_Set([this](std::wstring&) {
            ++m_boardWrites;
            return true;
        });
        Store_Fill(EVoltageStyle::Global);
        Folder_Fill({"wave B", "wave A"});
    }
    void TearDown() override
    {
        Config2Board::Waveform_Writer_Set(m_installed);
        wendlecot_test::RecordSet_Refuse("");
        std::error_code error;
        fs::remove_all(CustomFolder(), error);
        UiTestKit::UiMachine::reloadSettings();
    }
    // Mode 3, custom waveform "wave A" not chosen, global 90, five units.
    static void Store_Fill(EVoltageStyle style)
    {
        CSerialize_HeadSetting& settings = GC_Helper::HeadSetting();
        ASSERT_TRUE(settings.Waveform().commonData_Set({EWaveformMode::_03, false, L"wave A"}));
        ASSERT_TRUE(settings.Waveform().voltageStyleInfo_Set({style, {EVoltageStyle::None, EVoltageStyle::Global, EVoltageStyle::Unit}}));
        ASSERT_TRUE(settings.Waveform().GlobalVoltage_Set(90));
        ASSERT_TRUE(settings.Voltage_Single_list_Set(WavePage_Units, true));
    }
    static fs::path CustomFolder() { return fs::path(UiTestKit::UiMachine::settingsFolder()) / "CustomWaveform"; }
    static void Folder_Fill(const std::vector<std::string>& stems)
    {
        std::error_code error;
        fs::remove_all(CustomFolder(), error);
        fs::create_directories(CustomFolder());
        for (const std::string& stem : stems)
            std::ofstream(CustomFolder() / (stem + ".xml")) << "<Waveform/>";
        std::ofstream(CustomFolder() / "notes.txt") << "not a waveform";
    }
    static WaveformPage* Open(UiTestKit::HostWindow& host)
    {
        auto* page = new WaveformPage(host.pmp());
        host.add(page);
        host.show();
        return page;
    }
    static std::vector<std::wstring> Texts(DuiLib::CComboUI* combo)
    {
        std::vector<std::wstring> texts;
        for (int i = 0; i < combo->GetCount(); ++i)
            texts.emplace_back(combo->GetItemText(i).GetData());
        return texts;
    }
    static const HeadSetting_Waveform& Stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::HeadSetting().Waveform();
    }
    // Apply, its box answered; the box's text and title.
    static std::pair<std::wstring, std::wstring> Apply(WaveformPage* page)
    {
        std::pair<std::wstring, std::wstring> shown;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&shown](UiTestKit::ModalContext& modal) {
            auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
            ASSERT_NE(box, nullptr);
            shown = {box->Param_Get().text, box->Param_Get().title};
            modal.close(MessageBoxUI::Result_Ok);
        });
        EXPECT_TRUE(UiTestKit::click(page->m_apply_button));
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        return shown;
    }
    static std::vector<int> Edits(const WaveformPage* page)
    {
        std::vector<int> values;
        for (EditUI_Custom* edit : page->m_unit_edits)
            values.push_back(EditUI_Custom::EditUI_2_int32(edit));
        return values;
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    int m_boardWrites = 0;

private:
    std::function<bool(std::wstring&)> m_installed;
};
} // namespace

TEST_F(HeadSettingWaveformPage, ShowsTheStoredChoicesAndTheCustomNamesWithAnEmptyEntryLast)
{
    UiTestKit::HostWindow host;
    WaveformPage* page = Open(host);
    ASSERT_NE(page->m_apply_button, nullptr);
    EXPECT_EQ(page->m_waveformMode_combo->GetCount(), 8);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_waveformMode_combo), 3);
    EXPECT_TRUE(page->m_waveform_option->IsSelected());
    EXPECT_FALSE(page->m_customWaveform_option->IsSelected());
    EXPECT_EQ(Texts(page->m_customWaveform_combo), (std::vector<std::wstring>{L"wave A", L"wave B", L""}));
    EXPECT_EQ(page->m_customWaveform_combo->GetCurSel(), 0);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_voltageStyle_combo), static_cast<int>(EVoltageStyle::Global));
    EXPECT_EQ(EditUI_Custom::EditUI_2_int32(page->m_globalVoltage_edit), 90);
    EXPECT_EQ(page->m_globalVoltage_slider->GetValue(), 90);
    EXPECT_TRUE(page->m_unit_edits.empty());
    host.close();

    // A stored empty name selects the empty entry; no folder offers only it.
    ASSERT_TRUE(GC_Helper::HeadSetting().Waveform().commonData_Set({EWaveformMode::_08, true, L""}));
    std::error_code error;
    fs::remove_all(CustomFolder(), error);
    UiTestKit::HostWindow second;
    page = Open(second);
    EXPECT_EQ(Texts(page->m_customWaveform_combo), std::vector<std::wstring>{L""});
    EXPECT_EQ(page->m_customWaveform_combo->GetCurSel(), 0);
    EXPECT_TRUE(page->m_customWaveform_option->IsSelected());
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_waveformMode_combo), 8);
}

TEST_F(HeadSettingWaveformPage, AnUnreadableCustomFolderLeavesThePageWithoutControls)
{
    std::error_code error;
    fs::remove_all(CustomFolder(), error);
    std::ofstream(CustomFolder()) << "a file where the folder belongs";
    CErrorLogMark mark;
    UiTestKit::HostWindow host;
    WaveformPage* page = Open(host);
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(page->m_apply_button, nullptr);
    EXPECT_EQ(page->GetCount(), 0);
    std::wstring text;
    EXPECT_FALSE(page->Update_UI_2_ConfigFile(text));
}

TEST_F(HeadSettingWaveformPage, ApplyStoresOnlyTheVoltageOfTheChosenStyle)
{
    const struct
    {
        const char* what;
        EVoltageStyle style;
        int32_t global;
        std::vector<int> units;
    } rows[] = {
        {"global", EVoltageStyle::Global, 120, {50, 60, 70, 80, 90}},
        {"unit", EVoltageStyle::Unit, 90, {111, 60, 70, 80, 90}},
        {"none reads as unit", EVoltageStyle::None, 90, {111, 60, 70, 80, 90}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        Store_Fill(row.style);
        UiTestKit::HostWindow host;
        WaveformPage* page = Open(host);
        if (row.style == EVoltageStyle::Global)
        {
            ASSERT_NE(page->m_globalVoltage_edit, nullptr);
            ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_globalVoltage_edit, L"120"));
        }
        else
        {
            ASSERT_EQ(page->m_unit_edits.size(), 5u);
            EXPECT_EQ(page->m_unit_labels[0]->GetText(), L"U1[20,180]");
            ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_unit_edits[0], L"111"));
        }
        ASSERT_TRUE(UiTestKit::click(page->m_customWaveform_option));
        ASSERT_TRUE(UiTestKit::pickItem(page->m_customWaveform_combo, 1));
        ASSERT_TRUE(UiTestKit::pickItem(page->m_waveformMode_combo, 4));
        const int writes = m_boardWrites;
        const auto [text, title] = Apply(page);
        EXPECT_EQ(text, UiTestKit::localString(432));
        EXPECT_EQ(m_boardWrites, writes + 1);
        const HeadSetting_Waveform& stored = Stored();
        EXPECT_EQ(stored.commonData(), (HeadSetting_Waveform::SCommonData{EWaveformMode::_05, true, L"wave B"}));
        EXPECT_EQ(stored.voltageStyleInfo().CurValue, row.style);
        EXPECT_EQ(stored.GlobalVoltage(), row.global);
        std::vector<int> units;
        for (const SVoltage_Single& entry : stored.Voltage_Single_list())
            units.push_back(entry.values.back());
        EXPECT_EQ(units, row.units);
        // The integers before the voltage are carried unchanged.
        EXPECT_EQ(stored.Voltage_Single_list()[0].values, (std::vector<int32_t>{1, 2, 3, row.units[0]}));
    }
}

TEST_F(HeadSettingWaveformPage, TypedVoltagesAreReadWithinTheOfferedRange)
{
    const struct
    {
        const wchar_t* typed;
        int stored;
    } rows[] = {{L"250", 180}, {L"5", 20}, {L"180", 180}, {L"20", 20}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << row.stored);
        Store_Fill(EVoltageStyle::Global);
        UiTestKit::HostWindow host;
        WaveformPage* page = Open(host);
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_globalVoltage_edit, row.typed));
        EXPECT_EQ(page->m_globalVoltage_slider->GetValue(), row.stored);
        Apply(page);
        EXPECT_EQ(Stored().GlobalVoltage(), row.stored);
    }
    {
        // Beyond a 32-bit integer: no number of the range, nothing stored, the failure box.
        Store_Fill(EVoltageStyle::Global);
        const int before = Stored().GlobalVoltage();
        UiTestKit::HostWindow host;
        WaveformPage* page = Open(host);
        const int slider = page->m_globalVoltage_slider->GetValue();
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_globalVoltage_edit, L"2147483648"));
        EXPECT_EQ(page->m_globalVoltage_slider->GetValue(), slider);
        const auto [text, title] = Apply(page);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(Stored().GlobalVoltage(), before);
    }
    Store_Fill(EVoltageStyle::Unit);
    UiTestKit::HostWindow host;
    WaveformPage* page = Open(host);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_unit_edits[1], L"250"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_unit_edits[2], L"5"));
    Apply(page);
    EXPECT_EQ(Stored().Voltage_Single_list()[1].values.back(), 180);
    EXPECT_EQ(Stored().Voltage_Single_list()[2].values.back(), 20);
}

TEST_F(HeadSettingWaveformPage, TheSliderFollowsTheEditOnLeavingAndTheEditFollowsADragAtOnce)
{
    UiTestKit::HostWindow host;
    WaveformPage* page = Open(host);
    page->m_globalVoltage_edit->SetText(L"90");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_globalVoltage_edit, L"150"));
    EXPECT_EQ(page->m_globalVoltage_slider->GetValue(), 150);
    // A click at the track's right end drags the thumb there.
    const RECT track = page->m_globalVoltage_slider->GetPos();
    ASSERT_TRUE(UiTestKit::clickAt(page->m_globalVoltage_slider, POINT{track.right - track.left - 1, (track.bottom - track.top) / 2}));
    EXPECT_EQ(page->m_globalVoltage_slider->GetValue(), WaveformPage::Voltage_Max);
    EXPECT_EQ(EditUI_Custom::EditUI_2_int32(page->m_globalVoltage_edit), WaveformPage::Voltage_Max);
}

TEST_F(HeadSettingWaveformPage, AStyleChangeRebuildsTheVoltagesFromTheStoreNotFromTypedValues)
{
    UiTestKit::HostWindow host;
    WaveformPage* page = Open(host);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_globalVoltage_edit, L"140"));
    const std::vector<std::wstring> styles = Texts(page->m_voltageStyle_combo);
    ASSERT_EQ(styles.size(), 3u);
    ASSERT_TRUE(UiTestKit::pickItem(page->m_voltageStyle_combo, 2));
    EXPECT_EQ(page->m_globalVoltage_edit, nullptr);
    ASSERT_EQ(page->m_unit_edits.size(), 5u);
    EXPECT_EQ(Edits(page), (std::vector<int>{50, 60, 70, 80, 90}));
    EXPECT_EQ(page->m_voltage_grid->ColumnCount(), 4);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_unit_edits[0], L"33"));
    ASSERT_TRUE(UiTestKit::pickItem(page->m_voltageStyle_combo, 1));
    ASSERT_NE(page->m_globalVoltage_edit, nullptr);
    EXPECT_EQ(EditUI_Custom::EditUI_2_int32(page->m_globalVoltage_edit), 90);
    ASSERT_TRUE(UiTestKit::pickItem(page->m_voltageStyle_combo, 2));
    EXPECT_EQ(Edits(page), (std::vector<int>{50, 60, 70, 80, 90}));
    UiTestKit::expectGeometryValid(page);
    // Nothing was stored by the changes.
    EXPECT_EQ(Stored().voltageStyleInfo().CurValue, EVoltageStyle::Global);
}

TEST_F(HeadSettingWaveformPage, ARefusedStoreShowsTheProceduresTextAndKeepsTheOperatorsValues)
{
    UiTestKit::HostWindow host;
    WaveformPage* page = Open(host);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->m_globalVoltage_edit, L"130"));
    ASSERT_TRUE(UiTestKit::pickItem(page->m_waveformMode_combo, 6));
    wendlecot_test::RecordSet_Refuse("SCurValueAndList<EVoltageStyle>");
    const auto [text, title] = Apply(page);
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_EQ(text, L"GC_Helper::HeadSetting().Waveform().voltageStyleInfo(...) failure.");
    EXPECT_EQ(title, L"Tips");
    EXPECT_EQ(EditUI_Custom::EditUI_2_int32(page->m_globalVoltage_edit), 130);
    EXPECT_EQ(ComboUI_Custom::selected_int(page->m_waveformMode_combo), 7);
}

TEST_F(HeadSettingWaveformPage, TheTabPageShowsTheWaveformPageFromConstructionAndKeepsIt)
{
    UiTestKit::HostWindow host;
    auto* tab = new HeadSetting_Control(host.pmp());
    host.add(tab);
    host.show();
    EXPECT_TRUE(tab->Initialize());
    ASSERT_EQ(tab->items().size(), 1u);
    EXPECT_EQ(tab->currentItem(), HeadSetting_Control::Item_Waveform);
    DuiLib::CContainerUI* shown = tab->page();
    ASSERT_NE(dynamic_cast<WaveformPage*>(shown), nullptr);
    EXPECT_TRUE(tab->items()[0].second->IsSelected());
    EXPECT_EQ(tab->items()[0].second->GetText(), UiTestKit::localString(490));
    ASSERT_TRUE(UiTestKit::click(tab->items()[0].second));
    EXPECT_TRUE(tab->Select_Item(HeadSetting_Control::Item_Waveform));
    host.pm().SendNotify(tab, DUI_MSGTYPE_WINDOWINIT);
    EXPECT_EQ(tab->page(), shown);
    EXPECT_EQ(tab->contentArea()->GetCount(), 1);
    CErrorLogMark mark;
    EXPECT_FALSE(tab->Select_Item(HeadSetting_Control::Item_None));
    EXPECT_TRUE(mark.Has("failure"));
    UiTestKit::expectGeometryValid(tab);
}

TEST_F(HeadSettingWaveformPage, TreesGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("HeadSetting_Control", [](DuiLib::CPaintManagerUI& pm) { return new HeadSetting_Control(&pm); });
    {
        UiTestKit::HostWindow host;
        auto* tab = new HeadSetting_Control(host.pmp());
        host.add(tab);
        host.show();
        UiTestKit::expectGeometryValid(tab);
        UiTestKit::shot(tab, "HeadSetting_Control");
    }
    for (const EVoltageStyle style : {EVoltageStyle::Global, EVoltageStyle::Unit})
    {
        Store_Fill(style);
        const std::string name = style == EVoltageStyle::Global ? "HeadSetting_Waveform_Control_Global" : "HeadSetting_Waveform_Control_Unit";
        EXPECT_UI_TREE_GOLDEN(name, [](DuiLib::CPaintManagerUI& pm) { return new WaveformPage(&pm); });
        UiTestKit::HostWindow host;
        WaveformPage* page = Open(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, name);
    }
}
