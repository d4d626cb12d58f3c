// The custom colour dialog: the stored operation, dot size and colours shown over the raster file's
// colours; OK writes the setting into the job record and the job list, FF without colours and the
// other operations with at least one; Cancel and the close button write nothing; the dialog frees
// itself once (in the id-text mode, so texts name their string ids).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_PrintWay.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CustomColorConfig_Control.h"
#include "EColorCode.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "PrintElement_Job.h"
#include "RasterTestFile.h"
#include "SettingsDialogTest.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingsdialogtest::Notices_Of;
using settingstest::CErrorLogMark;
using CustomColorList = std::vector<EColorCode>;

namespace
{
// Runs the dialog on a job whose list is really saved to disk. SetUp builds a colour group with
// two custom colours, a print way, a raster file and a job, and stores a setting for each colour.
// dialog_run opens the dialog on that job, lets the test's script act inside the modal loop and
// then waits for the dialog to free itself, which a counting subclass records. Helpers reach the
// controls by the colour in their tag or by the operation's place in the row. The tests then
// compare the job in memory, the job file and the notices on the bus.
const std::wstring CustomColor_GroupKey = L"N1";
// The custom colour of the group (varnish), made from the raster file's C, M, Y and K; the group's
// other custom colour (white) must come through every store unchanged.
constexpr EColorCode CustomColor_Code = EColorCode::V;
constexpr EColorCode CustomColor_OtherCode = EColorCode::W;

// Counts the dialog objects freed.
int g_customColorFreed = 0;
// Adds nothing to the dialog's behaviour. The dialog frees itself, so it cannot be asked anything
// afterwards; the count has to live outside the object.
class ProbedCustomColorConfig : public CustomColorConfig_Control
{
public:
    using CustomColorConfig_Control::CustomColorConfig_Control;
    // The dialog is deleted through its base class; `override` makes the build fail if the base
    // destructor ever stops being virtual, which would leave the count at zero.
    ~ProbedCustomColorConfig() override { ++g_customColorFreed; }
};

// Every test starts from the same job: colour V with Or, dot size 2 and the colours C and M, next
// to colour W with And, dot size 3 and K.
class CustomColorConfig : public ::testing::Test
{
protected:
    // The order matters: the group comes before the print way that names its key, Belcaster is
    // initialized before a job is added to its list, and the job exists before the element and the
    // settings that belong to it.
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        g_customColorFreed = 0;
        CColorGroupInfo group;
        group.Key = CustomColor_GroupKey;
        group.Attribute = {EDirectionGeneral::Negative, false, false};
        // Two custom colours, so that a store which touches more than the edited one can be
        // noticed.
        group.CustomColors = {CustomColor_Code, CustomColor_OtherCode};
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({group}, true));
        const CustomColorList cmyk{EColorCode::C, EColorCode::M, EColorCode::Y, EColorCode::K};
        ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(
            {{cmyk, {{L"A", L"Way A", true, {CustomColor_GroupKey}, {}, {}}}}}, true));
        ASSERT_TRUE(Belcaster::Initialize());
        rastertest::SRasterShape shape;
        shape.width = 72;
        shape.bytesPerLine = 18;
        shape.height = 6;
        m_rasterPath = rastertest::Raster_Write("job.prt", shape);
        // The job refers to the raster file by this path, and one test later replaces what lies
        // there.
        m_job = Belcaster::JobInformation_Add(m_rasterPath, true);
        ASSERT_NE(m_job, nullptr);
        // Held as the derived type for Initialize, then kept as the base pointer that the dialog
        // is given.
        auto element = std::make_shared<PrintElement_Job>();
        ASSERT_TRUE(element->Initialize(m_job));
        m_element = element;
        // Goes into the job in memory only; the Stored_Set that follows saves the whole list, so
        // both settings reach the file together.
        ASSERT_TRUE(m_job->CustomColorParam_Update(
            CustomColor_GroupKey,
            {CustomColor_OtherCode, ECustomColorOperation::And, EDotSizeMode::_3_Big, {EColorCode::K}}));
        Stored_Set(
            {CustomColor_Code, ECustomColorOperation::Or, EDotSizeMode::_2_Middle, {EColorCode::C, EColorCode::M}});
    }
    // Lifts a refusal a failed test may have left behind, then shuts Belcaster down. The fixture's
    // shared pointers still hold the job at that moment; they are released when the fixture is
    // destroyed.
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        Belcaster::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    // Updates the job in memory and saves the list at once, so memory and file agree when a dialog
    // opens. An assertion that fails here ends only this helper.
    void Stored_Set(const SCustomColorParam& param)
    {
        ASSERT_TRUE(m_job->CustomColorParam_Update(CustomColor_GroupKey, param));
        ASSERT_TRUE(Belcaster::Serialize_JobInformation().Serialize());
    }
    // Tests read this file before and after a dialog to show nothing was written, or remove it to
    // show that it was written again.
    static std::filesystem::path JobFile() { return settingstest::SettingsFolder() / "JobInformation.xml"; }
    // The job's colour-group records as a fresh job list reads them from the file.
    static std::vector<SColorGroupRelativeInfo> Stored_Groups()
    {
        // A separate list object, so the live job is left alone and a change that was never saved
        // cannot be seen here.
        Serialize_JobInformation fresh;
        EXPECT_TRUE(fresh.Load());
        std::shared_ptr<JobInformation> job;
        // Index 0 is enough, as the fixture adds a single job.
        if (!fresh.Index_2_JobInformation(0, job) || !job)
        {
            // The function returns a value, which rules out a fatal assertion; the empty result
            // then makes the caller's comparison fail as well.
            ADD_FAILURE() << "no job in the list";
            return {};
        }
        return job->ColorGroupRelativeInfo_List();
    }
    // Picks the setting of the edited colour V out of the saved groups. If it is missing, a
    // failure is recorded and a default setting returned.
    static SCustomColorParam Stored()
    {
        for (const SColorGroupRelativeInfo& group : Stored_Groups())
        {
            for (const SCustomColorParam& param : group.CustomColorParams)
            {
                if (group.ColorGroupKey == CustomColor_GroupKey && param.OriginRipColorInfo == CustomColor_Code)
                    return param;
            }
        }
        ADD_FAILURE() << "no custom colour stored";
        return {};
    }

    // The dialog as the print-way page runs it (over the owner, centred, modal, never deleted by its
    // opener); `answer` runs while it is open. True when the dialog was freed exactly once afterwards.
    bool dialog_run(HWND owner, int colorCode,
                    const std::function<void(CustomColorConfig_Control&, UiTestKit::ModalContext&)>& answer)
    {
        // The count is compared with its value at the start, so several dialogs can run in one
        // test.
        const int freedBefore = g_customColorFreed;
        auto* dialog = new ProbedCustomColorConfig(m_element, CustomColor_GroupKey, colorCode);
        // Registered before the window is created, as ShowModal keeps this function busy until the
        // script has closed the dialog.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [dialog, answer](UiTestKit::ModalContext& modal) {
            ASSERT_EQ(modal.window(), dialog);
            answer(*dialog, modal);
        });
        if (!dialog->Create(owner, L"CustomColorConfig_Control", 0x10CF0000, 0))
        {
            ADD_FAILURE() << "the dialog's window was not created";
            // The only path that deletes the dialog here: it never ran, so it did not free itself.
            // After ShowModal a delete would be a second one.
            delete dialog;
            return false;
        }
        dialog->CenterWindow();
        dialog->ShowModal();
        // The dialog may free itself only after the loop has ended. The wait's own result is not
        // needed, since the count is compared below.
        UiTestKit::waitUntil([&] { return g_customColorFreed > freedBefore; });
        // Handles what is still queued, so that a late second free would raise the count past one
        // and turn the result false.
        UiTestKit::pump();
        return g_customColorFreed == freedBefore + 1;
    }
    // The usual case, the dialog on colour V; the overload above also accepts a colour the job has
    // no setting for.
    bool dialog_run(HWND owner, const std::function<void(CustomColorConfig_Control&, UiTestKit::ModalContext&)>& answer)
    {
        return dialog_run(owner, static_cast<int>(CustomColor_Code), answer);
    }

    // First member, so it is built before and destroyed after the recorder and the job pointers.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::BusRecorder m_bus;
    std::wstring m_rasterPath;
    std::shared_ptr<JobInformation> m_job;
    std::shared_ptr<PrintElement_Base> m_element;
};

