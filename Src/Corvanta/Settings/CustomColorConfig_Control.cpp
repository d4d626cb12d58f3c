/*
 * Builds and runs a modal dialog that works on a copy of one custom colour setting. The
 * constructor reads the setting into m_state, InitWindow then makes the controls from it and puts
 * them into grids, and Notify routes clicks and option changes. The controls hold the operator's
 * choices until OK, which gathers them into the copy, hands the copy to the job record and then
 * saves the job list. The job is looked up from m_element each time it is needed and is not kept.
 */
#include "CustomColorConfig_Control.h"

#include <algorithm>

#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GridLayoutUI.h"
#include "Info_CustomColorConfig.h"
#include "JobInformation.h"
#include "MessageBoxUI.h"
#include "Mirrowen.h"
#include "OptionUI_Custom_fore.h"
#include "PageOptionGroups.h"
#include "PrintElement_Job.h"
#include "RowLayoutUI.h"
#include "StaticHelper.h"
#include "StringUtils.h"

// Defined here, so the header needs neither the job record's nor the page texts' types. The
// constructor creates it before Initialize_Variable writes through it.
struct CustomColorConfig_Control::SState
{
    // Empty until read: colour 0, operation 0, dot size 0, no colours.
    SCustomColorParam param{EColorCode::None, ECustomColorOperation::None, EDotSizeMode::None, {}};
    Info_CustomColorConfig::SDisplayData texts;
};

namespace
{
// The job record behind the element; null ("failure") for an element that is no job.
std::shared_ptr<JobInformation> customColor_job(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    // The cast gives null for a null element as well as for another element type, so both end in
    // the failure branch.
    const auto job = std::dynamic_pointer_cast<PrintElement_Job>(element);
    if (!job || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: the element holds no job";
        return nullptr;
    }
    return job->JobInformation_Get();
}

// Makes one radio button of the operation row. The hot image equals the normal one, so hovering
// does not look like a selection.
OptionUI_Custom_fore* customColor_option(DuiLib::CPaintManagerUI* pm, const std::wstring& text, bool selected)
{
    auto* option = new OptionUI_Custom_fore(pm);
    option->m_param.text = text;
    option->m_param.normalImage = PageOptionGroups::RadioImage_Off;
    option->m_param.hotImage = PageOptionGroups::RadioImage_Off;
    option->m_param.selectedImage = PageOptionGroups::RadioImage_On;
    option->Update_Layout();
    option->SetAttribute(L"align", L"left");
    // All four options share this group, which is what makes them exclude each other. The initial
    // selection follows once the option belongs to it.
    option->SetGroup(PageOptionGroups::Option_1.c_str());
    if (selected)
        option->Selected(true, false);
    return option;
}
} // namespace

CustomColorConfig_Control::CustomColorConfig_Control(std::shared_ptr<PrintElement_Base> element,
                                                     std::wstring colorGroupKey, int colorCode)
    : WindowImplBase_Custom(false), m_element(std::move(element)), m_colorGroupKey(std::move(colorGroupKey)),
      m_colorCode(colorCode), m_state(std::make_unique<SState>())
{
    Initialize_Variable();
}

// Defaulted here and not in the header, because the unique_ptr can destroy SState only where that
// type is complete.
CustomColorConfig_Control::~CustomColorConfig_Control() = default;

void CustomColorConfig_Control::OnFinalMessage(HWND hWnd)
{
    WindowImplBase_Custom::OnFinalMessage(hWnd);
    // The object must therefore come from new, and neither this method nor the opener may touch it
    // after this point. The base class call has to stay ahead of it.
    delete this;
}

bool CustomColorConfig_Control::Initialize_Variable()
{
    KLOG_SCOPE();
    m_cornerSize = SIZE{10, 10};
    m_titleLabel = nullptr;
    m_closeButton = nullptr;
    m_separator = nullptr;
    m_options.clear();
    m_colorCheckBoxes.clear();
    // The setting is found by colour group key and colour code together, and the getter writes it
    // straight into the working copy that the controls are later filled from.
    const std::shared_ptr<JobInformation> job = customColor_job(m_element);
    if (!job || !job->CustomColorParam_Get(m_colorGroupKey, static_cast<EColorCode>(m_colorCode), m_state->param))
    {
        KLOG(Error) << "failure: no setting of colour " << m_colorCode << " in colour group "
                    << StringUtils::wstring_2_string(m_colorGroupKey);
        return false;
    }
    return true;
}

void CustomColorConfig_Control::InitWindow()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!root)
        return;
    m_pm.SetRoundCorner(m_cornerSize.cx, m_cornerSize.cy);
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    // Controls come first, since the layout only places pointers made here. Fitting the window
    // comes last, since it works from the main grid that the layout creates and sizes.
    Initialize_Control();
    if (!Initialize_Layout())
        KLOG(Error) << "failure: the custom colour dialog's layout";
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

