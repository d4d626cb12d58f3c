// The preference page on the settings tier (printer offline, so no language goes to a board): every
// change stores all values of the page and the font name and size, is shown again and told by
// message 21; the configuration type editor reloads the list and posts 47; the double-Y option is
// stored with its file and told by 57 only when it was stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "ConfigTypeEdit_Control.h"
#include "DUI_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "IUiServices.h"
#include "Info_Preference.h"
#include "Input_Control.h"
#include "Kelmarsh.h"
#include "Preference_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
using Names = std::vector<std::wstring>;

// Screen services whose font list is refused; the rest as the kit's.
class RefusedFonts : public IUiServices
{
public:
    // The wrapped services are not owned and must outlive this object, since the other calls are
    // passed on to them.
    explicit RefusedFonts(IUiServices* kit) : m_kit(kit) {}
    bool DesktopSize(int& width, int& height) override { return m_kit->DesktopSize(width, height); }
    // Refuses without touching the caller's list.
    bool FontNameList_get(std::vector<std::wstring>&) override { return false; }
    bool FileDialog_Show(const SFileDialogSetUp& request, std::wstring& path) override
    {
        return m_kit->FileDialog_Show(request, path);
    }

private:
    IUiServices* m_kit;
};

CSerialize_OptionBasic::SFontParam preference_seedFont()
{
    // Style, italic and strike-out are set on purpose: the page edits only name and size, so a
    // store that dropped the rest would no longer compare equal to this font.
    CSerialize_OptionBasic::SFontParam font;
    font.fontName = L"DejaVu Serif";
    font.styleName = L"Oblique";
    font.size = 14;
    font.italic = true;
    font.strikeOut = true;
    return font;
}

class PreferencePage : public ::testing::Test
{
protected:
    // Everything is seeded before a page exists, because a page takes its selections from the
    // settings when it is built. A test that needs other values sets them before calling open.
    void SetUp() override
    {
        m_machine.status(EFallowmere::Offline);
        // With B current in the middle of three names, a test can choose A or C and see a real
        // change.
        ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"A", L"B", L"C"}, true));
        ASSERT_TRUE(GC_Helper::ConfigType().Current_Name_Set(L"B"));
        // The parameter is read, changed in one field and written back, so its other fields keep
        // their values.
        SLanguageParam language = Kelmarsh::NoneImportProperty().languageParam();
        language.languageNext = ELanguageType::Japanese;
        Kelmarsh::NoneImportProperty().languageParam_Set(language);
        // The unit's value is not its place in the combo: the item at index 0 carries 1, so this 2
        // is the item at index 1.
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit(2)));
        ASSERT_TRUE(Kelmarsh::OptionBasic().FontParam_Set(preference_seedFont()));
        // The resolutions come from the machine's profile, so the tests compare with this list and
        // not with fixed numbers. Two are needed to have one that differs from the stored choice.
        const SCurValueAndList<int> fire = GC_Helper::Resolution().XFireResolution_Max_Get();
        ASSERT_GE(fire.List.size(), 2u) << "the profile offers two resolutions at least";
        m_resolutions = fire.List;
    }
    void TearDown() override
    {
        // The refusals and the id texts are global switches. They are cleared here even when a
        // test stopped early at a fatal assertion, or they would reach into the next test.
        wendlecot_test::RecordSet_Refuse("");
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }

    // The three double-Y flags as given, stored.
    static void DoubleY_Seed(bool axis, bool startPos, bool feature, bool use = false)
    {
        // The flags lie in two records with a file each: axis and start position in the axis print
        // data, the feature and its use in the common DP data. Both are read, changed and stored
        // whole.
        SAxisPrint_Y y = GC_Helper::AxisPrint().AxisPrint_y();
        y.DoubleY = axis;
        y.DoubleY_StartPos = startPos;
        ASSERT_TRUE(GC_Helper::AxisPrint().AxisPrint_y_Set(y, true));
        SDPConfig_Common dp = GC_Helper::DPConfig().CommonData();
        dp.DoubleY_Enable = feature;
        dp.DoubleY_Print = use;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(dp, true));
    }

    // Adds one more page to the shared host window, so a test that opens several removes the
    // earlier one from the root first.
    Preference_Control* open()
    {
        auto* page = new Preference_Control(m_host.pmp());
        m_host.add(page);
        m_host.show();
        return page;
    }
    // Reloads the settings before reading, so the values returned were really written to the files
    // and are not just the ones in memory. The font is not among them and is read from
    // OptionBasic.
    static Info_Preference::SCommonData stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        Info_Preference::SCommonData values;
        EXPECT_TRUE(Info_Preference::CommonData_get(values));
        return values;
    }
    // Counts messages of every id. Next to count(id) it shows that nothing else was posted.
    size_t messages() const { return m_bus.messages().size(); }

    // Declared first, so the machine is set up before the window and the recorder and outlives
    // them both.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host;
    UiTestKit::BusRecorder m_bus;
    std::vector<int> m_resolutions;
};
} // namespace