// What the dialog shows: the operation chosen (0 none), the colours ticked, the dot size entry and
// whether the dot size row is enabled.
struct SCustomColorShown
{
    int operation = 0;
    CustomColorList ticked;
    int dotSize = 0;
    bool dotSizeEnabled = false;
};
// Reads the state from the controls. The ticked colours come in the order of the boxes, so
// comparisons with the result depend on that order.
SCustomColorShown customColor_shown(const CustomColorConfig_Control& dialog)
{
    SCustomColorShown shown;
    shown.operation = dialog.Operation_Selected();
    for (CheckBoxUI_Custom* box : dialog.ColorCheckBoxes_Get())
    {
        // The tag holds the colour code as an integer; it is narrowed to 32 bits before it becomes
        // the enumeration again.
        if (box->GetCheck())
            shown.ticked.push_back(static_cast<EColorCode>(static_cast<int32_t>(box->GetTag())));
    }
    // The entry's value, not its index: 1 to 3 for the sizes, and 0 when nothing is chosen.
    shown.dotSize = ComboUI_Custom::selected_int(dialog.DotSizeCombo_Get());
    shown.dotSizeEnabled = dialog.DotSizeCombo_Get()->IsEnabled();
    // Checked on each reading, so the label and the combo box can never differ unnoticed.
    EXPECT_EQ(dialog.DotSizeLabel_Get()->IsEnabled(), shown.dotSizeEnabled);
    return shown;
}

