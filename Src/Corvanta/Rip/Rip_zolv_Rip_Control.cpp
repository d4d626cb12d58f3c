/*
 * Gathers the settings of one RIP job in a form and sends them to the service. Set-up queries the
 * driver list and then a property table, whose colour-correction groups feed the dpi, ink and
 * paper combos; the three selections together pick a group, and its index goes back to the driver.
 * The input file supplies the width and height, which then stay linked by its aspect ratio. The
 * rip button builds the command from the form and the template page, starts a monitor and is
 * disabled until a bus event or a newly read input file enables it. Bus events are passed on to
 * the UI thread.
 */
#include "Rip_zolv_Rip_Control.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>

#include <boost/bind/bind.hpp>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_PreviewFilePath.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "ProgressUI_Custom.h"
#include "RipPage_Kit.h"
#include "RipParam_Template_Control.h"
#include "SStelvarRipParam.h"
#include "Serialize_RipColorTemplate.h"
#include "Stelvar_zolv.h"
#include "StringUtils.h"
#include "UIControls.h"
#include "UiThread.h"

namespace
{
constexpr int ripPage_InputWidth = 300;
constexpr int ripPage_ValueWidth = 200;
constexpr int ripPage_ProgressHeight = 8;
constexpr int ripPage_SizeDecimals = 2;
// Opaque red as ARGB, the background of the colour-correction label while the selections fit no
// group.
constexpr DWORD ripPage_NoGroupColor = 0xFFFF0000;

bool ripPage_Failure(const char* what)
{
    KLOG(Error) << "failure: " << what;
    return false;
}

// A size edit's millimetres; an edit that cannot be read counts as 0.
float ripPage_EditMillimeter(EditUI_Custom* edit)
{
    // The edits show the operator's current unit, while the image size, the ratio and the job's
    // rectangle are all in millimetres; this is the way in, ripPage_EditFromMillimeter the way
    // out.
    return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(EditUI_Custom::EditUI_2_float(edit, 0.0f));
}

// The text is rounded to two decimals of the shown unit, so a value read back can differ slightly:
// with millimetres shown, 33.333 becomes 33.33.
bool ripPage_EditFromMillimeter(float mm, EditUI_Custom* edit)
{
    return EditUI_Custom::float_2_EditUI(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm), edit, ripPage_SizeDecimals);
}

