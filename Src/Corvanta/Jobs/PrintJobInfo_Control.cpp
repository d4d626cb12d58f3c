#include "PrintJobInfo_Control.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "CC_LocalString.h"
#include "CConfigContentConvert.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPConfig.h"
#include "DUI_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "JDC_Helper.h"
#include "JobInformation.h"
#include "JobPages_Kit.h"
#include "PrintElement_Job.h"
#include "ProgressUI_Custom.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"

namespace
{
constexpr int PrinterStyle_Lo03 = 15;

// hours:minutes:seconds, each at least two digits.
std::wstring jobinfo_clock(int64_t hours, int64_t minutes, int64_t seconds)
{
    DuiLib::CDuiString text;
    text.Format(L"%02lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                static_cast<long long>(seconds));
    return text.str();
}

std::wstring jobinfo_decimal(double value, int decimals, int flag)
{
    return CConfigContentConvert::Double_2_WString(value, decimals, flag);
}

void jobinfo_value(DuiLib::CPaintManagerUI* pm, DuiLib::CLabelUI* label, const std::wstring& text, bool toolTip,
                   bool fitText)
{
    if (!label)
        return;
    label->SetText(text.c_str());
    if (toolTip)
        label->SetToolTip(text.c_str());
    if (fitText)
        DUI_Helper::Update_FixedSize_by_Text(pm, label);
}
} // namespace

PrintJobInfo_Control::PrintJobInfo_Control(DuiLib::CPaintManagerUI* pm)
    : ICustomNotifier(pm), m_pm(pm), m_captionColor(Fendrake::UIConfig().SUIData_get().printJobInfo.color_text),
      m_valueColor(Fendrake::UIConfig().SUIData_get().printJobInfo.color_text_title)
{
    Initialize_Control();
    Initialize_Layout();
    refresh_info();
    Notifier_Add();
}

PrintJobInfo_Control::~PrintJobInfo_Control()
{
    m_connection.disconnect();
    Notifier_Remove();
}

bool PrintJobInfo_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_showHide = new DuiLib::CButtonUI;
    m_showHide->SetBkImage(L"PrintJobInfo/ShowOrHide_Normal.png");
    const auto pair = [&](const std::wstring& caption, DuiLib::CLabelUI*& captionLabel, DuiLib::CLabelUI*& value) {
        captionLabel = DUI_Helper::label_create(m_pm, caption, true);
        if (captionLabel)
        {
            captionLabel->SetTextColor(m_captionColor);
            // A wrapping label has no width of its own in a grid column.
            DUI_Helper::Update_FixedSize_by_Text(m_pm, captionLabel);
        }
        value = DUI_Helper::label_create(m_pm, L"", false);
        if (value)
        {
            value->SetTextColor(m_valueColor);
            value->SetFont(2);
        }
    };
    pair(texts.StringResource(351), m_resolutionCaption, m_resolution);
    pair(texts.StringConnect({339, 274}), m_printModeCaption, m_printMode);
    pair(texts.StringConnect({339, 22}), m_areaCaption, m_area);
    m_progress = ProgressUI_Custom::create_instance(m_pm, ProgressUI_Custom::inParam_create());
    pair(texts.StringConnect({339, 444}), m_timeCaption, m_time);
    pair(texts.StringConnect({339, 411}), m_speedCaption, m_speed);
    pair(texts.StringConnect({339, 403}), m_sizeCaption, m_size);
    pair(texts.StringConnect({339, 237}), m_lengthCaption, m_length);
    pair(texts.StringConnect({343}), m_copiesCaption, m_copies);
    pair(texts.StringConnect({339, 160}), m_fileCaption, m_file);
    return true;
}

bool PrintJobInfo_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    const RECT corner{10, 10, 10, 10};
    SetBkImage(DUI_Helper::image_path_combine_str(L"PrintJobInfo/bk.png", false, false, nullptr, &corner).c_str());

    m_figures = new GridLayoutUI(6);
    m_figures->Spacing(30, 20);
    m_figures->SetInset(RECT{50, 0, 0, 0});
    const auto caption = [&](DuiLib::CLabelUI* label) {
        m_figures->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
    };
    const auto value = [&](DuiLib::CLabelUI* label, int span) {
        m_figures->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true, span, 1);
    };
    caption(m_resolutionCaption);
    value(m_resolution, 1);
    caption(m_lengthCaption);
    value(m_length, 1);
    caption(m_copiesCaption);
    value(m_copies, 1);
    caption(m_printModeCaption);
    value(m_printMode, 1);
    caption(m_timeCaption);
    value(m_time, 1);
    caption(m_areaCaption);
    value(m_area, 1);
    caption(m_sizeCaption);
    value(m_size, 1);
    caption(m_speedCaption);
    value(m_speed, 3);
    caption(m_fileCaption);
    value(m_file, 5);
    m_figures->SetFixedHeight(m_figures->PreferredContainerHeight());

    m_outer = new GridLayoutUI(1);
    m_outer->Spacing(0, 10);
    m_outer->SetInset(RECT{0, 10, 0, 0});
    DUI_Helper::set_fixed_size(m_showHide, SIZE{40, 9});
    m_outer->AddData(m_showHide, GridLayoutHAlignment_Center, GridLayoutVAlignment_Fill, true, false);
    m_outer->AddData(m_figures, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    if (m_progress)
        m_progress->SetFixedHeight(4);
    m_outer->AddData(m_progress, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    // Heights only: the values are filled in later, so the width follows the print panel.
    m_outer->SetFixedHeight(m_outer->PreferredContainerHeight());
    SetFixedHeight(m_outer->PreferredContainerHeight());
    Add(m_outer);
    return true;
}

void PrintJobInfo_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_CLICK || msg.pSender != m_showHide || !m_figures || !m_outer)
        return;
    m_figures->SetVisible(!m_figures->IsVisible());
    m_outer->Layout();
    const int height = m_outer->PreferredContainerHeight();
    m_outer->SetFixedHeight(height);
    SetFixedHeight(height);
}