// The option of an operation (row order FF, Or, And, Not).
OptionUI_Custom_fore* customColor_optionOf(const CustomColorConfig_Control& dialog, ECustomColorOperation operation)
{
    // Turns the operation's value into a place in the row: Or has value 2 and gives 1, the second
    // option. None has value 0 and gives -1, which as a size_t is far out of range, so at() throws
    // and no wrong option is clicked.
    const int index[] = {-1, 0, 1, 2, 3};
    return dialog.Options_Get().at(static_cast<size_t>(index[static_cast<int>(operation)]));
}
// Returns null when the raster file lacks the colour, which a test uses to show that W has no box.
CheckBoxUI_Custom* customColor_boxOf(const CustomColorConfig_Control& dialog, EColorCode color)
{
    for (CheckBoxUI_Custom* box : dialog.ColorCheckBoxes_Get())
    {
        if (static_cast<EColorCode>(static_cast<int32_t>(box->GetTag())) == color)
            return box;
    }
    return nullptr;
}
// Ticks exactly these colours (by user clicks).
void customColor_tickOnly(const CustomColorConfig_Control& dialog, const CustomColorList& colors)
{
    // Clicks only the boxes whose state differs, so a box that is already right is not switched
    // off. A wanted colour without a box is passed over silently.
    for (CheckBoxUI_Custom* box : dialog.ColorCheckBoxes_Get())
    {
        const auto color = static_cast<EColorCode>(static_cast<int32_t>(box->GetTag()));
        const bool wanted = std::find(colors.begin(), colors.end(), color) != colors.end();
        if (box->GetCheck() != wanted)
        {
            EXPECT_TRUE(UiTestKit::toggle(box));
        }
    }
}
} // namespace

