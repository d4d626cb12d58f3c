#include "PrintTaskItemUI.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "EPrintTaskAction.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "JobInformation.h"
#include "JobPages_Kit.h"
#include "JobSmallPreview_Control.h"
#include "PS_Helper.h"
#include "Pemberlin.h"
#include "PrintElement_Job.h"
#include "Serialize_JobInformation.h"
#include "UIControls.h"

namespace
{
constexpr int PrintTaskItem_Border = 3;
constexpr int PrintTaskItem_Round = 8;
constexpr int PrintTaskItem_Gap = 8;
constexpr int PrintTaskItem_Inset = 8;
constexpr int PrintTaskItem_PreviewSize = 120;
constexpr int PrintTaskItem_PreviewMin = 40;
constexpr int PrintTaskItem_CloseSize = 24;
constexpr int PrintTaskItem_DetailsGap = 4;
// What a line edit keeps free beside its text for the caret, on each side.
constexpr int PrintTaskItem_EditMargin = 2;
} // namespace

PrintTaskItemUI::PrintTaskItemUI(DuiLib::CPaintManagerUI* pm, const std::shared_ptr<PrintElement_Base>& job, int deferredHeight)
    : ICustomNotifier(pm), m_pm(pm)
{
    Initialize(job, deferredHeight);
}

PrintTaskItemUI::~PrintTaskItemUI()
{
    m_connection.disconnect();
    Notifier_Remove();
    m_pairs.clear();
    m_job.reset();
}

bool PrintTaskItemUI::Initialize(const std::shared_ptr<PrintElement_Base>& job, int deferredHeight)
{
    KLOG_SCOPE();
    JobElement_set(job);
    m_selected = false;
    SetBorderColor(0);
    DUI_Helper::SetBkImage(this, L"PrintTaskItem/bk.png", false, false);
    SetBorderSize(PrintTaskItem_Border);
    SetBorderRound(SIZE{PrintTaskItem_Round, PrintTaskItem_Round});
    Notifier_Add();
    if (deferredHeight > 0)
    {
        SetFixedHeight(deferredHeight);
        return true;
    }
    return Content_Build();
}

bool PrintTaskItemUI::Content_Ensure()
{
    if (m_built)
        return true;
    if (!Content_Build())
        return false;
    // The status may have changed while the row had no box for it.
    return Update_Status();
}

bool PrintTaskItemUI::InView(const RECT& rc) const
{
    const DuiLib::CControlUI* list = GetParent();
    if (!list)
        return true;
    const RECT view = list->GetPos();
    return rc.bottom > view.top && rc.top < view.bottom && rc.right > view.left && rc.left < view.right;
}