bool PrintJobInfo_Control::JobElement(const std::shared_ptr<PrintElement_Base>& job)
{
    KLOG_SCOPE();
    m_job = job;
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    std::wstring resolution;
    if (info)
    {
        DuiLib::CDuiString text;
        text.Format(L"%d x %d", info->RipJobInfo_Get().XResolution, info->RipJobInfo_Get().YResolution);
        resolution = text.str();
    }
    jobinfo_value(m_pm, m_resolution, resolution, false, false);
    if (!Update_PrintMode() || !Update_PrintArea() || !Update_PrintSize() || !Update_PrintTime() ||
        !Update_PrintSpeed() || !Update_CopyCount() || !Update_PrintLength())
    {
        KLOG(Error) << "failure: the job's figures";
        return false;
    }
    if (!m_file)
    {
        KLOG(Error) << "failure: no file label";
        return false;
    }
    jobinfo_value(m_pm, m_file, info ? info->JobFileFullPath() : std::wstring(), false, true);
    if (m_progress)
        m_progress->SetValue(progress(), 2);
    m_connection.disconnect();
    if (m_job)
        m_connection = JobPages_Kit::DataChanged_Connect(m_job, lifetime_get(), [this] { refresh_info(); });
    return true;
}

bool PrintJobInfo_Control::refresh_info()
{
    KLOG_SCOPE();
    if (!Update_PrintMode())
    {
        KLOG(Error) << "failure: the print mode";
        return false;
    }
    Update_PrintArea();
    Update_PrintSize();
    Update_PrintTime();
    if (m_progress)
        m_progress->SetValue(progress(), 2);
    Update_PrintSpeed();
    Update_CopyCount();
    Update_PrintLength();
    return true;
}

float PrintJobInfo_Control::progress() const
{
    return m_job ? m_job->print_progress() : 0.0f;
}

bool PrintJobInfo_Control::printing() const
{
    return m_job && m_job->Status_Get() == EPrintElementStatus::Printing;
}

bool PrintJobInfo_Control::Update_PrintMode()
{
    KLOG_SCOPE();
    std::wstring name;
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (info && !info->PrintWayName_Get(name))
    {
        KLOG(Error) << "failure: the job's print way has no name";
        return false;
    }
    jobinfo_value(m_pm, m_printMode, name, false, false);
    return true;
}

double PrintJobInfo_Control::Area_m2()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
        return 0.0;
    const SRegionConfig& region = info->RegionConfig();
    if (region.Enable)
        return (region.Height_mm / 1000.0) * (region.Width_mm / 1000.0);
    return (info->Height_mm_Get() / 1000.0) * (info->Width_mm_Get() / 1000.0);
}

bool PrintJobInfo_Control::Update_PrintArea()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    std::wstring text;
    if (info)
    {
        const SCopyConfig& copy = info->CopyConfig();
        text = jobinfo_decimal(copy.xCopyCount * Area_m2() * copy.yCopyCount, 2, 0) + L" " +
               CC_LocalString().StringResource(419);
    }
    jobinfo_value(m_pm, m_area, text, true, true);
    return true;
}

bool PrintJobInfo_Control::Update_PrintSize()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    std::wstring text;
    if (info)
        text = jobinfo_decimal(info->PrintWidth_mm(), 1, 1) + L"x" + jobinfo_decimal(info->PrintHeight_mm(), 1, 1) +
               L" mm";
    jobinfo_value(m_pm, m_size, text, true, true);
    return true;
}

bool PrintJobInfo_Control::Update_PrintTime()
{
    std::wstring text = L"/";
    if (JobPages_Kit::JobInformation_Of(m_job))
    {
        const std::wstring used = UsedTime_String();
        text = used + L"/" + RemainTime_String();
    }
    jobinfo_value(m_pm, m_time, text, true, true);
    return true;
}

std::wstring PrintJobInfo_Control::UsedTime_String()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
        return {};
    if (printing())
        info->PrintUsedTime_ms(JDC_Helper::PrintUsedTime_ms());
    const int64_t us = static_cast<int64_t>(info->PrintUsedTime_ms()) * 1000;
    return jobinfo_clock(us / 3600000000LL, (us / 60000000LL) % 60, (us / 1000000LL) % 60);
}