// The setting stored by SetUp must appear as it is: Or reads as 2, C and M are ticked, and the dot
// size shows 2 although its row is disabled, because the operation is not FF.
TEST_F(CustomColorConfig, ShowsTheStoredSettingOverTheRasterFilesColours)
{
    UiTestKit::HostWindow host;
    host.show();
    EXPECT_TRUE(dialog_run(host.hwnd(), [](CustomColorConfig_Control& dialog, UiTestKit::ModalContext& modal) {
        const SCustomColorShown shown = customColor_shown(dialog);
        EXPECT_EQ(shown.operation, 2);
        EXPECT_EQ(shown.ticked, (CustomColorList{EColorCode::C, EColorCode::M}));
        EXPECT_EQ(shown.dotSize, 2);
        EXPECT_FALSE(shown.dotSizeEnabled);
        // One check box per colour of the file, in its order, with the colour's English name.
        std::vector<std::wstring> names;
        for (CheckBoxUI_Custom* box : dialog.ColorCheckBoxes_Get())
            names.emplace_back(box->GetText().str());
        EXPECT_EQ(names, (std::vector<std::wstring>{L"C", L"M", L"Y", L"K"}));
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S415 S459"), nullptr);
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S211 S459"), nullptr);
        EXPECT_NE(UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S67"), nullptr);
        EXPECT_EQ(dialog.OkButton_Get()->GetText().str(), L"S297");
        EXPECT_EQ(dialog.CancelButton_Get()->GetText().str(), L"S52");
        // Options sharing one group exclude each other, which makes the four act as a single
        // choice.
        for (OptionUI_Custom_fore* option : dialog.Options_Get())
            EXPECT_EQ(option->GetGroup(), PageOptionGroups::Option_1);
        modal.close(1);
    }));
}

TEST_F(CustomColorConfig, EachOptionSelectsAloneAndOnlyFFEnablesTheDotSize)
{
    UiTestKit::HostWindow host;
    host.show();
    EXPECT_TRUE(dialog_run(host.hwnd(), [](CustomColorConfig_Control& dialog, UiTestKit::ModalContext& modal) {
        // FF comes first and last, so the dot size row is seen going on, off and on again. The
        // start is Or, so the first click already changes the choice.
        for (const ECustomColorOperation operation :
             {ECustomColorOperation::FF, ECustomColorOperation::And, ECustomColorOperation::Not,
              ECustomColorOperation::Or, ECustomColorOperation::FF})
        {
            EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, operation)));
            int selected = 0;
            for (OptionUI_Custom_fore* option : dialog.Options_Get())
                selected += option->IsSelected() ? 1 : 0;
            EXPECT_EQ(selected, 1);
            const SCustomColorShown shown = customColor_shown(dialog);
            EXPECT_EQ(shown.operation, static_cast<int>(operation));
            EXPECT_EQ(shown.dotSizeEnabled, operation == ECustomColorOperation::FF);
            // The colours can be ticked under each operation, also under FF, which does not
            // require one.
            for (CheckBoxUI_Custom* box : dialog.ColorCheckBoxes_Get())
                EXPECT_TRUE(box->IsEnabled());
        }
        modal.close(1);
    }));
}