// The file name of a path without folder and extension; either separator ends the folder.
std::wstring ripPage_Stem(const std::wstring& path)
{
    // "C:\jobs\a.b.tif" gives "a.b": the last separator ends the folder and only the last dot
    // starts the extension.
    const size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind(L'.');
    // A dot in first place is kept, so ".prn" stays ".prn" and does not become an empty name.
    if (dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return name;
}

// Adds one label and value pair. In a two-column grid that fills a row; in the four-column size
// grid two calls share one.
void ripPage_Row(GridLayoutUI* grid, DuiLib::CControlUI* label, DuiLib::CControlUI* value)
{
    grid->AddData(label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
}

GridLayoutUI* ripPage_Grid(int columns)
{
    auto* grid = new GridLayoutUI(columns);
    grid->Spacing(4, 4);
    grid->Margins(0, 0, 0, 0);
    return grid;
}
} // namespace

// The property table exists before Initialize runs, so the methods that dereference it find an
// empty table even when set-up stops early.
Rip_zolv_Rip_Control::Rip_zolv_Rip_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_driverPropertyTable(std::make_unique<SDriverPropertyTable>())
{
    Initialize();
}

Rip_zolv_Rip_Control::~Rip_zolv_Rip_Control()
{
    // The bus callback has to be gone before any control is freed, since it is handed this page as
    // its context.
    UnInitialize();
    // The template page is this page's from its creation: laid out, the tree frees it; when set-up
    // stopped before the layout, nobody else would.
    RipPage_Kit::unplaced_discard(controls_all());
}

// Lists the single controls, not the grids. Entries are null where set-up stopped before creating
// them. A control newly added to set-up belongs here too, or it leaks when set-up fails before the
// layout.
std::vector<DuiLib::CControlUI*> Rip_zolv_Rip_Control::controls_all() const
{
    return {m_paramTemplate,        m_driverId_label,         m_driverId_Control,      m_dpi_label,         m_dpi_Control,
            m_ink_label,            m_ink_Control,            m_paper_label,           m_paper_Control,     m_colorCorrection_label,
            m_colorCorrection_Control, m_inFilePath_Select,   m_inFilePath_Control,    m_outFilePath_Manual, m_outputFilePath_Select,
            m_outputFilePath_Control, m_width_label,          m_width_Control,         m_height_label,      m_height_Control,
            m_rotation_label,       m_rotation_Control,       m_mirror_label,          m_mirror_Control,    m_progress_label,
            m_progress_Control,     m_rip_Control};
}

// Initialize_Layout must run before m_grid is filled, because it creates m_grid_blocks. The bus
// callback is added only after the controls are created and placed, so no event meets a half-built
// page.
bool Rip_zolv_Rip_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        return ripPage_Failure("the RIP page's controls");
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    m_grid = new GridLayoutUI(2);
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    m_grid->AddData(m_grid_blocks, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    m_grid->AddData(m_paramTemplate, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top);
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    if (!CM_Helper::Callback_Add(this, &Rip_zolv_Rip_Control::Brannoch_callback))
        return ripPage_Failure("the bus callback");
    // Set only after a successful registration, so UnInitialize removes the callback just when
    // there is one.
    m_callbackAdded = true;
    return Notifier_Add();
}

bool Rip_zolv_Rip_Control::UnInitialize()
{
    KLOG_SCOPE();
    Notifier_Remove();
    if (!m_callbackAdded)
        return true;
    // Cleared before the removal, so a second call, such as the destructor's after an explicit
    // one, does not try to remove it again.
    m_callbackAdded = false;
    // Waits for a callback running on the monitor's thread: none runs once this returns.
    if (!CM_Helper::Callback_Remove(this, &Rip_zolv_Rip_Control::Brannoch_callback))
        return ripPage_Failure("the bus callback was not removed");
    return true;
}

// A missing driver list ends set-up, and the page is then left without a layout. A missing
// property table does not: the result of driver_info_2_ui is not looked at, and the page opens
// with its lists unfilled.
bool Rip_zolv_Rip_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_paramTemplate = new RipParam_Template_Control(pm);
    // Connected before m_grid exists; the handler therefore tests m_grid before it lays anything
    // out.
    m_paramTemplate->connect_RunAction(
        boost::bind(&Rip_zolv_Rip_Control::RipParam_Template_Control_RunAction, this, boost::placeholders::_1, boost::placeholders::_2,
                    boost::placeholders::_3));
    if (!Initialize_Control_driverId())
        return ripPage_Failure("the driver list");
    m_dpi_label = RipPage_Kit::label_create(pm, texts.StringConnect({371}));
    m_dpi_Control = ComboUI_Custom::create_instance(pm);
    m_ink_label = RipPage_Kit::label_create(pm, texts.StringConnect({67}));
    m_ink_Control = ComboUI_Custom::create_instance(pm);
    m_paper_label = RipPage_Kit::label_create(pm, texts.StringConnect({260}));
    m_paper_Control = ComboUI_Custom::create_instance(pm);
    m_colorCorrection_label = RipPage_Kit::label_create(pm, texts.StringConnect({107}));
    m_colorCorrection_Control = RipPage_Kit::label_create(pm, L"", ripPage_ValueWidth);

    m_inFilePath_Select = ButtonUI_Custom::create_instance(pm, texts.StringConnect({300, 160}));
    m_inFilePath_Control = EditUI_Custom::create_instance(pm);
    m_inFilePath_Control->SetFixedWidth(ripPage_InputWidth);
    if (!Initialize_Control_outFilePath())
        return ripPage_Failure("the output rows");

    // The label carries the abbreviation of the same current unit in which the edit's number is
    // shown and read.
    m_width_label = RipPage_Kit::label_create(pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499)));
    m_width_Control = EditUI_Custom::create_instance(pm);
    // Zero stands until an input file's size has been read.
    EditUI_Custom::float_2_EditUI(0.0f, m_width_Control, ripPage_SizeDecimals);
    m_height_label = RipPage_Kit::label_create(pm, GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(189)));
    m_height_Control = EditUI_Custom::create_instance(pm);
    EditUI_Custom::float_2_EditUI(0.0f, m_height_Control, ripPage_SizeDecimals);

    const SStelvarRipParam& stored = GC_Helper::BasicConfig().stelvarRipParam();
    m_rotation_label = RipPage_Kit::label_create(pm, texts.StringConnect({382}));
    // The numbers are the degrees themselves. They are stored as they are and compared with 90 and
    // 270 in rip(), so the order of the items is free but their values are not.
    m_rotation_Control = ComboUI_Custom::create_instance_int(pm, {{0, L"0"}, {90, L"90"}, {180, L"180"}, {270, L"270"}});
    ComboUI_Custom::select_int(stored.rotation(), m_rotation_Control);
    m_mirror_label = RipPage_Kit::label_create(pm, texts.StringResource(272));
    // The item numbers are the enum's values, which rip() casts back to EMirrorMode_zolv.
    m_mirror_Control = ComboUI_Custom::create_instance_int(pm, {{static_cast<int>(EMirrorMode_zolv::none), texts.StringResource(289)},
                                                                {static_cast<int>(EMirrorMode_zolv::horizontal), texts.StringResource(196)},
                                                                {static_cast<int>(EMirrorMode_zolv::vertical), texts.StringResource(489)}});
    ComboUI_Custom::select_int(stored.mirror(), m_mirror_Control);

    m_progress_label = RipPage_Kit::label_create(pm, texts.StringConnect({353}));
    m_progress_Control = ProgressUI_Custom::create_instance(pm, ProgressUI_Custom::inParam_create());
    m_progress_Control->SetFixedHeight(ripPage_ProgressHeight);
    m_rip_Control = ButtonUI_Custom::create_instance(pm, L"Rip");
    // Runs last because it fills the dpi, ink and paper combos and writes the colour-correction
    // label, all created above.
    driver_info_2_ui();
    return true;
}