TEST_F(PreferencePage, BuiltWithTheStoredValuesSelectedAndNothingStoredOrPosted)
{
    // The raw file is kept for comparison at the end, since selecting the current name while
    // building must not write the list back.
    const std::string configFile = settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml");
    Preference_Control* page = open();
    ASSERT_NE(page->FontCombo_Get(), nullptr);
    ASSERT_NE(page->ConfigTypeCombo_Get(), nullptr);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->FontCombo_Get()), L"DejaVu Serif");
    EXPECT_EQ(page->FontSizeEdit_Get()->GetText().str(), L"14");
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->LanguageCombo_Get(), -1), static_cast<int>(ELanguageType::Japanese));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->LengthUnitCombo_Get(), -1), 2);
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->XFireResolutionCombo_Get(), -1),
              GC_Helper::Resolution().XFireResolution_Max_Get().CurValue);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->ConfigTypeCombo_Get()), L"B");
    EXPECT_EQ(page->LengthUnitCombo_Get()->GetCount(), 5);
    EXPECT_EQ(page->XFireResolutionCombo_Get()->GetCount(), static_cast<int>(m_resolutions.size()));
    EXPECT_NE(page->ConfigTypeButton_Get(), nullptr);
    // The box is left out altogether, not merely hidden, when the double-Y flags are not all set.
    EXPECT_EQ(page->DoubleYCheck_Get(), nullptr);
    EXPECT_EQ(messages(), 0u);
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get(), preference_seedFont());
    EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "ConfigType.xml"), configFile);
}

TEST_F(PreferencePage, TheSizeEditStoresOnlyAChangedSizeAndThenEveryValueOfThePage)
{
    Preference_Control* page = open();
    ASSERT_NE(page->FontSizeEdit_Get(), nullptr);
    // Left as shown, and left with the stored number typed again: nothing.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), L"14"));
    // With the blanks the text differs from what is shown but the number does not, so it is the
    // number that decides whether there is a change.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), L" 14 "));
    EXPECT_EQ(messages(), 0u);
    // The combos' other choices, made silently, go with the size.
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_userData(L"DejaVu Sans Mono", page->FontCombo_Get()));
    ASSERT_TRUE(DUI_Helper::int32_2_comboBox(4, page->LengthUnitCombo_Get()));
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_userData(L"C", page->ConfigTypeCombo_Get()));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), L"16"));

    // The expected font is the seeded one with only name and size replaced, so the comparison also
    // covers the fields the page does not show.
    CSerialize_OptionBasic::SFontParam font = preference_seedFont();
    font.fontName = L"DejaVu Sans Mono";
    font.size = 16;
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get(), font) << "style, italic and strike-out kept";
    const Info_Preference::SCommonData values = stored();
    EXPECT_EQ(values.lengthUnit, 4);
    EXPECT_EQ(values.configTypeName, L"C");
    EXPECT_EQ(values.languageNext, static_cast<int>(ELanguageType::Japanese));
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 1u);
    // One message in total, although font, unit, configuration type and size all changed.
    EXPECT_EQ(messages(), 1u);
    EXPECT_EQ(page->FontSizeEdit_Get()->GetText().str(), L"16");
    // The stored size is the reference now: leaving it again stores nothing.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), L"16"));
    EXPECT_EQ(messages(), 1u);
}