bool CustomColorConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = &m_pm;
    const CSerialize_LocalString& strings = CC_LocalString();
    Info_CustomColorConfig::SDisplayData& texts = m_state->texts;
    Info_CustomColorConfig::DisplayData_get(texts);

    MessageBoxUI::Initialize_Control_title(pm, texts.title, m_titleLabel, m_closeButton, m_separator);
    m_closeButton->SetName(L"CustomColorConfig_Close");

    // A stored operation of None matches none of the four comparisons below, so the row then
    // starts with no option selected.
    const int operation = static_cast<int>(m_state->param.Operation);
    m_option_FF =
        customColor_option(pm, texts.operationFFText, operation == static_cast<int>(ECustomColorOperation::FF));
    m_option_Or =
        customColor_option(pm, texts.operationOrText, operation == static_cast<int>(ECustomColorOperation::Or));
    m_option_And =
        customColor_option(pm, texts.operationAndText, operation == static_cast<int>(ECustomColorOperation::And));
    m_option_Not =
        customColor_option(pm, texts.operationNotText, operation == static_cast<int>(ECustomColorOperation::Not));
    // This order sets the places in the row and is also the set Notify compares senders with; an
    // option left out would neither be shown nor switch the dot size.
    m_options = {m_option_FF, m_option_Or, m_option_And, m_option_Not};

    m_dotSizeLabel = DUI_Helper::label_create(pm, strings.StringConnect({211, 459}), false);
    DUI_Helper::Update_FixedSize_by_Text(pm, m_dotSizeLabel);
    m_dotSizeCombo = ComboUI_Custom::create_instance_int(pm, texts.dotSizes);
    ComboUI_Custom::select_int(static_cast<int>(m_state->param.DotSizeMode), m_dotSizeCombo);
    // Has to follow the options, the label and the combo: it reads the selection from the options
    // and skips a label or combo that is still null.
    DotSize_Enable_Update();

    m_colorsLabel = DUI_Helper::label_create(pm, strings.StringResource(67), false);
    DUI_Helper::Update_FixedSize_by_Text(pm, m_colorsLabel);
    // Without a readable raster file there are no boxes to tick, so OK can then accept only FF.
    Initialize_Control_RipColor_list();

    m_okButton = ButtonUI_Custom::create_instance(pm, texts.buttonText1);
    m_cancelButton = ButtonUI_Custom::create_instance(pm, texts.buttonText2);
    return true;
}

bool CustomColorConfig_Control::Initialize_Control_RipColor_list()
{
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation> job = customColor_job(m_element);
    std::vector<EColorCode> colors;
    if (!job || !Mirrowen::RipColorInfoList_Get(job->JobFileFullPath(), colors))
    {
        KLOG(Error) << "failure: the raster file's colours";
        return false;
    }
    const std::vector<EColorCode>& stored = m_state->param.ColorCodes;
    for (const EColorCode color : colors)
    {
        auto* box = CheckBoxUI_Custom::create_instance(&m_pm, EnumHelper::Enum2WString_Eng(color));
        // The tag carries the colour code through a signed 32-bit value, and OK casts it back the
        // same way, so even a negative code would survive the widening to UINT_PTR.
        box->SetTag(static_cast<UINT_PTR>(static_cast<int32_t>(color)));
        // Only colours of the file get a box. With A, B and C stored and A, C and D in the file, A
        // and C start ticked, D does not, and B is not shown; OK would then store A and C.
        box->SetCheck(std::find(stored.begin(), stored.end(), color) != stored.end(), true);
        m_colorCheckBoxes.push_back(box);
    }
    return true;
}

bool CustomColorConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_mainGrid = new GridLayoutUI(2);
    m_mainGrid->SetChildPadding(8);
    m_mainGrid->SetInset(RECT{20, 8, 20, 8});
    DUI_Helper::SetBkImage(m_mainGrid, L"Common/PopDlg/Bk.png", false, false);
    m_mainGrid->SetBorderColor(StaticHelper::rgb_2_int32(103, 114, 149, 255));
    m_mainGrid->SetBorderSize(3);
    if (!Initialize_Layout_S2())
    {
        KLOG(Error) << "failure: the dialog's rows";
        return false;
    }
    // The size is taken after the rows are in, because it is computed from the grid's content. The
    // inner grids are fixed in the same way before they are added.
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

