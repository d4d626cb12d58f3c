/*
 * Runs the job's property dialog: a region picture beside a column of settings pages, plus a
 * colour-density panel that opens on demand. InitWindow calls Initialize, which builds the
 * controls and then nests them in grids from the inside out. The pages report through RunAction
 * callbacks, and the dialog passes a region between picture and page, stores densities in the job,
 * or measures the window again. The pages share the one element in m_job, so their edits land in
 * the same record.
 */
#include "JobProperty_Control.h"

#include <climits>

#include "Belcaster.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorDensity.h"
#include "ColorDensity_Control.h"
#include "CommonDlgTitle_Control.h"
#include "CopyConfig_Control.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "InkQuantity_Main_Control.h"
#include "JobBasicConfig_Control.h"
#include "JobInformation.h"
#include "MessageBoxUI.h"
#include "PrintElement_Job.h"
#include "PrintWayConfig_Control.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"

JobProperty_Control::JobProperty_Control(const std::shared_ptr<PrintElement_Base>& job)
    : WindowImplBase_Custom(true), m_job(job)
{
}

JobProperty_Control::~JobProperty_Control()
{
    m_job.reset();
}

// Initialize's result is just logged here; whether there is something to show is judged by
// m_mainGrid, the last grid to be built.
void JobProperty_Control::InitWindow()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!root)
        return;
    if (!Initialize())
        KLOG(Error) << "failure: the job property dialog";
    m_pm.SetRoundCorner(m_roundCorner.cx, m_roundCorner.cy);
    RECT noSizeBox{0, 0, 0, 0};
    m_pm.SetSizeBox(noSizeBox);
    // Still null when Initialize_Control failed, because the main grid is created at the end of
    // Initialize_Layout.
    if (!m_mainGrid)
    {
        // Nothing to edit: the operator is told over the owner and the empty window goes at once
        // (ShowModal then returns 0).
        ShowWindow(false, false);
        MessageBoxUI::MsgBox_Failure(GetOwnerHWND());
        Close(0);
        return;
    }
    MessageBoxUI::Window_FitToGrid(*this, m_pm, m_mainGrid);
}

// Clears the pointers before building, so that after a failure the null tests in the handlers tell
// what was really made.
bool JobProperty_Control::Initialize()
{
    KLOG_SCOPE();
    m_roundCorner = SIZE{10, 10};
    m_titleBar = nullptr;
    m_selectImageRegion = nullptr;
    m_jobBasicConfig = nullptr;
    m_copyConfig = nullptr;
    m_regionConfig = nullptr;
    m_printWayConfig = nullptr;
    m_pageColumn = m_contentGrid = m_colorDensityPanel = m_buttonRow = m_mainGrid = nullptr;
    m_colorDensity = nullptr;
    m_colorDensitySave = m_inkQuantity = m_panelButton = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the layout";
        return false;
    }
    return true;
}

// Collects the job's densities in the order of the carriage's colour codes. It is all or nothing
// for the caller: with three codes and the second missing in the job, the result is false and the
// list holds just the first, so do not use the list then.
bool JobProperty_Control::ColorDensity_Collect(std::vector<SColorDensity>& list) const
{
    KLOG_SCOPE();
    list.clear();
    auto* job = dynamic_cast<PrintElement_Job*>(m_job.get());
    if (!job || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: the element is no job";
        return false;
    }
    std::vector<EColorCode> codes;
    if (!GC_Helper::CartUnit().ColorCode_list(codes, false))
    {
        KLOG(Error) << "failure: the carriage colours";
        return false;
    }
    const ColorDensity_Array& densities = job->JobInformation_Get()->colorDensityParamArray();
    for (const EColorCode code : codes)
    {
        SColorDensity density;
        if (!densities.ColorDensity_get(code, density))
        {
            KLOG(Error) << "failure: the job has no colour density of the colour code " << static_cast<int32_t>(code);
            return false;
        }
        list.push_back(density);
    }
    return true;
}