// Each item pairs the driver's id with its name. The id is the value behind the item: the selected
// driver is found by it here, and combo_value later returns it for the service commands.
bool Rip_zolv_Rip_Control::Initialize_Control_driverId()
{
    KLOG_SCOPE();
    m_driverId_label = RipPage_Kit::label_create(paintManager_get(), CC_LocalString().StringConnect({122}));
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_query_driverList(result, DriverList_Attempts))
        return ripPage_Failure("the driver list was not received");
    std::vector<std::pair<std::wstring, std::wstring>> items;
    for (const SDriverInfo& driver : result.driverInfoList())
        items.emplace_back(driver.driverId(), driver.driverName());
    m_driverId_Control = ComboUI_Custom::create_instance(paintManager_get(), items);
    DUI_Helper::str_2_comboBox_userData(result.selectedDriverId(), m_driverId_Control);
    return true;
}

// The output edit and its button can be used only in manual mode. In automatic mode the edit
// starts blank, the stored path is not shown, and m_inFilePath_Control_changed fills it from the
// input path.
bool Rip_zolv_Rip_Control::Initialize_Control_outFilePath()
{
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    const CSerialize_LocalString& texts = CC_LocalString();
    const SStelvarRipParam& stored = GC_Helper::BasicConfig().stelvarRipParam();
    m_outFilePath_Manual = CheckBoxUI_Custom::create_instance(pm, texts.StringConnect({253, 395, 305, 160}));
    DUI_Helper::bool_2_checkBox(stored.out_prn_path_Manual(), m_outFilePath_Manual);
    m_outputFilePath_Select = ButtonUI_Custom::create_instance(pm, texts.StringConnect({305, 160}));
    m_outputFilePath_Control = EditUI_Custom::create_instance(pm);
    if (stored.out_prn_path_Manual())
        EditUI_Custom::str_2_EditUI(stored.out_prn_path(), m_outputFilePath_Control);
    m_outputFilePath_Select->SetEnabled(stored.out_prn_path_Manual());
    m_outputFilePath_Control->SetEnabled(stored.out_prn_path_Manual());
    return true;
}