// A text the size edit does not take, refused or read as no change, leaves it showing the size the
// pages use; a size it takes is stored and shown.
TEST_F(PreferencePage, TheSizeEditShowsTheSizeInUseAfterATextItDidNotTake)
{
    CSerialize_OptionBasic::SFontParam font = preference_seedFont();
    // The size starts at 10 so that the accepted 14 at the end is a real change.
    font.size = 10;
    ASSERT_TRUE(Kelmarsh::OptionBasic().FontParam_Set(font));
    Preference_Control* page = open();
    ASSERT_NE(page->FontSizeEdit_Get(), nullptr);
    // The refused texts cover a negative number, plain words, nan, a fraction, zero, and
    // 2147483648, which is one past the largest 32-bit signed integer.
    for (const wchar_t* typed : {L"-1", L"abc", L"nan", L"12.3456789", L"0", L"2147483648"})
    {
        SCOPED_TRACE(std::string(typed, typed + std::wcslen(typed)));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), typed));
        EXPECT_EQ(page->FontSizeEdit_Get()->GetText().str(), L"10");
        EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get().size, 10);
    }
    // None of the six texts posted anything, so the single message counted at the end belongs to
    // the 14.
    EXPECT_EQ(messages(), 0u);
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), L"14"));
    EXPECT_EQ(page->FontSizeEdit_Get()->GetText().str(), L"14");
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get().size, 14);
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 1u);
}

TEST_F(PreferencePage, EachComboPickStoresAllValuesAndPostsOne21)
{
    Preference_Control* page = open();
    ASSERT_NE(page->ConfigTypeCombo_Get(), nullptr);
    // Takes whichever of the first two resolutions is not the stored one, so that the check below
    // can only pass if the page wrote it.
    const int otherResolution = m_resolutions[0] == stored().xFireResolutionMax ? m_resolutions[1] : m_resolutions[0];
    ASSERT_TRUE(DUI_Helper::int32_2_comboBox(static_cast<int>(ELanguageType::Turkish), page->LanguageCombo_Get()));
    ASSERT_TRUE(DUI_Helper::int32_2_comboBox(otherResolution, page->XFireResolutionCombo_Get()));
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_userData(L"A", page->ConfigTypeCombo_Get()));
    ASSERT_TRUE(DUI_Helper::str_2_comboBox_userData(L"DejaVu Sans", page->FontCombo_Get()));
    // The only announced choice so far: it has to carry the four silent ones above into the store
    // with it. Index 4 is the fifth unit, which carries the value 5.
    ASSERT_TRUE(UiTestKit::pickItem(page->LengthUnitCombo_Get(), 4));

    Info_Preference::SCommonData values = stored();
    EXPECT_EQ(values.languageNext, static_cast<int>(ELanguageType::Turkish));
    EXPECT_EQ(values.lengthUnit, 5);
    EXPECT_EQ(values.xFireResolutionMax, otherResolution);
    EXPECT_EQ(values.configTypeName, L"A");
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get().fontName, L"DejaVu Sans");
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get().size, 14);
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 1u);

    // Every one of the five combos announces its pick the same way.
    ComboUI_Custom* const combos[] = {page->FontCombo_Get(), page->LanguageCombo_Get(), page->XFireResolutionCombo_Get(),
                                      page->ConfigTypeCombo_Get()};
    // The next item, wrapping to the first after the last, so each pick lands on another item
    // wherever the combo stood. The configuration type goes from A to B this way, and the font
    // from DejaVu Sans to DejaVu Sans Mono.
    for (ComboUI_Custom* combo : combos)
        ASSERT_TRUE(UiTestKit::pickItem(combo, (combo->GetCurSel() + 1) % combo->GetCount()));
    // One from the unit pick above and one for each of these four picks.
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 5u);
    values = stored();
    EXPECT_EQ(values.configTypeName, L"B");
    // Resolution and language are compared with what their combos now show, as the item that
    // followed depends on the list.
    EXPECT_EQ(values.xFireResolutionMax, DUI_Helper::comboBox_2_int32(page->XFireResolutionCombo_Get(), -1));
    EXPECT_EQ(values.languageNext, DUI_Helper::comboBox_2_int32(page->LanguageCombo_Get(), -1));
    EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get().fontName, L"DejaVu Sans Mono");
}