// Creates the parts in a fixed order and stops at the first failure. The job and its record are
// tested up front, because the picture, the pages and the densities read from them.
bool JobProperty_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = &m_pm;
    // 1. The title.
    if (!Info_JobProperty::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the dialog's texts";
        return false;
    }
    auto* job = dynamic_cast<PrintElement_Job*>(m_job.get());
    if (!job || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: the element is no job";
        return false;
    }
    const JobInformation& info = *job->JobInformation_Get();
    // 2. The title bar.
    m_titleBar = new CommonDlgTitle_Control(pm, m_display.title);
    m_titleBar->connect_RunAction([this](int action, CommonDlgTitle_Control* sender, void* param) {
        return CommonDlgTitle_Control_RunAction(action, sender, param);
    });
    // 3. The picture of the region.
    m_selectImageRegion = new SelectImageRegion_Control(pm);
    DUI_Helper::set_fixed_size(m_selectImageRegion, SIZE{400, 300});
    // The preview lies beside the RIP file under the same name with .png added, the rule
    // PreviewPath_Of also follows.
    m_selectImageRegion->m_imageFilePath = info.JobFileFullPath() + L".png";
    m_selectImageRegion->m_region = info.RegionConfig();
    m_selectImageRegion->m_imageWidth_mm = info.Width_mm_Get();
    m_selectImageRegion->m_imageHeight_mm = info.Height_mm_Get();
    // Must follow the assignments above: path, region and size in millimetres are plain members,
    // and this call makes the control work with them.
    m_selectImageRegion->Update_All_Param();
    m_selectImageRegion->connect_RunAction(
        [this](EActionType_SelectImageRegion_Control action, SelectImageRegion_Control* sender, void*) {
            return SelectImageRegion_Control_RunAction(action, sender);
        });
    // 4.-7. The pages.
    m_jobBasicConfig = new JobBasicConfig_Control(pm);
    // A page that cannot be filled ends the build, so the dialog does not open with some of its
    // pages missing.
    if (!m_jobBasicConfig->Initialize(m_job))
    {
        KLOG(Error) << "failure: the basic settings page";
        return false;
    }
    m_copyConfig = new CopyConfig_Control(pm);
    if (!m_copyConfig->Initialize(m_job))
    {
        KLOG(Error) << "failure: the copy page";
        return false;
    }
    m_regionConfig = new RegionConfig_Control(pm);
    if (!m_regionConfig->Initialize(m_job))
    {
        KLOG(Error) << "failure: the region page";
        return false;
    }
    m_regionConfig->connect_RunAction([this](EActionType_RegionConfig_Control action, RegionConfig_Control* sender, void*) {
        return RegionConfig_Control_RunAction(action, sender);
    });
    m_printWayConfig = new PrintWayConfig_Control(pm);
    // Connected before Initialize, unlike the region page, so an action the page raises while it
    // fills itself already arrives here. No grid exists at that time, and the handler must cope
    // with that.
    m_printWayConfig->connect_RunAction([this](int action, PrintWayConfig_Control* sender, void*) {
        return PrintWayConfig_Control_RunAction(action, sender);
    });
    if (!m_printWayConfig->Initialize(m_job))
    {
        KLOG(Error) << "failure: the print-way page";
        return false;
    }
    // 8. The job's density of every carriage colour.
    ColorDensity_Control::SInParam param;
    // A carriage colour without a density in the job ends the build too, as the page is created
    // from this list.
    if (!ColorDensity_Collect(param.colorDensity_list))
    {
        KLOG(Error) << "failure: the job's colour densities";
        return false;
    }
    // 9. The colour-density page.
    param.densityExtra_Show = GC_Helper::ColorDensityParam().CommonData().densityExtra_Show;
    m_colorDensity = new ColorDensity_Control(pm, param);
    // The page's size must be settled before Initialize_Layout asks the panel's grid for its
    // preferred size.
    m_colorDensity->Update_FixedSize();
    // The panel shows the page without its settings background: its grid keeps no margin but the
    // left one, so a frame would sit under the last column and the last row.
    DUI_Helper::ClearBkImage_Common_Setting_Control(m_colorDensity);
    // An edit on this page changes the job's own densities; the global ones change through the
    // save button.
    m_colorDensity->connect_RunAction(
        [this](ISignal_RunAction::EActionType action) { return ColorDensity_Control_RunAction(action); });
    // 10. The buttons.
    const CSerialize_LocalString& texts = CC_LocalString();
    m_colorDensitySave = ButtonUI_Custom::create_instance(pm, texts.StringResource(397));
    m_inkQuantity = ButtonUI_Custom::create_instance(pm, texts.StringConnect({214, 423}));
    m_panelButton = ButtonUI_Custom::create_instance(pm, texts.StringConnect({210, 399}));
    // One test covers all three buttons, so the layout can add them unchecked.
    if (!m_colorDensitySave || !m_inkQuantity || !m_panelButton)
    {
        KLOG(Error) << "failure: the buttons";
        return false;
    }
    return true;
}

