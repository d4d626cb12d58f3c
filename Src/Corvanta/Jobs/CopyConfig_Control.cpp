#include "CopyConfig_Control.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PreviewFilePath.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"
#include "JobPages_Kit.h"

namespace
{
enum ECopyEdit : int
{
    CopyEdit_A = 0, // across
    CopyEdit_B = 1, // along
    CopyEdit_C = 2, // gap across
    CopyEdit_D = 3, // gap along
};
} // namespace

CopyConfig_Control::CopyConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

CopyConfig_Control::~CopyConfig_Control()
{
    m_job.reset();
    Notifier_Remove();
}

EditUI_Custom* CopyConfig_Control::Edit_Get(int index) const
{
    return index >= 0 && index < 4 ? m_edits[index] : nullptr;
}

bool CopyConfig_Control::Initialize(const std::shared_ptr<PrintElement_Base>& job)
{
    KLOG_SCOPE();
    std::fill(std::begin(m_labels), std::end(m_labels), nullptr);
    std::fill(std::begin(m_edits), std::end(m_edits), nullptr);
    m_pageControls.clear();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    m_job = job;
    JobElement_2_UI();
    Notifier_Add();
    return true;
}

DuiLib::CLabelUI* CopyConfig_Control::label_make(const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(m_pm, text, true);
    if (!label)
        return nullptr;
    label->SetTextColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    m_pageControls.push_back(label);
    return label;
}

EditUI_Custom* CopyConfig_Control::edit_make()
{
    EditUI_Custom* edit = EditUI_Custom::create_instance(m_pm);
    if (edit)
        m_pageControls.push_back(edit);
    return edit;
}

bool CopyConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_CopyConfig::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the page texts";
        return false;
    }
    const std::wstring* texts[4] = {&m_display.xCopyCountLabel, &m_display.yCopyCountLabel, &m_display.xCopySpaceLabel,
                                    &m_display.yCopySpaceLabel};
    for (int i = 0; i < 4; ++i)
    {
        m_labels[i] = label_make(*texts[i]);
        m_edits[i] = edit_make();
        if (!m_labels[i] || !m_edits[i])
        {
            KLOG(Error) << "failure: a control was not made";
            return false;
        }
    }
    m_values[CopyEdit_A] = EditShownValue(m_edits[CopyEdit_A], EditShownValue::Form_Plain(0));
    m_values[CopyEdit_B] = EditShownValue(m_edits[CopyEdit_B], EditShownValue::Form_Plain(0));
    m_values[CopyEdit_C] = EditShownValue(m_edits[CopyEdit_C], EditShownValue::Form_Length(2));
    m_values[CopyEdit_D] = EditShownValue(m_edits[CopyEdit_D], EditShownValue::Form_Length(2));
    return true;
}

bool CopyConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(4);
    m_grid->Spacing(4, 4);
    for (int i = 0; i < 4; ++i)
    {
        m_grid->AddData(m_labels[i], GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
        m_grid->AddData(m_edits[i], GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    if (!Add(m_grid))
    {
        KLOG(Error) << "failure: the grid";
        return false;
    }
    return true;
}

bool CopyConfig_Control::JobElement_get(PrintElement_Job*& job) const
{
    return JobPages_Kit::JobElement_get(m_job, true, job);
}

bool CopyConfig_Control::Turned()
{
    return GC_Helper::PreviewFilePath().commonData().previewRotation == 90;
}

bool CopyConfig_Control::JobElement_2_UI()
{
    KLOG_SCOPE();
    if (!m_job)
        return true;
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SCopyConfig& copy = job->JobInformation_Get()->CopyConfig();
    const bool turned = Turned();
    m_values[CopyEdit_A].show_int32(turned ? copy.yCopyCount : copy.xCopyCount);
    m_values[CopyEdit_B].show_int32(turned ? copy.xCopyCount : copy.yCopyCount);
    m_values[CopyEdit_C].show_float(turned ? copy.yCopySpace_mm : copy.xCopySpace_mm);
    m_values[CopyEdit_D].show_float(turned ? copy.xCopySpace_mm : copy.yCopySpace_mm);
    const bool idle = m_job->Status_Get() == EPrintElementStatus::Idle;
    for (DuiLib::CControlUI* control : m_pageControls)
        control->SetEnabled(idle);
    return true;
}

int CopyConfig_Control::CopyCount_Limit(double span_mm, float length_mm, int floor)
{
    const double quotient = span_mm / static_cast<double>(length_mm);
    if (!(length_mm > 0.0f) || !std::isfinite(quotient))
        return floor;
    const double rounded = std::round(quotient);
    const int limit = rounded >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(rounded);
    return std::max(std::max(limit, 1), floor);
}

bool CopyConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
    {
        KLOG(Error) << "failure";
        return false;
    }
    JobInformation& info = *job->JobInformation_Get();
    const bool turned = Turned();
    const EditShownValue& xCount = m_values[turned ? CopyEdit_B : CopyEdit_A];
    const EditShownValue& yCount = m_values[turned ? CopyEdit_A : CopyEdit_B];
    const EditShownValue& xSpace = m_values[turned ? CopyEdit_D : CopyEdit_C];
    const EditShownValue& ySpace = m_values[turned ? CopyEdit_C : CopyEdit_D];
    SCopyConfig copy;
    copy.xCopyCount = std::min(std::max(1, xCount.int32_get(0)), CopyCount_Limit(SpanX_mm, info.RegionWidth_mm(), FloorX));
    copy.yCopyCount = std::min(std::max(1, yCount.int32_get(0)), CopyCount_Limit(SpanY_mm, info.RegionHeight_mm(), FloorY));
    copy.xCopySpace_mm = std::max(0.0f, xSpace.float_get(0.0f));
    copy.yCopySpace_mm = std::max(0.0f, ySpace.float_get(0.0f));
    if (!info.CopyConfig(copy))
    {
        KLOG(Error) << "failure: the job took no copy settings";
        return false;
    }
    job->invoke_DataChanged();
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool CopyConfig_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const EditShownValue* left = nullptr;
    for (const EditShownValue& value : m_values)
    {
        if (value.edit() && sender == value.edit())
            left = &value;
    }
    // An edit left with the text the page showed stands for the stored value exactly.
    if (!left || !left->changed())
        return true;
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return true;
    }
    JobElement_2_UI();
    return true;
}

void CopyConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.pSender && msg.sType == DUI_MSGTYPE_KILLFOCUS)
        On_UIData_Changed(msg.pSender);
}