// Places the controls in three blocks, one below the other: files, driver, and size with the job's
// progress. From here on the grids hold the controls.
bool Rip_zolv_Rip_Control::Initialize_Layout()
{
    m_grid_file = ripPage_Grid(2);
    m_grid_file->AddData(m_inFilePath_Select, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    m_grid_file->AddData(m_inFilePath_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);
    m_grid_file->AddData(GridData(m_outFilePath_Manual, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center, false, false, 2, 1));
    m_grid_file->AddData(m_outputFilePath_Select, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center);
    m_grid_file->AddData(m_outputFilePath_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false);

    m_grid_driver = ripPage_Grid(2);
    ripPage_Row(m_grid_driver, m_driverId_label, m_driverId_Control);
    ripPage_Row(m_grid_driver, m_dpi_label, m_dpi_Control);
    ripPage_Row(m_grid_driver, m_ink_label, m_ink_Control);
    ripPage_Row(m_grid_driver, m_paper_label, m_paper_Control);
    ripPage_Row(m_grid_driver, m_colorCorrection_label, m_colorCorrection_Control);

    // Four columns take two pairs per row: width beside height, rotation beside mirror. The
    // progress label plus a bar spanning 3 fills the next row, and the button spans all 4.
    m_grid_size = ripPage_Grid(4);
    ripPage_Row(m_grid_size, m_width_label, m_width_Control);
    ripPage_Row(m_grid_size, m_height_label, m_height_Control);
    ripPage_Row(m_grid_size, m_rotation_label, m_rotation_Control);
    ripPage_Row(m_grid_size, m_mirror_label, m_mirror_Control);
    m_grid_size->AddData(m_progress_label, GridLayoutHAlignment_Left, GridLayoutVAlignment_Center);
    m_grid_size->AddData(GridData(m_progress_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 3, 1));
    m_grid_size->AddData(GridData(m_rip_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 4, 1));

    m_grid_blocks = new GridLayoutUI(1);
    m_grid_blocks->Spacing(4, 4);
    m_grid_blocks->Margins(8, 8, 8, 8);
    for (GridLayoutUI* block : {m_grid_file, m_grid_driver, m_grid_size})
        m_grid_blocks->AddData(block, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, true, false);
    DUI_Helper::set_fixed_size(m_grid_blocks, m_grid_blocks->PreferredContainerSize());
    return true;
}

// Returns the value stored behind the selected item, not the shown text; for the driver combo that
// is the id and not the name.
std::wstring Rip_zolv_Rip_Control::combo_value(ComboUI_Custom* combo) const
{
    return DUI_Helper::comboBox_2_str_userData(combo);
}

// Replaces the table and refills everything that depends on it. With no driver selected, or when
// the query fails, it returns before touching the table, so the table and the lists still belong
// together.
bool Rip_zolv_Rip_Control::driver_info_2_ui()
{
    KLOG_SCOPE();
    if (combo_value(m_driverId_Control).empty())
        return false;
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_query_driverPropertyTable(ELanguage_zolv::Chinese, result))
        return false;
    *m_driverPropertyTable = result.driverPropertyTable();
    // The table must already be replaced, as the three fillers read it. The first one that fails
    // stops the rest.
    if (!driver_info_2_ui_dpi() || !driver_info_2_ui_paper() || !driver_info_2_ui_ink())
        return ripPage_Failure("the property table's lists");
    // When the table names no valid current group, the label keeps its text.
    SColorCorrectionGroup group;
    if (curColorCorrectionGroup_get(group))
        m_colorCorrection_Control->SetText(group.text().c_str());
    return true;
}

// One filler serves all three combos; the member pointer says which field of the groups to
// collect. Groups with dpi 720, 1440 and 720 give two items, and as the order is that of text,
// "1440" comes before "720".
bool Rip_zolv_Rip_Control::combo_fill(ComboUI_Custom* combo, const std::wstring& (SColorCorrectionGroup::*field)() const)
{
    KLOG_SCOPE();
    // Distinct values in the order of their UTF-16 code units, as the service's texts travel.
    std::set<std::u16string> values;
    for (const SColorCorrectionGroup& group : m_driverPropertyTable->colorCorrectionGroup_list())
        values.insert(StringUtils::wstring_2_u16string((group.*field)()));
    std::vector<std::wstring> items;
    for (const std::u16string& value : values)
        items.push_back(StringUtils::u16string_2_wstring(value));
    if (!ComboUI_Custom::reload(combo, items))
        return ripPage_Failure("the combo was not filled");
    // Preselects the value of the table's current group. As all three combos do this from the same
    // group, together they show a combination that exists.
    SColorCorrectionGroup group;
    if (curColorCorrectionGroup_get(group))
        DUI_Helper::str_2_comboBox_userData((group.*field)(), combo);
    return true;
}

bool Rip_zolv_Rip_Control::driver_info_2_ui_dpi()
{
    return combo_fill(m_dpi_Control, &SColorCorrectionGroup::dpi);
}

bool Rip_zolv_Rip_Control::driver_info_2_ui_ink()
{
    return combo_fill(m_ink_Control, &SColorCorrectionGroup::ink);
}

bool Rip_zolv_Rip_Control::driver_info_2_ui_paper()
{
    return combo_fill(m_paper_Control, &SColorCorrectionGroup::paper);
}

// The property query that follows carries no driver id, so the service has to be switched to the
// new driver first.
bool Rip_zolv_Rip_Control::m_driverId_Control_ValueChanged()
{
    KLOG_SCOPE();
    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_driver_select(combo_value(m_driverId_Control), result))
        return ripPage_Failure("the driver was not selected");
    return driver_info_2_ui();
}

// Looks for the group that matches all three combos; the first match wins. Each combo lists its
// values on its own, so the operator can combine values no group has: groups (720, A, X) and
// (1440, B, Y) also allow 720, B, X, which gives -1. The result is true even then, so callers must
// check the index.
bool Rip_zolv_Rip_Control::curColorCorrectionGroupIndex_from_ui(int& index)
{
    const std::wstring dpi = combo_value(m_dpi_Control);
    const std::wstring ink = combo_value(m_ink_Control);
    const std::wstring paper = combo_value(m_paper_Control);
    const std::vector<SColorCorrectionGroup>& groups = m_driverPropertyTable->colorCorrectionGroup_list();
    index = -1;
    for (size_t i = 0; i < groups.size(); ++i)
    {
        if (groups[i].dpi() == dpi && groups[i].ink() == ink && groups[i].paper() == paper)
        {
            index = static_cast<int>(i);
            break;
        }
    }
    return true;
}