// Works from the inner grids outwards. Each grid gets its preferred size fixed before its parent
// is measured, since the parent's size is made up of its children's. Moving a parent ahead of its
// children would size it from unfinished parts.
bool JobProperty_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_pageColumn = new GridLayoutUI(1);
    m_pageColumn->SetChildPadding(8);
    m_pageColumn->SetInset(RECT{0, 0, 0, 0});
    // The order of this list is the order of the pages from top to bottom.
    for (DuiLib::CControlUI* page : std::initializer_list<DuiLib::CControlUI*>{m_jobBasicConfig, m_copyConfig, m_regionConfig, m_printWayConfig})
        m_pageColumn->AddData(page, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    DUI_Helper::set_fixed_size(m_pageColumn, m_pageColumn->PreferredContainerSize());

    m_buttonRow = new GridLayoutUI(2);
    m_buttonRow->Spacing(4, 4);
    m_buttonRow->Margins(0, 0, 0, 0);
    m_buttonRow->AddData(m_inkQuantity, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, true);
    m_buttonRow->AddData(m_panelButton, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, true);
    DUI_Helper::set_fixed_size(m_buttonRow, m_buttonRow->PreferredContainerSize());

    m_contentGrid = new GridLayoutUI(2);
    m_contentGrid->Spacing(4, 4);
    m_contentGrid->Margins(0, 0, 0, 0);
    m_contentGrid->AddData(m_selectImageRegion, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_contentGrid->AddData(m_pageColumn, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, false, false);
    // Spans both columns, so the buttons sit at the right edge below picture and pages together.
    m_contentGrid->AddData(m_buttonRow, GridLayoutHAlignment_Right, GridLayoutVAlignment_Center, true, true, 2, 1);
    DUI_Helper::set_fixed_size(m_contentGrid, m_contentGrid->PreferredContainerSize());

    m_colorDensityPanel = new GridLayoutUI(1);
    m_colorDensityPanel->Spacing(4, 4);
    m_colorDensityPanel->Margins(0, 0, 0, 0);
    m_colorDensityPanel->AddData(m_colorDensity, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_colorDensityPanel->AddData(m_colorDensitySave, GridLayoutHAlignment_Right, GridLayoutVAlignment_Top, true, true);
    DUI_Helper::set_fixed_size(m_colorDensityPanel, m_colorDensityPanel->PreferredContainerSize());
    // The panel starts hidden; Panel_Toggle shows it and then fits the window to the new content.
    m_colorDensityPanel->SetVisible(false);

    m_mainGrid = new GridLayoutUI(2);
    m_mainGrid->Spacing(4, 4);
    m_mainGrid->SetInset(RECT{10, 10, 10, 10});
    m_mainGrid->SetBorderSize(2);
    // The same radius as the window's own corners, which InitWindow sets from this member; the
    // frame and the window edge have to match.
    m_mainGrid->SetBorderRound(m_roundCorner);
    m_mainGrid->SetBorderColor(Fendrake::UIConfig().SUIData_get().common_Dlg.color_border);
    DUI_Helper::SetBkImage(m_mainGrid, L"Common/PopDlg/bk.png", false, false);
    // The title spans both columns; below it the content takes the left one and the density panel
    // the right one.
    m_mainGrid->AddData(m_titleBar, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    m_mainGrid->AddData(m_contentGrid, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_mainGrid->AddData(m_colorDensityPanel, GridLayoutHAlignment_Left, GridLayoutVAlignment_Top, true, true);
    // The size InitWindow starts from when it fits the window to this grid.
    DUI_Helper::set_fixed_size(m_mainGrid, m_mainGrid->PreferredContainerSize());
    return true;
}

void JobProperty_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_CLICK)
        Notify_Click(msg.pSender);
}

// Tells the dialog's own three buttons apart by pointer. Clicks on anything else, such as controls
// inside the pages, return true and change nothing.
bool JobProperty_Control::Notify_Click(DuiLib::CControlUI* sender)
{
    if (!sender)
        return true;
    if (sender == m_panelButton)
        return Panel_Toggle();
    if (sender == m_inkQuantity)
        return InkQuantity_Open();
    if (sender == m_colorDensitySave)
        return ColorDensity_SaveGlobal();
    return true;
}

// Brings grid, root and window to one size, in that order. The grid is laid out first so that its
// preferred size reflects what is visible now; the root and the window then take over that same
// size. Call it after anything that shows, hides or resizes a part.
bool JobProperty_Control::Window_Fit()
{
    KLOG_SCOPE();
    DuiLib::CControlUI* root = m_pm.GetRoot();
    if (!m_mainGrid || !root)
    {
        KLOG(Error) << "failure: no main grid";
        return false;
    }
    m_mainGrid->Layout();
    const SIZE size = m_mainGrid->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_mainGrid, size);
    DUI_Helper::set_fixed_size(root, size);
    return ChangeWindowSize(size.cx, size.cy);
}

bool JobProperty_Control::Panel_Toggle()
{
    KLOG_SCOPE();
    if (!m_colorDensityPanel)
    {
        KLOG(Error) << "failure: no colour-density panel";
        return false;
    }
    // Flipped before the fit, because Window_Fit measures the state it finds.
    m_colorDensityPanel->SetVisible(!m_colorDensityPanel->IsVisible());
    return Window_Fit();
}

// Multiplies the three counts and caps the result at INT_MAX. 3 by 4 copies printed 5 times give
// 60, and 100000 by 100000 copies printed twice give 20000000000, which becomes 2147483647. A zero
// in any factor gives 0.
int JobProperty_Control::PrintCount_Get(int64_t xCopyCount, int64_t yCopyCount, int64_t printTimes)
{
    // Each factor fits 32 bits, so two of them fit 64; the third is applied only while it cannot
    // overflow.
    const int64_t copies = xCopyCount * yCopyCount;
    // Dividing the limit avoids the multiplication that could overflow. The tests for zero come
    // first to keep printTimes from being a zero divisor. For 10000000000 copies and 1000000000
    // times the quotient is 9223372036, less than the copies, so the cap applies.
    if (copies != 0 && printTimes != 0 && std::abs(copies) > INT64_MAX / std::abs(printTimes))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << copies << " copies printed " << printTimes << " times, capped";
        return INT_MAX;
    }
    const int64_t prints = copies * printTimes;
    if (prints > INT_MAX)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << prints << " prints, capped at " << INT_MAX;
        return INT_MAX;
    }
    return static_cast<int>(prints);
}