// Runs a table of settings: each row stores a start setting, makes a few choices, presses OK and
// compares the whole saved list with what should be there.
TEST_F(CustomColorConfig, OkStoresTheChosenSettingOfThatColourOnlyAndCloses)
{
    UiTestKit::HostWindow host;
    host.show();
    struct SCase
    {
        const char* row;
        SCustomColorParam stored;
        ECustomColorOperation pick; // None: the option as shown
        CustomColorList ticked;
        int dotSize; // 0: as shown
        SCustomColorParam expected;
    };
    using Op = ECustomColorOperation;
    // Each setting in the table is for the edited colour V; only the operation, dot size and
    // colours vary.
    const auto param = [](Op operation, EDotSizeMode dotSize, CustomColorList colors) {
        return SCustomColorParam{CustomColor_Code, operation, dotSize, std::move(colors)};
    };
    const SCustomColorParam asStored = param(Op::Or, EDotSizeMode::_2_Middle, {EColorCode::C, EColorCode::M});
    // In the And row the dot size stays 2 because its combo box is not touched. In the Not row W
    // is stored but has no box, so OK writes K alone. In the last row operation 0 is kept as 0,
    // since the one ticked colour is enough for OK to accept it.
    const std::vector<SCase> cases{
        {"as stored", asStored, Op::None, {EColorCode::C, EColorCode::M}, 0, asStored},
        {"FF without colours, another dot size", asStored, Op::FF, {}, 3, param(Op::FF, EDotSizeMode::_3_Big, {})},
        {"And with Y alone",
         asStored,
         Op::And,
         {EColorCode::Y},
         0,
         param(Op::And, EDotSizeMode::_2_Middle, {EColorCode::Y})},
        {"a stored colour the file lacks is dropped",
         param(Op::Not, EDotSizeMode::_1_Small, {EColorCode::W, EColorCode::K}),
         Op::None,
         {EColorCode::K},
         0,
         param(Op::Not, EDotSizeMode::_1_Small, {EColorCode::K})},
        {"stored operation 0 with C ticked",
         param(Op::None, EDotSizeMode::_2_Middle, {}),
         Op::None,
         {EColorCode::C},
         0,
         param(Op::None, EDotSizeMode::_2_Middle, {EColorCode::C})},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        Stored_Set(c.stored);
        // Taken after the row's start setting is saved and before the file is removed, as it is
        // read from that file.
        std::vector<SColorGroupRelativeInfo> expectedGroups = Stored_Groups();
        // With the file gone, finding it after the dialog proves that OK wrote the list, even in
        // the row where nothing changes.
        std::filesystem::remove(JobFile());
        EXPECT_TRUE(dialog_run(host.hwnd(), [&c](CustomColorConfig_Control& dialog, UiTestKit::ModalContext&) {
            if (c.stored.Operation == ECustomColorOperation::None)
            {
                EXPECT_EQ(customColor_shown(dialog).operation, 0);
            }
            // The file has only C, M, Y and K, so W has no box, not even in the row whose stored
            // colours include it.
            EXPECT_EQ(customColor_boxOf(dialog, EColorCode::W), nullptr);
            if (c.pick != ECustomColorOperation::None)
            {
                EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, c.pick)));
            }
            customColor_tickOnly(dialog, c.ticked);
            if (c.dotSize != 0)
            {
                // Only the FF row picks a dot size; the operation was clicked before, which is
                // what enables the combo box.
                EXPECT_TRUE(customColor_shown(dialog).dotSizeEnabled);
                // Sizes count from 1 and entries from 0, so size 3 is entry 2.
                EXPECT_TRUE(UiTestKit::pickItem(dialog.DotSizeCombo_Get(), c.dotSize - 1));
            }
            // The script does not close the dialog itself: OK has to do it, or the modal loop
            // would not end.
            EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
        }));
        ASSERT_TRUE(std::filesystem::exists(JobFile()));
        // Only that colour's setting changed in the saved list (the other custom colour kept).
        ASSERT_EQ(expectedGroups.size(), 1u);
        ASSERT_EQ(expectedGroups[0].CustomColorParams.size(), 2u);
        // Changes only the entry for V; the one for W stays as read before the dialog, so
        // comparing the whole list shows that W came through.
        for (SColorGroupRelativeInfo& group : expectedGroups)
        {
            for (SCustomColorParam& param : group.CustomColorParams)
            {
                if (group.ColorGroupKey == CustomColor_GroupKey && param.OriginRipColorInfo == CustomColor_Code)
                    param = c.expected;
            }
        }
        EXPECT_EQ(Stored_Groups(), expectedGroups);
        EXPECT_EQ(Stored(), c.expected);
    }
    EXPECT_TRUE(Notices_Of(m_bus).empty());
}

// The refused OK leaves the dialog open and must not have touched the job in memory either, so
// both the file and the record are checked.
TEST_F(CustomColorConfig, AnOperationOtherThanFFWithoutAColourAsksForOneAndStoresNothing)
{
    UiTestKit::HostWindow host;
    host.show();
    const std::string before = settingstest::File_Read(JobFile());
    EXPECT_TRUE(dialog_run(host.hwnd(), [this](CustomColorConfig_Control& dialog, UiTestKit::ModalContext& modal) {
        EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::Not)));
        // Unticks C and M, which SetUp stored; otherwise OK would find colours and store Not.
        customColor_tickOnly(dialog, {});
        EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
        EXPECT_EQ(Notices_Of(m_bus), (std::vector<std::u16string>{u"S289 S67"}));
        EXPECT_TRUE(dialog.IsWindowVisible());
        modal.close(1);
    }));
    EXPECT_EQ(settingstest::File_Read(JobFile()), before);
    SCustomColorParam record;
    ASSERT_TRUE(m_job->CustomColorParam_Get(CustomColor_GroupKey, CustomColor_Code, record));
    // Still the stored Or, not the Not that was clicked.
    EXPECT_EQ(record.Operation, ECustomColorOperation::Or);
}