bool PrintTaskItemUI::Content_Build()
{
    KLOG_SCOPE();
    m_built = true;
    if (!Initialize_Control())
        KLOG(Error) << "failure: the row's controls";
    auto* outer = new GridLayoutUI(2);
    outer->SetChildPadding(PrintTaskItem_Gap);
    outer->SetInset(RECT{PrintTaskItem_Inset, PrintTaskItem_Inset, PrintTaskItem_Inset, PrintTaskItem_Inset});
    outer->AddData(m_preview, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    if (!Initialize_Layout())
        KLOG(Error) << "failure: the row's layout";
    outer->AddData(m_details, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    Add(outer);
    SetFixedHeight(outer->PreferredContainerHeight());
    return true;
}

bool PrintTaskItemUI::JobElement_set(const std::shared_ptr<PrintElement_Base>& job)
{
    m_job = job;
    m_connection.disconnect();
    if (m_job)
        m_connection = JobPages_Kit::DataChanged_Connect(m_job, lifetime_get(), [this] { jobElement_DataChanged(); });
    return true;
}

bool PrintTaskItemUI::Initialize_Control()
{
    KLOG_SCOPE();
    m_preview = new JobSmallPreview_Control(m_pm);
    m_preview->JobElement_set(m_job);
    DUI_Helper::set_fixed_size(m_preview, SIZE{PrintTaskItem_PreviewSize, PrintTaskItem_PreviewSize});

    const std::shared_ptr<JobInformation> info = JobPages_Kit::JobInformation_Of(m_job);
    const std::wstring name = info ? FileHelper::wide_path_get(FileHelper::fs_path(info->JobFileFullPath()).filename()) : std::wstring();
    m_fileName = DUI_Helper::label_create(m_pm, name, true);

    m_close = new DuiLib::CButtonUI();
    m_close->SetNormalImage(L"PrintTaskItem/Close_Normal.png");
    m_close->SetHotImage(L"PrintTaskItem/Close_Hot.png");
    m_close->SetPushedImage(L"PrintTaskItem/Close_Pushed.png");
    DUI_Helper::set_fixed_size(m_close, SIZE{PrintTaskItem_CloseSize, PrintTaskItem_CloseSize});
    m_close->SetVisible(false);

    bool result = Initialize_ColorCount();
    result = Initialize_BitsPerPixel() && result;
    result = Initialize_PassNum() && result;
    result = Initialize_Status() && result;
    if (!info)
    {
        KLOG(Error) << "failure: the row has no job record";
        return false;
    }
    return result;
}

EditUI_Custom* PrintTaskItemUI::valueEdit_create(const std::wstring& text)
{
    EditUI_Custom::SInParam param = EditUI_Custom::inParam_create();
    param.textPadding = m_textPadding;
    param.text = text;
    EditUI_Custom* edit = EditUI_Custom::create_instance(m_pm, param);
    edit->SetReadOnly(true);
    edit->SetAttribute(L"align", L"left");
    return edit;
}

bool PrintTaskItemUI::Initialize_ColorCount()
{
    const std::shared_ptr<JobInformation> info = JobPages_Kit::JobInformation_Of(m_job);
    m_colorCountLabel = DUI_Helper::label_create(m_pm, CC_LocalString().StringConnect({67, 86}), false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_colorCountLabel);
    m_colorCount = valueEdit_create(info ? std::to_wstring(info->RipJobInfo_Get().ColorCount) : std::wstring());
    m_pairs.emplace_back(m_colorCountLabel, m_colorCount);
    return true;
}

bool PrintTaskItemUI::Initialize_BitsPerPixel()
{
    const std::shared_ptr<JobInformation> info = JobPages_Kit::JobInformation_Of(m_job);
    m_bitsPerPixelLabel = DUI_Helper::label_create(m_pm, CC_LocalString().StringResource(39), true);
    // Centred on its row like the other labels, should it wrap or not.
    m_bitsPerPixelLabel->SetTextStyle(DT_LEFT | DT_VCENTER | DT_WORDBREAK);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_bitsPerPixelLabel);
    m_bitsPerPixel = valueEdit_create(info ? std::to_wstring(info->RipJobInfo_Get().BitsPerPixel) : std::wstring());
    m_pairs.emplace_back(m_bitsPerPixelLabel, m_bitsPerPixel);
    return true;
}

bool PrintTaskItemUI::Initialize_PassNum()
{
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation> info = JobPages_Kit::JobInformation_Of(m_job);
    m_passNumLabel = DUI_Helper::label_create(m_pm, L"Pass", false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_passNumLabel);
    std::vector<std::pair<int, std::wstring>> items;
    std::vector<int> passes;
    // No pass numbers for the resolution: an empty combo, nothing to choose.
    if (info && GC_Helper::SupportPassNum_Get(info->RipJobInfo_Get().XResolution, info->RipJobInfo_Get().YResolution, passes))
    {
        for (int pass : passes)
            items.emplace_back(pass, std::to_wstring(pass));
    }
    m_passNum = ComboUI_Custom::create_instance_int(m_pm, items);
    m_passNum->SetTextPadding(m_textPadding);
    if (info && !items.empty())
        DUI_Helper::int32_2_comboBox(info->PassNum(), m_passNum);
    m_pairs.emplace_back(m_passNumLabel, m_passNum);
    return true;
}

bool PrintTaskItemUI::Initialize_Status()
{
    m_statusLabel = DUI_Helper::label_create(m_pm, CC_LocalString().StringResource(424), false);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, m_statusLabel);
    // The idle text until the first refresh.
    m_status = valueEdit_create(Enum_2_String::from_EPrintElementStatus(EPrintElementStatus::Idle));
    m_pairs.emplace_back(m_statusLabel, m_status);
    return true;
}