std::wstring PrintJobInfo_Control::RemainTime_String()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info || !printing())
        return {};
    const double p = progress();
    if (p / 100 < 0.0001)
        return {};
    const double t = info->PrintUsedTime_ms();
    const double r = t / 1000 / (p / 100) * (1 - p / 100);
    // Half days, as the remaining-time limit has always been counted.
    if (JobPages_Kit::to_int(r / 60 / 60 / 12) > 365)
        return L">365 " + CC_LocalString().StringResource(97);
    const int s = JobPages_Kit::to_int(r);
    const int hours = s / 3600;
    return jobinfo_clock(hours, s / 60 - hours * 60, s % 60);
}

bool PrintJobInfo_Control::Update_PrintSpeed()
{
    const std::wstring efficiency = Efficiency_String();
    jobinfo_value(m_pm, m_speed, efficiency + L"," + PrintSpeed_String(), true, false);
    return true;
}

std::wstring PrintJobInfo_Control::Efficiency_String()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
        return {};
    if (printing())
    {
        const double p = progress();
        const SCopyConfig& copy = info->CopyConfig();
        const double minutes = info->PrintUsedTime_ms() / 1000.0 / 60.0;
        info->Efficiency_M2_Per_Minute(Area_m2() * (copy.xCopyCount * (p / 100) * copy.yCopyCount) /
                                       std::max(minutes, 0.01));
    }
    const CSerialize_LocalString& texts = CC_LocalString();
    return texts.StringConnect({jobinfo_decimal(info->Efficiency_M2_Per_Minute() * 60, 2, 1), texts.StringResource(419),
                                L"/", texts.StringResource(198)});
}

std::wstring PrintJobInfo_Control::PrintSpeed_String()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    double v = 0.0;
    if (info && printing())
    {
        const double hours = info->PrintUsedTime_ms() / 1000.0 / 3600.0;
        v = (info->PrintHeight_mm() / 1000.0) * (progress() / 100.0) / std::max(hours, 0.00001);
    }
    const CSerialize_LocalString& texts = CC_LocalString();
    return texts.StringConnect({jobinfo_decimal(v, 2, 1), texts.StringResource(265), L"/", texts.StringResource(198)});
}

bool PrintJobInfo_Control::Update_CopyCount()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    std::wstring text;
    if (info)
    {
        const SCopyConfig& copy = info->CopyConfig();
        // 64 bits: the copy page lets a tiny region reach counts whose product overflows int.
        const int64_t total = static_cast<int64_t>(copy.xCopyCount) * copy.yCopyCount;
        const double p = progress();
        double rows = 0.0;
        if (copy.yCopyCount > 1)
        {
            const auto job = std::dynamic_pointer_cast<PrintElement_Job>(m_job);
            const double c = job ? job->print_progress_of_cart_height() : 0.0;
            rows = copy.yCopyCount * (std::max(p - c, 0.0) * 100 / (100 - c)) / 100;
        }
        else
            rows = p * copy.yCopyCount / 100;
        // A job one carriage height tall divides by zero: no rows counted.
        int64_t rowsDone = 0;
        if (std::isfinite(rows) && rows >= 0 && rows < static_cast<double>(std::numeric_limits<int32_t>::max()))
            rowsDone = static_cast<int64_t>(rows);
        const int64_t done = rowsDone * copy.xCopyCount;
        text = std::to_wstring(done) + L"/" + std::to_wstring(total);
        if (GC_Helper::DPConfig().CommonData().PrinterStyle == PrinterStyle_Lo03)
            text += L" (" + std::to_wstring(m_job->PrintTimes_Completed_Get() + 1) + L" / " +
                    std::to_wstring(info->PrintTimes()) + L")";
    }
    jobinfo_value(m_pm, m_copies, text, true, false);
    return true;
}

double PrintJobInfo_Control::PrintLength_m()
{
    const auto info = JobPages_Kit::JobInformation_Of(m_job);
    if (!info)
        return 0.0;
    const SRegionConfig& region = info->RegionConfig();
    const double h = region.Enable ? region.Height_mm : info->Height_mm_Get();
    const SCopyConfig& copy = info->CopyConfig();
    // One copy gap per row, the last row included.
    return copy.yCopyCount * (copy.yCopySpace_mm / 1000.0 + h / 1000.0);
}

std::wstring PrintJobInfo_Control::PrintLength_String()
{
    if (!JobPages_Kit::JobInformation_Of(m_job))
        return {};
    const double length = PrintLength_m();
    return jobinfo_decimal(progress() * length / 100, 2, 1) + L"/" + jobinfo_decimal(length, 2, 1) +
           CC_LocalString().StringResource(265);
}

bool PrintJobInfo_Control::Update_PrintLength()
{
    jobinfo_value(m_pm, m_length, PrintLength_String(), true, false);
    return true;
}