bool CustomColorConfig_Control::Initialize_Layout_S2()
{
    // The shared title row of the dialogs; none without its label or close button.
    m_titleGrid = MessageBoxUI::Initialize_Layout_title(m_titleLabel, m_closeButton, m_separator);
    m_mainGrid->AddData(m_titleGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);

    // One column per option keeps them all in a single row, whatever the length of m_options.
    m_optionGrid = new GridLayoutUI(static_cast<int>(m_options.size()));
    m_optionGrid->Spacing(8, 8);
    for (OptionUI_Custom_fore* option : m_options)
        m_optionGrid->AddData(option, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(m_optionGrid, m_optionGrid->PreferredContainerSize());
    m_mainGrid->AddData(m_optionGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);

    m_mainGrid->AddData(m_dotSizeLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    m_mainGrid->AddData(m_dotSizeCombo, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);

    m_mainGrid->AddData(m_colorsLabel, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Top, false, false);
    // Four boxes to a row, so ten colours take three rows of 4, 4 and 2. Equal column widths keep
    // the boxes aligned although their names differ in length.
    m_checkBoxGrid = new GridLayoutUI(4);
    m_checkBoxGrid->Spacing(8, 8);
    m_checkBoxGrid->Margins(0, 0, 0, 0);
    m_checkBoxGrid->gridLayout_get().IsSameSize_ColumnWidth(true);
    for (CheckBoxUI_Custom* box : m_colorCheckBoxes)
        m_checkBoxGrid->AddData(box, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    DUI_Helper::set_fixed_size(m_checkBoxGrid, m_checkBoxGrid->PreferredContainerSize());
    m_mainGrid->AddData(m_checkBoxGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);

    auto* buttonRow = new RowLayoutUI(RowLayoutUI::Orientation_Horizontal);
    buttonRow->SetChildPadding(8);
    buttonRow->AddData(m_okButton);
    buttonRow->AddData(m_cancelButton);
    DUI_Helper::set_fixed_size(buttonRow, buttonRow->PreferredContainerSize());
    m_mainGrid->AddData(buttonRow, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, false, 2, 1);
    return true;
}

int CustomColorConfig_Control::Operation_Selected() const
{
    // The first selected option in this list wins. Null options are skipped, so a call before the
    // controls exist gives None.
    const std::pair<OptionUI_Custom_fore*, ECustomColorOperation> order[] = {
        {m_option_FF, ECustomColorOperation::FF},
        {m_option_Or, ECustomColorOperation::Or},
        {m_option_Not, ECustomColorOperation::Not},
        {m_option_And, ECustomColorOperation::And},
    };
    for (const auto& [option, operation] : order)
    {
        if (option && option->IsSelected())
            return static_cast<int>(operation);
    }
    return static_cast<int>(ECustomColorOperation::None);
}

void CustomColorConfig_Control::DotSize_Enable_Update()
{
    // Only the enabled state changes; the combo keeps its choice, so going from FF to Or and back
    // shows the same dot size again.
    const bool ff = Operation_Selected() == static_cast<int>(ECustomColorOperation::FF);
    if (m_dotSizeLabel)
        m_dotSizeLabel->SetEnabled(ff);
    if (m_dotSizeCombo)
        m_dotSizeCombo->SetEnabled(ff);
}

bool CustomColorConfig_Control::m_button_OK_clicked()
{
    KLOG_SCOPE();
    std::vector<EColorCode> colors;
    for (CheckBoxUI_Custom* box : m_colorCheckBoxes)
    {
        if (box->GetCheck())
            colors.push_back(static_cast<EColorCode>(static_cast<int32_t>(box->GetTag())));
    }
    const int operation = Operation_Selected();
    // FF passes with nothing ticked, while Or, And, Not and no operation need at least one colour.
    // Or with no box ticked posts the notice and leaves the working copy and the record as they
    // were.
    if (operation != static_cast<int>(ECustomColorOperation::FF) && colors.empty())
    {
        if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect({289, 67})))
            KLOG(Error) << "failure: the notice was not posted";
        return false;
    }
    // The three fields taken from the controls are replaced whole, so another OK after a failure
    // starts from the current choices. The colour itself stays as it was read, and the update
    // below gets it only through this param.
    SCustomColorParam& param = m_state->param;
    param.ColorCodes = colors;
    param.Operation = static_cast<ECustomColorOperation>(operation);
    // Read whatever the operation is, so a dot size chosen under FF is stored along with Or, And
    // or Not too.
    param.DotSizeMode = static_cast<EDotSizeMode>(ComboUI_Custom::selected_int(m_dotSizeCombo));
    const std::shared_ptr<JobInformation> job = customColor_job(m_element);
    if (!job || !job->CustomColorParam_Update(m_colorGroupKey, param))
    {
        KLOG(Error) << "failure: the job record refused the setting of colour " << m_colorCode;
        return false;
    }
    // Saving comes after the update, so that the written list contains the new setting.
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        // The record holds the setting; the dialog stays open so that OK can write the list again.
        KLOG(Error) << "failure: the job list was not saved";
        return false;
    }
    // The same result as Close and Cancel give, so the opener cannot tell from it whether a
    // setting was stored.
    Close(1);
    return true;
}

void CustomColorConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_closeButton || msg.pSender == m_cancelButton)
            Close(1);
        else if (msg.pSender == m_okButton)
            m_button_OK_clicked();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        // Other controls can send this notice too, so the sender is checked. The update works from
        // the current selection, so repeated notices do no harm.
        if (std::find(m_options.begin(), m_options.end(), msg.pSender) != m_options.end())
            DotSize_Enable_Update();
    }
}