bool PrintTaskItemUI::Initialize_Layout()
{
    m_nameRow = new GridLayoutUI(2);
    m_nameRow->SetChildPadding(0);
    m_nameRow->SetInset(RECT{0, 0, 0, 0});
    m_nameRow->AddData(m_fileName, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    m_nameRow->AddData(m_close, GridLayoutHAlignment_Right, GridLayoutVAlignment_Top, false, false, 1, 1);
    m_nameRow->SetFixedHeight(std::max(m_fileName->GetFixedHeight(), m_close->GetFixedHeight()));

    m_details = new GridLayoutUI(2);
    m_details->SetChildPadding(PrintTaskItem_DetailsGap);
    m_details->SetInset(RECT{0, 0, 0, 0});
    m_details->AddData(m_nameRow, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true, m_details->ColumnCount(), 1);

    int height = 0;
    for (const auto& [label, value] : m_pairs)
        height = std::max({height, label->GetFixedHeight(), value->GetFixedHeight()});
    for (const auto& [label, value] : m_pairs)
    {
        label->SetFixedHeight(height);
        value->SetFixedHeight(height);
    }
    for (const auto& [label, value] : m_pairs)
    {
        m_details->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        const bool spans = value == m_passNum || value == m_status;
        m_details->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true,
                           spans ? m_details->ColumnCount() - 1 : 1, 1);
    }
    DUI_Helper::set_fixed_size(m_details, m_details->PreferredContainerSize());
    m_statusWidth = StatusWidth_Measure();
    m_valueWidths.clear();
    for (const auto& pair : m_pairs)
        m_valueWidths.push_back(pair.second == m_status ? std::max(pair.second->GetFixedWidth(), m_statusWidth) : pair.second->GetFixedWidth());
    return true;
}

int PrintTaskItemUI::StatusWidth_Measure() const
{
    if (!m_status)
        return 0;
    // Every text the status box shows: the job's statuses and the printer's pause of a printing job.
    std::vector<std::wstring> texts;
    for (const EPrintElementStatus status : {EPrintElementStatus::Idle, EPrintElementStatus::Queued, EPrintElementStatus::Printing})
        texts.push_back(Enum_2_String::from_EPrintElementStatus(status));
    texts.push_back(Enum_2_String::from_EFallowmere(EFallowmere::Printing_Pause));
    DuiLib::CPaintManagerUI* manager = m_status->GetManager() ? m_status->GetManager() : m_pm;
    int text = 0;
    for (const std::wstring& status : texts)
        text = std::max(text, static_cast<int>(DUI_Helper::text_size(status, manager, m_status->GetFont(), DT_SINGLELINE).cx));
    const RECT padding = m_status->GetTextPadding();
    // The edit's border and its caret's margin on both sides.
    return text + padding.left + padding.right + 2 * (m_status->GetBorderSize() + PrintTaskItem_EditMargin);
}

void PrintTaskItemUI::SetPos(RECT rc, bool bNeedInvalidate)
{
    if (!m_built && InView(rc))
        Content_Ensure();
    if (m_details && !m_pairs.empty() && m_valueWidths.size() == m_pairs.size())
    {
        int labels = 0;
        for (const auto& pair : m_pairs)
            labels = std::max(labels, pair.first->GetFixedWidth());
        const int fixedParts = static_cast<int>(rc.right - rc.left) - 2 * PrintTaskItem_Inset - PrintTaskItem_Gap - labels - PrintTaskItem_DetailsGap;
        // A value box keeps room for a number and the pass box's arrow, and the status box for its
        // longest text (the row's status column is the same box); a row too narrow for that narrows
        // its preview first, down to a small thumbnail.
        const int valueMin = std::max(2 * m_pairs.front().second->GetFixedHeight(), m_statusWidth);
        const int preview = std::clamp(fixedParts - valueMin, PrintTaskItem_PreviewMin, PrintTaskItem_PreviewSize);
        const int room = fixedParts - preview;
        bool changed = m_preview && m_preview->GetFixedWidth() != preview;
        if (m_preview)
            m_preview->SetFixedWidth(preview);
        for (size_t i = 0; i < m_pairs.size(); ++i)
        {
            const int width = std::clamp(room, 1, std::max(1, m_valueWidths[i]));
            changed = changed || m_pairs[i].second->GetFixedWidth() != width;
            m_pairs[i].second->SetFixedWidth(width);
        }
        if (changed)
            DUI_Helper::set_fixed_size(m_details, m_details->PreferredContainerSize());
    }
    DuiLib::CVerticalLayoutUI::SetPos(rc, bNeedInvalidate);
}

