#include "ReadyParamVerify_Control.h"

#include <functional>

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EFallowmere.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "TarnovelHelper.h"

namespace
{
// Each row's condition, asked once a tick: true when it holds.
const std::array<std::function<bool()>, ReadyParamVerify_Control::RowCount> readyVerify_conditions = {
    [] { return PWC_Helper::HeadProtect_IsRunning(); },
    [] { return PWC_Helper::HeadProtect_Enable_Get(); },
    [] {
        const EFallowmere status = PS_Helper::Fallowmere_Get();
        return status == EFallowmere::Ready || status == EFallowmere::Printing_Pause;
    },
    // Waits up to 100 ms for a board packet.
    [] { return DCC_Helper::ExistBoardPacket(100); },
    [] { return AutoReportValue_Help::IsInitCompleted(); },
    // The motors: green while idle.
    [] { return !AutoReportValue_Help::IsMotorBusy_X(); },
    [] { return !AutoReportValue_Help::IsMotorBusy_Y(); },
    [] { return !AutoReportValue_Help::IsMotorBusy_Z(); },
    [] { return TarnovelHelper::IsMotorAtOrigin_X(); },
    [] { return TarnovelHelper::IsMotorAtSpitPosition_X(); },
};
} // namespace

ReadyParamVerify_Control::ReadyParamVerify_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm)
{
    Initialize();
}

ReadyParamVerify_Control::~ReadyParamVerify_Control()
{
    Notifier_Remove();
}

bool ReadyParamVerify_Control::Initialize()
{
    KLOG_SCOPE();
    m_title = nullptr;
    m_rows = {};
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: the ready check page";
        return false;
    }
    if (!m_pm || !m_pm->SetTimer(this, TimerId, TimerPeriod_ms))
    {
        KLOG(Error) << "failure: the ready check timer";
        return false;
    }
    Notifier_Add();
    return true;
}

bool ReadyParamVerify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring motor = texts.StringConnect({24});
    const std::array<std::wstring, RowCount> names = {
        texts.StringResource(443),
        texts.StringResource(300),
        texts.StringResource(424),
        texts.StringConnect({71}),
        texts.StringConnect({207, 72}),
        motor + L"(X)",
        motor + L"(Y)",
        motor + L"(Z)",
        texts.StringConnect({302, 328}) + L"(X)",
        texts.StringConnect({413, 328}) + L"(X)",
    };
    m_title = DUI_Helper::configTitle_create(m_pm, texts.StringConnect({413, 73}));
    if (!m_title)
    {
        KLOG(Error) << "failure: the title";
        return false;
    }
    const bool zFitted = GC_Helper::AxisParam().AxisCommon_z().zEnable;
    for (int row = 0; row < RowCount; ++row)
    {
        if (row == Row_ZBusy && !zFitted)
            continue;
        m_rows[row].name = DUI_Helper::label_create(m_pm, names[row], true);
        m_rows[row].value = DUI_Helper::label_create(L"");
        if (!m_rows[row].name || !m_rows[row].value)
        {
            KLOG(Error) << "failure: row " << row + 1;
            return false;
        }
        DUI_Helper::Update_FixedSize_by_Text(m_pm, m_rows[row].name);
    }
    for (int row : {0, 1})
        m_rows[row].value->SetFixedWidth(100);
    return true;
}

bool ReadyParamVerify_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->SetChildPadding(8);
    grid->SetInset({8, 8, 8, 8});
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Center, true, false, 2, 1);
    // A row that was not made takes no cells.
    for (const SRow& row : m_rows)
    {
        grid->AddData(row.name, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        grid->AddData(row.value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    }
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    Add(grid);
    return true;
}

void ReadyParamVerify_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_TIMER)
        On_Timer(msg);
}

bool ReadyParamVerify_Control::On_Timer(const DuiLib::TNotifyUI& msg)
{
    if (msg.pSender != this || msg.wParam != TimerId)
        return false;
    KLOG_SCOPE();
    for (int row = 0; row < RowCount; ++row)
    {
        // A row not made is not asked either.
        if (!m_rows[row].value)
            continue;
        m_rows[row].value->SetBkColor(readyVerify_conditions[row]() ? Colour_Holds : Colour_Fails);
        if (row == 2)
            m_rows[row].value->SetText(Enum_2_String::from_EFallowmere(PS_Helper::Fallowmere_Get()).c_str());
    }
    return true;
}