TEST_F(PreferencePage, ARefusedStoreLogsPostsNothingAndKeepsTheChoice)
{
    struct Case
    {
        const char* name;
        std::wstring refusedFile;
        std::wstring size; // typed into the size edit; empty: a unit pick
    };
    // An empty refusedFile refuses nothing, and an empty size means that a unit pick triggers the
    // store. The two cases thus fail at different stages, one in the common data and one in the
    // font.
    const Case cases[] = {
        // The resolution, after the language and unit, cannot be written: the font stays.
        {"common data refused", L"Resolution.xml", L""},
        // A size the font store takes for none.
        {"font refused", L"", L"0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A recorder for each case, so that its count of messages starts at zero.
        UiTestKit::BusRecorder bus;
        Preference_Control* page = open();
        ASSERT_NE(page->FontCombo_Get(), nullptr);
        // Set only after the page is open and lifted right after the trigger, so that it affects
        // that one store alone.
        wendlecot_test::Serialize_Refuse(c.refusedFile);
        // Chosen silently so that a font change is waiting: the stored font must stay the seeded
        // one while the combo goes on showing DejaVu Sans.
        ASSERT_TRUE(DUI_Helper::str_2_comboBox_userData(L"DejaVu Sans", page->FontCombo_Get()));
        const CErrorLogMark errors;
        if (c.size.empty())
            ASSERT_TRUE(UiTestKit::pickItem(page->LengthUnitCombo_Get(), 0));
        else
            ASSERT_TRUE(UiTestKit::typeAndLeave(page->FontSizeEdit_Get(), c.size));
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(bus.messages().size(), 0u);
        EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get(), preference_seedFont());
        EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->FontCombo_Get()), L"DejaVu Sans");
        // The combo keeps the refused pick, where index 0 carries the value 1, but the size edit
        // goes back to the size in use.
        if (c.size.empty())
            EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->LengthUnitCombo_Get(), -1), 1);
        else
            EXPECT_EQ(page->FontSizeEdit_Get()->GetText().str(), L"14") << "the size in use";
        m_host.root()->Remove(page);
    }
}

TEST_F(PreferencePage, AStoredValueNoItemCarriesLeavesItsComboAsItWas)
{
    // The page is opened before the language is changed, so Japanese is already selected when the
    // update meets a value without an item. The update still reports success.
    Preference_Control* page = open();
    SLanguageParam language = Kelmarsh::NoneImportProperty().languageParam();
    language.languageNext = ELanguageType::None;
    Kelmarsh::NoneImportProperty().languageParam_Set(language);
    EXPECT_TRUE(page->Update_ConfigFile_2_UI());
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(page->LanguageCombo_Get(), -1), static_cast<int>(ELanguageType::Japanese));
}

TEST_F(PreferencePage, WithoutConfigurationNamesThePickStoresTheRestAndKeepsTheCurrentName)
{
    // Emptying the list does not clear the current name, so B stays current without being listed.
    ASSERT_TRUE(GC_Helper::ConfigType().items_Set({}, true));
    ASSERT_EQ(GC_Helper::ConfigType().Current_Name_Get(), L"B");
    Preference_Control* page = open();
    ASSERT_NE(page->ConfigTypeCombo_Get(), nullptr);
    EXPECT_EQ(page->ConfigTypeCombo_Get()->GetCount(), 0);
    ASSERT_TRUE(UiTestKit::pickItem(page->LengthUnitCombo_Get(), 2));
    const Info_Preference::SCommonData values = stored();
    EXPECT_EQ(values.lengthUnit, 3);
    // The empty combo has no selection to offer, and that must not overwrite the current name with
    // an empty one.
    EXPECT_EQ(values.configTypeName, L"B");
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 1u);
}