// Reads the record at the click, not at opening, so the copy counts and print times already stored
// by the pages are the ones used.
bool JobProperty_Control::InkQuantity_Open()
{
    KLOG_SCOPE();
    auto* job = dynamic_cast<PrintElement_Job*>(m_job.get());
    if (!job || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: the element is no job";
        return false;
    }
    const JobInformation& info = *job->JobInformation_Get();
    InkQuantity_Main_Control::SInParam param;
    param.ripFilePath = info.JobFileFullPath();
    param.copies = PrintCount_Get(info.CopyConfig().xCopyCount, info.CopyConfig().yCopyCount, info.PrintTimes());
    InkQuantity_Main_Control::Show(GetHWND(), param);
    return true;
}

// Copies the densities shown on the page into the global settings. The job is not touched here;
// its own values were stored as they were edited.
bool JobProperty_Control::ColorDensity_SaveGlobal()
{
    KLOG_SCOPE();
    std::vector<SColorDensity> list;
    if (!m_colorDensity || !m_colorDensity->colorDensity_list_get(list))
    {
        KLOG(Error) << "failure: the page's densities";
        return false;
    }
    CSerialize_ColorDensity& settings = GC_Helper::ColorDensityParam();
    for (const SColorDensity& row : list)
    {
        // Rows are set one by one and the file is written once after the loop. If a row is
        // refused, the function stops without writing, though the rows before it are already set
        // in memory.
        if (!settings.ColorDensity_set(row, false))
        {
            KLOG(Error) << "failure: the global density of the colour code " << static_cast<int32_t>(row.ColorCode);
            return false;
        }
    }
    if (!settings.Serialize())
    {
        KLOG(Error) << "failure: the global colour densities not written";
        return false;
    }
    // Confirmed with a box because nothing else in the dialog shows that a global save took place.
    MessageBoxUI::MsgBox_Success(GetHWND());
    return true;
}