// Gives the group the table named as current when it was last queried, which may differ from what
// the combos show now; code that needs the operator's selection uses
// curColorCorrectionGroupIndex_from_ui. With an index outside the list, group is left as it was.
bool Rip_zolv_Rip_Control::curColorCorrectionGroup_get(SColorCorrectionGroup& group)
{
    const std::vector<SColorCorrectionGroup>& groups = m_driverPropertyTable->colorCorrectionGroup_list();
    const int index = m_driverPropertyTable->curColorCorrectionGroupIndex();
    if (index < 0 || index >= static_cast<int>(groups.size()))
        return false;
    group = groups[static_cast<size_t>(index)];
    return true;
}

// Sends the group picked in the combos to the driver, along with the table's dynamic properties as
// they were received.
bool Rip_zolv_Rip_Control::driver_curColorCorrectionGroupIndex_ui_2_driver()
{
    KLOG_SCOPE();
    int index = -1;
    curColorCorrectionGroupIndex_from_ui(index);
    const std::vector<SColorCorrectionGroup>& groups = m_driverPropertyTable->colorCorrectionGroup_list();
    if (index < 0 || index >= static_cast<int>(groups.size()))
    {
        // No group fits: the label turns red with a text saying so, and nothing is sent, so this
        // selection does not reach the driver.
        m_colorCorrection_Control->SetText(CC_LocalString().StringResource(273).c_str());
        m_colorCorrection_Control->SetBkColor(ripPage_NoGroupColor);
        return false;
    }
    // Takes away the red left by an earlier selection without a group; colour 0 means no
    // background.
    m_colorCorrection_Control->SetBkColor(0);
    m_colorCorrection_Control->SetText(groups[static_cast<size_t>(index)].text().c_str());
    return Stelvar_zolv::cmd_modifyDriverPropertyTable(combo_value(m_driverId_Control), index, m_driverPropertyTable->dynamicProperty_list());
}

// Takes the file's own size as the starting size of the print. On failure the members and both
// edits keep their former values, and the caller disables the rip button.
bool Rip_zolv_Rip_Control::read_inFile_size()
{
    KLOG_SCOPE();
    SFileProperties properties;
    if (!Stelvar_zolv::cmd_query_fileProperties(EditUI_Custom::EditUI_2_str(m_inFilePath_Control), properties))
        return ripPage_Failure("the input file's properties");
    // Kept unrounded next to the rounded edits, because the two KillFocus handlers take the aspect
    // ratio from these members.
    m_image_width = properties.width();
    m_image_height = properties.height();
    ripPage_EditFromMillimeter(m_image_width, m_width_Control);
    ripPage_EditFromMillimeter(m_image_height, m_height_Control);
    return true;
}

// Runs after the path was typed and the edit left, and after a file was chosen in the dialog. The
// job can be started only if the service could read the file's properties.
bool Rip_zolv_Rip_Control::m_inFilePath_Control_changed()
{
    KLOG_SCOPE();
    const bool read = read_inFile_size();
    m_rip_Control->SetEnabled(read);
    // In automatic mode the output follows the input, with the extension appended and not
    // exchanged: "D:\in\a.tif" gives "D:\in\a.tif.prn". This happens even when the size could not
    // be read.
    if (!DUI_Helper::checkBox_2_bool(m_outFilePath_Manual))
        EditUI_Custom::str_2_EditUI(EditUI_Custom::EditUI_2_str(m_inFilePath_Control) + L".prn", m_outputFilePath_Control);
    return read;
}

// Recomputes the height from the width. For an image of 200 x 100 mm a width of 300 gives 300 *
// 100 / 200 = 150. The ratio comes from the image and not from the edits, so rounding does not
// build up over repeated changes.
bool Rip_zolv_Rip_Control::m_width_Control_KillFocus()
{
    // Before a file has been read the width is 0, and the division below would have no usable
    // result; the height then stays as typed.
    if (std::fabs(m_image_width) <= 0.01f)
        return true;
    return ripPage_EditFromMillimeter(ripPage_EditMillimeter(m_width_Control) * m_image_height / m_image_width, m_height_Control);
}

// The counterpart for the height: with the same 200 x 100 mm image, a height of 150 gives a width
// of 150 * 200 / 100 = 300.
bool Rip_zolv_Rip_Control::m_height_Control_KillFocus()
{
    if (std::fabs(m_image_height) <= 0.01f)
        return true;
    return ripPage_EditFromMillimeter(ripPage_EditMillimeter(m_height_Control) * m_image_width / m_image_height, m_width_Control);
}