TEST_F(PreferencePage, AMissingFontListOrAnUnreadableNameLeavesItsRowsOutAndTheRestWorks)
{
    {
        SCOPED_TRACE("font list refused");
        IUiServices* const kit = IUiServices::Installed();
        RefusedFonts refused(kit);
        // The refusing services are installed only while the page is built. The kit's come back
        // directly afterwards, because refused is a local of this block and must not stay
        // installed once it ends.
        IUiServices::Install(&refused);
        const CErrorLogMark errors;
        Preference_Control* page = open();
        IUiServices::Install(kit);
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(page->FontCombo_Get(), nullptr);
        EXPECT_EQ(page->FontSizeEdit_Get(), nullptr);
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(page, CC_LocalString().StringConnect({168, 285})), nullptr);
        EXPECT_EQ(UiTestKit::find<DuiLib::CLabelUI>(page, CC_LocalString().StringConnect({168, 403})), nullptr);
        // The size edit goes with the font list, and no other edit is left on the page.
        EXPECT_EQ(UiTestKit::findAll<EditUI_Custom>(page).size(), 0u);
        ASSERT_TRUE(UiTestKit::pickItem(page->LengthUnitCombo_Get(), 0));
        EXPECT_EQ(stored().lengthUnit, 1);
        // Without its controls the font is left out of the store and keeps every field, while the
        // unit pick still stores and posts.
        EXPECT_EQ(Kelmarsh::OptionBasic().FontParam_Get(), preference_seedFont());
        EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 1u);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "Preference_Control_noFonts");
        m_host.root()->Remove(page);
    }
    {
        SCOPED_TRACE("a configuration name unreadable");
        // An empty name in the list is what makes it unreadable here. The combo and its edit
        // button are then both missing.
        ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"A", L""}, true));
        const CErrorLogMark errors;
        Preference_Control* page = open();
        EXPECT_TRUE(errors.Has("failure"));
        EXPECT_EQ(page->ConfigTypeCombo_Get(), nullptr);
        EXPECT_EQ(page->ConfigTypeButton_Get(), nullptr);
        EXPECT_EQ(UiTestKit::findAll<ButtonUI_Custom>(page).size(), 0u);
        ASSERT_TRUE(UiTestKit::pickItem(page->LengthUnitCombo_Get(), 3));
        EXPECT_EQ(stored().lengthUnit, 4);
        // The current name survives the store although its combo is missing and the list no longer
        // contains B.
        EXPECT_EQ(stored().configTypeName, L"B");
        // Two, because the recorder belongs to the fixture and has already counted the pick of the
        // first block.
        EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 2u);
        // With no combo to fill, the reload reports failure.
        EXPECT_FALSE(page->Reload_ConfigType_2_Control());
        UiTestKit::expectGeometryValid(page);
        m_host.root()->Remove(page);
    }
}

TEST_F(PreferencePage, TheEditButtonRunsTheEditorModallyThenReloadsAndPosts47)
{
    // Id texts, so that the editor's and the input dialog's buttons are found by their string ids.
    CSerialize_LocalString::IdText_Set(true);
    Preference_Control* page = open();
    ASSERT_NE(page->ConfigTypeButton_Get(), nullptr);

    // Closed without a change.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this](UiTestKit::ModalContext& modal) {
        // The type check makes sure that the button opened the editor and not some other layer
        // window.
        EXPECT_NE(dynamic_cast<ConfigTypeEdit_Control*>(modal.window()), nullptr);
        EXPECT_FALSE(m_host.window().IsWindowEnabled()) << "modal over the page's window";
        modal.close(1);
    });
    // The click returns only after the editor has closed, so the reload and the message can be
    // checked right away.
    ASSERT_TRUE(UiTestKit::click(page->ConfigTypeButton_Get()));
    // Nothing pending means that the expected editor did open and its answer ran.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    // Message 47 is posted even though the list was not changed.
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigType_List_Edited), 1u);
    EXPECT_EQ(page->ConfigTypeCombo_Get()->GetCount(), 3);
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(page->ConfigTypeCombo_Get()), L"B");

    // A name added: listed too, the current one still selected.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
        // The input dialog opens from inside the editor, so its answer is registered within the
        // editor's own answer and before the S9 click that opens it.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& input) {
            auto* dialog = dynamic_cast<Input_Control*>(input.window());
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(UiTestKit::typeAndLeave(dialog->edit, L"D"));
            EXPECT_TRUE(input.clickButton(L"S297"));
        });
        // Returns once the input dialog is done, so the editor is closed only after the new name
        // has been entered.
        EXPECT_TRUE(modal.clickButton(L"S9"));
        modal.close(1);
    });
    ASSERT_TRUE(UiTestKit::click(page->ConfigTypeButton_Get()));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigType_List_Edited), 2u);
    ComboUI_Custom* combo = page->ConfigTypeCombo_Get();
    Names items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.emplace_back(combo->GetItemUserData(i).str());
    EXPECT_EQ(items, (Names{L"A", L"B", L"C", L"D"}));
    // The list was filled again, so the selection had to be set again too: it stays on B and does
    // not move to the new D.
    EXPECT_EQ(DUI_Helper::comboBox_2_str_userData(combo), L"B");
    // Editing the list is told by 47 alone and does not count as a change of the page's values.
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 0u);
    EXPECT_TRUE(m_host.window().IsWindowEnabled());
}