bool PrintTaskItemUI::Update_Status()
{
    if (!m_status || !m_job)
        return true;
    const EPrintElementStatus status = m_job->Status_Get();
    const std::wstring text = status == EPrintElementStatus::Printing && PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause
                                  ? Enum_2_String::from_EFallowmere(EFallowmere::Printing_Pause)
                                  : Enum_2_String::from_EPrintElementStatus(status);
    EditUI_Custom::str_2_EditUI(text, m_status);
    return true;
}

bool PrintTaskItemUI::jobElement_DataChanged()
{
    return Update_Status();
}

void PrintTaskItemUI::CloseButton_Show(bool wanted)
{
    if (!m_job || !m_close)
        return;
    const bool visible = wanted && m_job->Status_Get() == EPrintElementStatus::Idle;
    if (m_close->IsVisible() != visible)
        m_close->SetVisible(visible);
}

void PrintTaskItemUI::DoEvent(DuiLib::TEventUI& event)
{
    switch (event.Type)
    {
    case DuiLib::UIEVENT_MOUSELEAVE:
        // A child's leave back onto the row is no leave of the row.
        if (event.pSender == this)
            CloseButton_Show(false);
        break;
    case DuiLib::UIEVENT_MOUSEENTER:
        CloseButton_Show(true);
        break;
    case DuiLib::UIEVENT_BUTTONDOWN:
        generate_preview();
        invoke_RunAction(EPrintTaskAction_Select, this, nullptr);
        break;
    case DuiLib::UIEVENT_RBUTTONDOWN:
        generate_preview();
        invoke_RunAction(EPrintTaskAction_Select, this, nullptr);
        invoke_RunAction(EPrintTaskAction_Menu, this, nullptr);
        break;
    case DuiLib::UIEVENT_DBLCLICK:
        invoke_RunAction(EPrintTaskAction_Property, this, nullptr);
        break;
    case DuiLib::UIEVENT_SCROLLWHEEL:
        invoke_RunAction(EPrintTaskAction_Wheel, this, reinterpret_cast<void*>(static_cast<intptr_t>(event.wParam)));
        break;
    default:
        // Nothing else reaches the base container.
        break;
    }
}

void PrintTaskItemUI::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender == m_close && msg.sType == DUI_MSGTYPE_CLICK)
        invoke_RunAction(EPrintTaskAction_Delete, this, nullptr);
    else if (msg.pSender == m_passNum && msg.sType == DUI_MSGTYPE_ITEMSELECT)
        Update_UI_2_Data_PassNum();
}

bool PrintTaskItemUI::Update_UI_2_Data_PassNum()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobPages_Kit::JobElement_get(m_job, true, job))
        return false;
    job->PassNum_Set(DUI_Helper::comboBox_2_int32(m_passNum, 0));
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        // The pass stays set in the job; the file keeps the one before.
        KLOG(Error) << "failure: the job list is not saved";
        return false;
    }
    return true;
}

bool PrintTaskItemUI::generate_preview()
{
    KLOG_SCOPE();
    const std::shared_ptr<JobInformation> info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
    {
        KLOG(Error) << "failure: the row has no job";
        return false;
    }
    Pemberlin::PreviewGenerate_Queue(info->JobFileFullPath());
    return true;
}