HWND Rip_zolv_Rip_Control::window_get()
{
    return paintManager_get()->GetPaintWindow();
}

// A cancelled dialog and a failed one both return false and leave the path and the size as they
// were.
bool Rip_zolv_Rip_Control::m_inFilePath_Select_clicked()
{
    KLOG_SCOPE();
    RipPage_Kit::SPickParam param;
    param.filterName = CC_LocalString().StringConnect({221, 160});
    param.patterns = {L"tif", L"png", L"bmp", L"jpg", L"pdf"};
    std::wstring path;
    if (RipPage_Kit::file_pick(window_get(), param, path) != RipPage_Kit::EPick::Chosen)
        return false;
    EditUI_Custom::str_2_EditUI(path, m_inFilePath_Control);
    // Called directly, because text set from code does not make the edit lose focus, and that is
    // the other event that leads here.
    return m_inFilePath_Control_changed();
}

// Proposes the input's name without its extension, so "a.tif" offers "a" in the save dialog.
bool Rip_zolv_Rip_Control::m_outputFilePath_Select_clicked()
{
    KLOG_SCOPE();
    const RipPage_Kit::SPickParam param{.filterName = CC_LocalString().StringConnect({305, 160}),
                                        .patterns = {L"prn"},
                                        .save = true,
                                        .proposedName = ripPage_Stem(EditUI_Custom::EditUI_2_str(m_inFilePath_Control))};
    std::wstring path;
    if (RipPage_Kit::file_pick(window_get(), param, path) != RipPage_Kit::EPick::Chosen)
        return false;
    EditUI_Custom::str_2_EditUI(path, m_outputFilePath_Control);
    // The path is a stored setting only in manual mode; Update_UI_2_ConfigFile would otherwise
    // write just the flag.
    if (DUI_Helper::checkBox_2_bool(m_outFilePath_Manual))
        return Update_UI_2_ConfigFile();
    return true;
}

// Works on a copy of the whole record and writes it back, so rotation and mirror survive a change
// of the output settings. In automatic mode only the flag changes, and a manual path stored
// earlier stays in the record.
bool Rip_zolv_Rip_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    SStelvarRipParam record = GC_Helper::BasicConfig().stelvarRipParam();
    record.out_prn_path_Manual(DUI_Helper::checkBox_2_bool(m_outFilePath_Manual));
    if (record.out_prn_path_Manual())
        record.out_prn_path(EditUI_Custom::EditUI_2_str(m_outputFilePath_Control));
    if (!GC_Helper::BasicConfig().stelvarRipParam(record, true))
        return ripPage_Failure("the output settings were not stored");
    return true;
}

// Starts from a freshly read record, as the other storing handlers do, so none of them writes back
// an outdated value of another's field.
bool Rip_zolv_Rip_Control::m_rotation_Control_valueChange()
{
    KLOG_SCOPE();
    SStelvarRipParam record = GC_Helper::BasicConfig().stelvarRipParam();
    record.rotation(ComboUI_Custom::selected_int(m_rotation_Control));
    if (!GC_Helper::BasicConfig().stelvarRipParam(record, true))
        return ripPage_Failure("the rotation was not stored");
    return true;
}

bool Rip_zolv_Rip_Control::m_mirror_Control_valueChanged()
{
    KLOG_SCOPE();
    SStelvarRipParam record = GC_Helper::BasicConfig().stelvarRipParam();
    record.mirror(mirror_from_ui());
    if (!GC_Helper::BasicConfig().stelvarRipParam(record, true))
        return ripPage_Failure("the mirror was not stored");
    return true;
}

// Used both for the stored setting and for the job, so the two get the same number.
int Rip_zolv_Rip_Control::mirror_from_ui()
{
    return DUI_Helper::comboBox_2_int32(m_mirror_Control, static_cast<int>(EMirrorMode_zolv::none));
}

// Builds the spot-colour list from the ink channels of the group the combos select now. A channel
// counts if its name contains a capital W anywhere. The list is emptied first, so a failure does
// not leave old entries behind.
bool Rip_zolv_Rip_Control::SpotColorChannel_from_driver(std::vector<SSpotColorChannelControl>& list)
{
    KLOG_SCOPE();
    list.clear();
    int index = -1;
    curColorCorrectionGroupIndex_from_ui(index);
    const std::vector<SColorCorrectionGroup>& groups = m_driverPropertyTable->colorCorrectionGroup_list();
    if (index < 0 || index >= static_cast<int>(groups.size()))
        return ripPage_Failure("no colour-correction group fits the selections");
    for (const SInkChannel& channel : groups[static_cast<size_t>(index)].inkChannel_list())
    {
        if (channel.channelName().find(L'W') == std::wstring::npos)
            continue;
        SSpotColorChannelControl control;
        control.produceType(ESpotColor_ProduceType::spotcolor);
        control.name(channel.channelName());
        // The index counts the channels taken so far, not the place among the inks: C, M, W1, K,
        // W2 give W1 index 0 and W2 index 1.
        control.spotColorIndex(static_cast<int>(list.size()));
        list.push_back(control);
    }
    return true;
}