bool JobProperty_Control::CommonDlgTitle_Control_RunAction(int action, CommonDlgTitle_Control*, void*)
{
    if (action != CommonDlgTitle_Control::Action_Close)
        return true;
    // Closes with 1, whereas a dialog that could not be built closes with 0, so the two results
    // can be told apart.
    Close(1);
    return true;
}

bool JobProperty_Control::SelectImageRegion_Control_RunAction(EActionType_SelectImageRegion_Control action,
                                                              SelectImageRegion_Control*)
{
    if (action != EActionType_SelectImageRegion_Control_Dragged || !m_selectImageRegion || !m_regionConfig)
        return true;
    // From picture to page: a region dragged with the mouse appears in the page's fields.
    // RegionConfig_Control_RunAction carries it the other way.
    m_regionConfig->regionParam(m_selectImageRegion->m_region);
    return true;
}

bool JobProperty_Control::RegionConfig_Control_RunAction(EActionType_RegionConfig_Control action, RegionConfig_Control*)
{
    if (action != EActionType_RegionConfig_Control_Changed)
        return true;
    KLOG_SCOPE();
    SRegionConfig region;
    if (!m_regionConfig || !m_selectImageRegion || !m_regionConfig->regionParam_get(region))
    {
        KLOG(Error) << "failure: the page's region";
        return false;
    }
    // The region is assigned first and then applied, as in Initialize_Control; without the second
    // call the picture would not take up the new region.
    m_selectImageRegion->m_region = region;
    m_selectImageRegion->Update_All_Param();
    return true;
}

// The print-way page asks for this when its content needs another size. The new size has to travel
// outwards through each grid around it up to the window.
bool JobProperty_Control::PrintWayConfig_Control_RunAction(int action, PrintWayConfig_Control*)
{
    if (action != PrintWayConfig_Control::Action_Relayout)
        return true;
    KLOG_SCOPE();
    // The order matters: the page column sits inside the content grid, so it must have its new
    // size before the content grid is measured. Window_Fit then handles the main grid.
    for (GridLayoutUI* grid : {m_pageColumn, m_contentGrid})
    {
        // The grids are null while the dialog is being built, when the print-way page is already
        // connected.
        if (!grid)
            continue;
        grid->Layout();
        DUI_Helper::set_fixed_size(grid, grid->PreferredContainerSize());
    }
    return Window_Fit();
}

// Stores an edit of the density page in the job at once. The page's whole list is collected again
// and replaces the job's array, so it does not matter which colour was edited.
bool JobProperty_Control::ColorDensity_Control_RunAction(ISignal_RunAction::EActionType action)
{
    if (action != ISignal_RunAction::EActionType_DataChanged)
        return true;
    KLOG_SCOPE();
    std::vector<SColorDensity> list;
    if (!m_colorDensity || !m_colorDensity->colorDensity_list_get(list))
    {
        KLOG(Error) << "failure: the page's densities";
        return false;
    }
    ColorDensity_Array array;
    if (!array.ColorDensity_list(list))
    {
        KLOG(Error) << "failure: the densities";
        return false;
    }
    auto* job = dynamic_cast<PrintElement_Job*>(m_job.get());
    // The tests run from left to right, and the last one is the store itself: the setter is
    // reached only with a job and a record, and its false means the densities were not taken.
    if (!job || !job->JobInformation_Get() || !job->JobInformation_Get()->colorDensityParamArray(array))
    {
        KLOG(Error) << "failure: the job took no densities";
        return false;
    }
    // A successful write stays silent, since this runs on each edit and a box every time would
    // interrupt the operator. When the write fails, the job in memory already has the new
    // densities.
    if (Belcaster::Serialize_JobInformation().Serialize())
        return true;
    KLOG(Error) << "failure: the job list not written";
    MessageBoxUI::MsgBox_Failure(GetHWND());
    return false;
}