TEST_F(PreferencePage, DoubleYBoxStoresTheUseFlagWithItsFileAndPosts57OnlyWhenStored)
{
    // The use flag is left at its default of false, so the box is there but starts clear.
    DoubleY_Seed(true, true, true);
    Preference_Control* page = open();
    CheckBoxUI_Custom* box = page->DoubleYCheck_Get();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->GetCheck());
    EXPECT_EQ(box->GetText().str(), CC_LocalString().StringResource(119));

    ASSERT_TRUE(UiTestKit::click(box));
    EXPECT_TRUE(box->GetCheck());
    EXPECT_EQ(m_bus.count(EBrannochId::DoubleY_Option_Changed), 1u);
    EXPECT_EQ(m_bus.count(EBrannochId::ConfigChanged_Tip), 0u);
    // The reload makes the next checks read what the file holds, not what the click left in
    // memory.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData().DoubleY_Print) << "the file read back";
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData().DoubleY_Enable);

    // The file refused: nothing told, the box and the running store back to the stored flag.
    wendlecot_test::Serialize_Refuse(L"DPConfig.xml");
    const CErrorLogMark errors;
    // The box is checked at this point, so the click tries to clear it. With the file refused it
    // must come back checked, and the flag in memory must return to true as well.
    ASSERT_TRUE(UiTestKit::click(box));
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_TRUE(box->GetCheck());
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData().DoubleY_Print);
    EXPECT_EQ(m_bus.count(EBrannochId::DoubleY_Option_Changed), 1u);
    // The record refused before anything changed: the same.
    wendlecot_test::RecordSet_Refuse("SDPConfig_Common");
    // This refusal goes by the record's type and not by a file name, so the store already stops at
    // setting the record.
    ASSERT_TRUE(UiTestKit::click(box));
    wendlecot_test::RecordSet_Refuse("");
    EXPECT_TRUE(box->GetCheck());
    EXPECT_EQ(m_bus.count(EBrannochId::DoubleY_Option_Changed), 1u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::DPConfig().CommonData().DoubleY_Print);

    ASSERT_TRUE(UiTestKit::click(box));
    EXPECT_FALSE(box->GetCheck());
    // The second message in all, since the two refused clicks added none. This also shows that the
    // box still works after a refusal.
    EXPECT_EQ(m_bus.count(EBrannochId::DoubleY_Option_Changed), 2u);
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_FALSE(GC_Helper::DPConfig().CommonData().DoubleY_Print);
}

TEST_F(PreferencePage, TheDoubleYBoxNeedsAllThreeFlagsAndShowsTheStoredUse)
{
    struct Case
    {
        bool axis, startPos, feature;
    };
    // None of the flags set, and then each one missing in turn, so no two of them are enough.
    const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, true}, {true, true, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.axis << c.startPos << c.feature);
        // The use flag is true in every case, which shows that a stored use does not bring up the
        // box without the other three.
        DoubleY_Seed(c.axis, c.startPos, c.feature, true);
        Preference_Control* page = open();
        EXPECT_EQ(page->DoubleYCheck_Get(), nullptr);
        EXPECT_EQ(UiTestKit::findAll<CheckBoxUI_Custom>(page).size(), 0u);
        m_host.root()->Remove(page);
    }
    DoubleY_Seed(true, true, true, true);
    Preference_Control* page = open();
    ASSERT_NE(page->DoubleYCheck_Get(), nullptr);
    EXPECT_TRUE(page->DoubleYCheck_Get()->GetCheck());
    // Showing the stored flag as a check mark must not be taken for a click, which would post 57.
    EXPECT_EQ(m_bus.messages().size(), 0u);
}

TEST_F(PreferencePage, TreeGeometryAndShots)
{
    EXPECT_UI_TREE_GOLDEN("Preference_Control", [](DuiLib::CPaintManagerUI& pm) { return new Preference_Control(&pm); });
    Preference_Control* page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Preference_Control");
    // A page decides on the double-Y box when it is built, so this one is removed and another is
    // opened after the flags are seeded.
    m_host.root()->Remove(page);

    DoubleY_Seed(true, true, true, true);
    // A golden tree of its own, as the page has one more control with the flags set.
    EXPECT_UI_TREE_GOLDEN("Preference_Control_doubleY",
                          [](DuiLib::CPaintManagerUI& pm) { return new Preference_Control(&pm); });
    page = open();
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "Preference_Control_doubleY");
}