// Keeps the channels whose name the image also has, spelled exactly alike, in their former order.
// Their indexes are not renumbered: if of W1 (0) and W2 (1) the image names only W2, it stays with
// index 1.
bool Rip_zolv_Rip_Control::SpotColorChannel_filter_by_srcImage(std::vector<SSpotColorChannelControl>& list)
{
    KLOG_SCOPE();
    SFileProperties properties;
    // Asked again here because read_inFile_size keeps only the width and height of the answer.
    if (!Stelvar_zolv::cmd_query_fileProperties(EditUI_Custom::EditUI_2_str(m_inFilePath_Control), properties))
        return ripPage_Failure("the source image's properties");
    const std::vector<std::wstring>& names = properties.spotColorChannel_list();
    std::vector<SSpotColorChannelControl> kept;
    for (const SSpotColorChannelControl& control : list)
    {
        if (std::find(names.begin(), names.end(), control.name()) != names.end())
            kept.push_back(control);
    }
    list = kept;
    return true;
}

// The driver says which channels exist. What happens to them comes from the template if it has
// entries, and otherwise from the image, where channels it does not name are dropped.
bool Rip_zolv_Rip_Control::SpotColorChannelControl_list_generate(std::vector<SSpotColorChannelControl>& list)
{
    KLOG_SCOPE();
    if (!SpotColorChannel_from_driver(list))
        return ripPage_Failure("the driver's spot-colour channels");
    const std::vector<SSpotColorChannelControl>& fromTemplate = m_paramTemplate->colorTemplate().SpotColorChannelControl_list();
    if (!fromTemplate.empty())
    {
        std::vector<SSpotColorChannelControl> merged;
        // Paired by position and not by name, up to the shorter list: three driver channels and
        // two template entries give two results.
        for (size_t i = 0; i < std::min(list.size(), fromTemplate.size()); ++i)
        {
            // Starting from the driver's entry keeps its channel name; production type, index and
            // the decrease settings are then taken from the template.
            SSpotColorChannelControl control = list[i];
            control.produceType(fromTemplate[i].produceType());
            control.spotColorIndex(fromTemplate[i].spotColorIndex());
            control.isDecrease(fromTemplate[i].isDecrease());
            control.Decrease_list(fromTemplate[i].Decrease_list());
            merged.push_back(control);
        }
        list = merged;
        return true;
    }
    if (!SpotColorChannel_filter_by_srcImage(list))
        return ripPage_Failure("the channels the image names");
    return true;
}

// Builds and sends the job in an order that matters: the old preview goes first, the command is
// completed, and the monitor starts only after the service has accepted the job and given its id.
bool Rip_zolv_Rip_Control::rip()
{
    KLOG_SCOPE();
    const std::wstring output = EditUI_Custom::EditUI_2_str(m_outputFilePath_Control);
    // The preview belongs to the output path. If it stayed, a new print file under the same name
    // could be shown with the picture of the former one.
    if (!GC_Helper::PreviewFilePath().removePreviewFile_by_RipFilePath(output))
        return ripPage_Failure("the print file's preview was not forgotten");
    Serialize_cmd_rip command;
    command.arg().prn(output);
    command.arg().tiff(Serialize_cmd_rip::temp_output_tiff_path());

    SImageInfo_rip image;
    image.image(EditUI_Custom::EditUI_2_str(m_inFilePath_Control));
    const int rotation = ComboUI_Custom::selected_int(m_rotation_Control);
    image.rotation(rotation);
    image.mirror(static_cast<EMirrorMode_zolv>(mirror_from_ui()));
    const float width = ripPage_EditMillimeter(m_width_Control);
    const float height = ripPage_EditMillimeter(m_height_Control);
    // The edits hold the size before the turn, while the rectangle describes the turned image. A
    // 300 x 200 mm image at 90 degrees gets a rectangle 200 wide and 300 high; at 0 or 180 the
    // sides stay as they are.
    const bool turned = rotation == 90 || rotation == 270;
    image.rect({0.0f, 0.0f, turned ? height : width, turned ? width : height});
    // The template fills the image's colour channels in place, so this has to happen before the
    // image is added to the layout.
    m_paramTemplate->colorTemplate().ripParam_CMYK().colorChannelsControl_generate(image.colorChannelsControl());
    command.arg().layout().ImageInfo_list().push_back(image);

    std::vector<SSpotColorChannelControl> spotColors;
    if (!SpotColorChannelControl_list_generate(spotColors))
    {
        MessageBoxUI::MsgBox_Failure(window_get());
        return false;
    }
    command.arg().layout().SpotColorChannel_list(spotColors);

    Serialize_cmd_result result;
    if (!Stelvar_zolv::cmd_rip(command, result))
        return false;
    // The monitor needs the id from the service's answer, and the print path tells it which file
    // the job writes.
    if (!RipMonitor::Run(true, result.ripId(), command.arg().prn(), true))
        return ripPage_Failure("the job's monitor did not start");
    // Reached only when the job and its monitor are running, so after a failure the button can be
    // pressed again at once. The callback enables it on RipFile_Add_2_TaskList; that work is
    // posted to the UI thread, so it follows this line even if the event comes early.
    m_rip_Control->SetEnabled(false);
    return true;
}