// The save fails once and then succeeds, both within one dialog: the first OK logs the failure and
// stays open, the second writes the list and closes.
TEST_F(CustomColorConfig, AJobListThatIsNotSavedKeepsTheDialogOpen)
{
    UiTestKit::HostWindow host;
    host.show();
    const std::string before = settingstest::File_Read(JobFile());
    EXPECT_TRUE(dialog_run(host.hwnd(), [](CustomColorConfig_Control& dialog, UiTestKit::ModalContext&) {
        EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::FF)));
        // Marked just before the refused save, so an earlier log entry cannot pass for this
        // failure.
        CErrorLogMark log;
        wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
        EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
        // Lifted before the second OK, which needs the file to be writable again.
        wendlecot_test::Serialize_Refuse(L"");
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_TRUE(dialog.IsWindowVisible());
        // OK again writes the list and closes.
        EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
    }));
    EXPECT_NE(settingstest::File_Read(JobFile()), before);
    EXPECT_EQ(Stored().Operation, ECustomColorOperation::FF);
}

// Both rounds change the operation and the colours first, so there is something that could have
// been written.
TEST_F(CustomColorConfig, CancelAndTheCloseButtonWriteNothing)
{
    UiTestKit::HostWindow host;
    host.show();
    const std::string before = settingstest::File_Read(JobFile());
    // The second round starts from the same setting as the first only because the first wrote
    // nothing.
    for (const bool cancel : {true, false})
    {
        EXPECT_TRUE(dialog_run(host.hwnd(), [cancel](CustomColorConfig_Control& dialog, UiTestKit::ModalContext&) {
            EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::FF)));
            customColor_tickOnly(dialog, {EColorCode::K});
            // The two buttons have different pointer types, so one is cast to their common base to
            // let the conditional expression choose between them.
            EXPECT_TRUE(UiTestKit::click(cancel ? static_cast<DuiLib::CControlUI*>(dialog.CancelButton_Get())
                                                : dialog.CloseButton_Get()));
        })) << cancel;
        EXPECT_EQ(settingstest::File_Read(JobFile()), before) << cancel;
    }
    // The file alone would not show a change left in memory, which the next save of the list would
    // then write out.
    SCustomColorParam record;
    ASSERT_TRUE(m_job->CustomColorParam_Get(CustomColor_GroupKey, CustomColor_Code, record));
    EXPECT_EQ(record.Operation, ECustomColorOperation::Or);
    EXPECT_EQ(record.ColorCodes, (CustomColorList{EColorCode::C, EColorCode::M}));
}

// The group holds only V and W, so for Lc there is no setting to show and no place to store one.
TEST_F(CustomColorConfig, AColourTheJobHasNoSettingForShowsNothingAndCannotBeStored)
{
    UiTestKit::HostWindow host;
    host.show();
    const std::string before = settingstest::File_Read(JobFile());
    // Marked before the dialog is built, because the failure is already logged by the time the
    // script starts.
    CErrorLogMark log;
    EXPECT_TRUE(dialog_run(host.hwnd(), static_cast<int>(EColorCode::Lc),
                           [&log](CustomColorConfig_Control& dialog, UiTestKit::ModalContext& modal) {
                               EXPECT_TRUE(log.Has("failure"));
                               const SCustomColorShown shown = customColor_shown(dialog);
                               EXPECT_EQ(shown.operation, 0);
                               EXPECT_TRUE(shown.ticked.empty());
                               EXPECT_EQ(shown.dotSize, 0);
                               // The boxes come from the raster file and not from the setting, so
                               // all four are there, unticked.
                               EXPECT_EQ(dialog.ColorCheckBoxes_Get().size(), 4u);
                               // A separate mark for OK, since the first one already has the entry
                               // from opening.
                               CErrorLogMark okLog;
                               // FF is accepted without colours, so the refusal that follows is
                               // due to the missing setting and not to the missing ticks.
                               EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::FF)));
                               EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
                               EXPECT_TRUE(okLog.Has("failure"));
                               EXPECT_TRUE(dialog.IsWindowVisible());
                               modal.close(1);
                           }));
    EXPECT_EQ(settingstest::File_Read(JobFile()), before);
}