// Receives the page as context, the same pointer given when the callback was added. It does no
// work on the controls itself but posts it; events it does not use are answered with true.
bool Rip_zolv_Rip_Control::Brannoch_callback(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (!context)
        return true;
    auto* page = static_cast<Rip_zolv_Rip_Control*>(context);
    if (id == EBrannochId::Progress_Value && data && length >= sizeof(float))
    {
        float value = 0;
        // Copied byte by byte because the buffer need not be aligned for a float. The posted
        // lambda then carries the value and not the pointer, since it runs later, when the buffer
        // may be gone.
        std::memcpy(&value, data, sizeof value);
        // The controls belong to the UI thread; a page gone by then gets nothing.
        UiThread::post(page, [page, value] {
            if (page->m_progress_Control)
                page->m_progress_Control->SetValue(value, 2);
        });
    }
    else if (id == EBrannochId::RipFile_Add_2_TaskList)
    {
        UiThread::post(page, [page] {
            if (page->m_rip_Control)
                page->m_rip_Control->SetEnabled(true);
        });
    }
    return true;
}

// Only action 2 leads to a new layout: the outer grid takes over the template page's size, is laid
// out again, and the page then adopts the result. Calls that come before m_grid exists are
// ignored.
bool Rip_zolv_Rip_Control::RipParam_Template_Control_RunAction(int action, RipParam_Template_Control*, void*)
{
    if (action != 2 || !m_grid)
        return true;
    m_grid->UpdateData(m_paramTemplate);
    m_grid->Layout();
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    return true;
}

// Routes the page's events by type and then by sender. Typed values are taken when an edit loses
// the focus and not at each key, so the service is asked about a path, and the other side of the
// size recomputed, once the entry is finished.
void Rip_zolv_Rip_Control::Notify(DuiLib::TNotifyUI& msg)
{
    DuiLib::CControlUI* sender = msg.pSender;
    if (!sender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        if (sender == m_inFilePath_Control)
            m_inFilePath_Control_changed();
        else if (sender == m_width_Control)
            m_width_Control_KillFocus();
        else if (sender == m_height_Control)
            m_height_Control_KillFocus();
        else if (sender == m_outputFilePath_Control && DUI_Helper::checkBox_2_bool(m_outFilePath_Manual))
            Update_UI_2_ConfigFile();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        // A new driver replaces the whole property table, while a new dpi, ink or paper only picks
        // another group within it.
        if (sender == m_driverId_Control)
            m_driverId_Control_ValueChanged();
        else if (sender == m_dpi_Control || sender == m_ink_Control || sender == m_paper_Control)
            driver_curColorCorrectionGroupIndex_ui_2_driver();
        else if (sender == m_rotation_Control)
            m_rotation_Control_valueChange();
        else if (sender == m_mirror_Control)
            m_mirror_Control_valueChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (sender == m_inFilePath_Select)
            m_inFilePath_Select_clicked();
        else if (sender == m_outputFilePath_Select)
            m_outputFilePath_Select_clicked();
        else if (sender == m_rip_Control)
            rip();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && sender == m_outFilePath_Manual)
    {
        // The check box decides who sets the output path. When it is ticked, the path shown at
        // that moment is stored as the manual one, even if it was derived from the input file.
        const bool manual = DUI_Helper::checkBox_2_bool(m_outFilePath_Manual);
        m_outputFilePath_Control->SetEnabled(manual);
        m_outputFilePath_Select->SetEnabled(manual);
        Update_UI_2_ConfigFile();
    }
}