// Without a readable file there are no boxes, hence no colour to tick: Or is refused with the
// notice, and FF is the operation that can still be stored.
TEST_F(CustomColorConfig, AnUnreadableRasterFileLeavesNoCheckBoxesAndOnlyFFStores)
{
    // A folder where the raster file was: no reader opens it, whoever runs the test.
    const std::filesystem::path raster = FileHelper::native_path_get(m_rasterPath);
    // The file has to go first, as a folder cannot be created under a name that is taken. The job
    // keeps its path and now finds the folder there.
    std::filesystem::remove(raster);
    std::filesystem::create_directory(raster);
    UiTestKit::HostWindow host;
    host.show();
    CErrorLogMark log;
    EXPECT_TRUE(dialog_run(host.hwnd(), [this, &log](CustomColorConfig_Control& dialog, UiTestKit::ModalContext&) {
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_TRUE(dialog.ColorCheckBoxes_Get().empty());
        // The operation comes from the job's record, so Or is still shown although the file cannot
        // be read.
        EXPECT_EQ(customColor_shown(dialog).operation, 2);
        EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
        EXPECT_EQ(Notices_Of(m_bus), (std::vector<std::u16string>{u"S289 S67"}));
        EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::FF)));
        EXPECT_TRUE(UiTestKit::click(dialog.OkButton_Get()));
    }));
    const SCustomColorParam stored = Stored();
    EXPECT_EQ(stored.Operation, ECustomColorOperation::FF);
    // The stored C and M are gone: what OK writes are the ticked boxes, and there were none.
    EXPECT_TRUE(stored.ColorCodes.empty());
}

TEST_F(CustomColorConfig, TreeGeometryAndShot)
{
    UiTestKit::HostWindow host;
    host.show();
    EXPECT_TRUE(dialog_run(host.hwnd(), [](CustomColorConfig_Control& dialog, UiTestKit::ModalContext& modal) {
        UiTestKit::expectGeometryValid(modal.root());
        DuiLib::CButtonUI* close = dialog.CloseButton_Get();
        DuiLib::CLabelUI* title = UiTestKit::find<DuiLib::CLabelUI>(modal.root(), L"S415 S459");
        ASSERT_NE(title, nullptr);
        // The same rule as a rounded 0.8 of the title's height: heights of 17 (13.6) and 18 (14.4)
        // both give 14.
        const int side = static_cast<int>(std::lround(0.8 * title->GetFixedHeight()));
        EXPECT_EQ(close->GetFixedWidth(), side);
        EXPECT_EQ(close->GetFixedHeight(), side);
        // With the kit's font.
        EXPECT_EQ(side, 14);
        // The layout is checked a second time because FF enables the dot size row.
        EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::FF)));
        UiTestKit::expectGeometryValid(modal.root());
        modal.close(1);
    }));
    // The shots, of the dialog opened again in the operator's words (the title above is found by its ids).
    {
        const UiTestKit::WordsShown words;
        EXPECT_TRUE(dialog_run(host.hwnd(), [](CustomColorConfig_Control& dialog, UiTestKit::ModalContext& modal) {
            UiTestKit::expectGeometryValid(modal.root());
            // Taken before any click, so it shows the stored Or with the dot size row disabled;
            // the second shot shows the row enabled.
            UiTestKit::shot(dialog.GetHWND(), "CustomColorConfig_Control", "Or");
            EXPECT_TRUE(UiTestKit::click(customColor_optionOf(dialog, ECustomColorOperation::FF)));
            UiTestKit::expectGeometryValid(modal.root());
            UiTestKit::shot(dialog.GetHWND(), "CustomColorConfig_Control", "FF");
            modal.close(1);
        }));
    }
    const HWND owner = host.hwnd();
    // Opens a new dialog for the dump, whose controls exist only while the script runs. `dump` is
    // copied into the script, and `this` is captured for dialog_run.
    const auto build = [this, owner](const auto& dump) {
        dialog_run(owner, [dump](CustomColorConfig_Control&, UiTestKit::ModalContext& modal) {
            dump(modal.root());
            modal.close(1);
        });
    };
    EXPECT_UI_WINDOW_TREE_GOLDEN("CustomColorConfig_Control", build);
}
