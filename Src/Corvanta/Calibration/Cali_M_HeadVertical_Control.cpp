/*
 * Shows and stores the settings of the head verticality pattern and queues it for printing. Stored
 * values reach the edits through Update_ConfigFile_2_UI and go back through
 * Update_UI_2_ConfigFile. Between the two, an EditShownValue for each editable field remembers
 * what was shown, so an edit left untouched causes no store. The line width is stored in
 * millimetres but typed in the operator's unit, which is why it has its own read and its own
 * exact-value step. Notify leads a lost focus, a picked scan direction and the Print click into
 * these paths.
 */
#include "Cali_M_HeadVertical_Control.h"

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CaliHeadAlign_Common.h"
#include "CaliMechanical_Common.h"
#include "CaliPageFrame.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "NumberFit.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"

using CaliPageFrame::Failure;
namespace mech = CaliMechanical_Common;

Cali_M_HeadVertical_Control::Cali_M_HeadVertical_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm)
{
    KLOG_SCOPE();
    // A page whose build stopped is shown as far as it got.
    if (!Initialize_Control())
        Failure("controls");
    // Runs after a failed build too; controls not created by then are still null and are handed
    // over as null.
    Initialize_Layout();
    Notifier_Add();
}

Cali_M_HeadVertical_Control::~Cali_M_HeadVertical_Control()
{
    Notifier_Remove();
}

bool Cali_M_HeadVertical_Control::Initialize_Control()
{
    KLOG_SCOPE();
    DuiLib::CPaintManagerUI* pm = paintManager_get();
    // Nothing has been created yet at this point, so a failure leaves every control null; the null
    // checks in the methods below exist for that page.
    if (!Info_Cali_M_HeadVertical::DisplayData_get(m_displayData))
        return Failure("page texts");
    m_scanDir_Label = CaliHeadAlign_Common::Label_create(pm, m_displayData.scanDirLabel);
    m_scanDir_Control = ComboUI_Custom::create_instance_int(pm, m_displayData.scanDirList);
    mech::EditRow_create(pm, m_displayData.overlapPercentLabel, m_overlapPercent_Label, m_overlapPercent_Control);
    mech::EditRow_create(pm, m_displayData.lineWidthLabel, m_lineWidth_Label, m_lineWidth_Control);
    mech::EditRow_create(pm, m_displayData.loopCountLabel, m_loopCount_Label, m_loopCount_Control);
    mech::EditRow_create(pm, m_displayData.jobWidthLabel, m_jobWidth_Label, m_jobWidth_Control);
    // The trackers have to be tied to their edits before Update_ConfigFile_2_UI below, which shows
    // the stored values through them.
    m_shown_overlapPercent = EditShownValue(m_overlapPercent_Control, EditShownValue::Form_Plain());
    m_shown_lineWidth = EditShownValue(m_lineWidth_Control, EditShownValue::Form_Length(2));
    m_shown_loopCount = EditShownValue(m_loopCount_Control, EditShownValue::Form_Plain());
    m_button_Print = ButtonUI_Custom::create_instance(pm, m_displayData.buttonText);
    return Update_ConfigFile_2_UI();
}

bool Cali_M_HeadVertical_Control::Initialize_Layout()
{
    // The combo in a cell of the grid's defaults.
    m_grid = mech::Page_Layout(this, true,
                               {{m_scanDir_Label, GridData(m_scanDir_Control)},
                                {m_overlapPercent_Label, mech::Field_cell(m_overlapPercent_Control)},
                                {m_lineWidth_Label, mech::Field_cell(m_lineWidth_Control)},
                                {m_loopCount_Label, mech::Field_cell(m_loopCount_Control)},
                                {m_jobWidth_Label, mech::Field_cell(m_jobWidth_Control)}},
                               m_button_Print, true);
    return true;
}

bool Cali_M_HeadVertical_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_M_HeadVertical::SCommonData data;
    // Read before any control is touched, so a failure leaves the page as it was.
    if (!Info_Cali_M_HeadVertical::CommonData_get(data))
        return Failure("stored values");
    // A direction without an entry leaves the selection as it is.
    if (m_scanDir_Control && m_scanDir_Control->GetCount() > 0)
        ComboUI_Custom::select_int(data.scanDir_x, m_scanDir_Control);
    // Shown from the stored millimetres, which the edit then stands for.
    if (m_lineWidth_Control)
        m_shown_lineWidth.show_float(GC_Helper::CaliConfig_Mechanical().HeadVertical_Image().lineWidth);
    if (m_overlapPercent_Control)
        m_shown_overlapPercent.show_int32(data.overlapPercent);
    if (m_loopCount_Control)
        m_shown_loopCount.show_int32(data.loopCount);
    // Shown without a tracker, because this edit is never read back.
    if (m_jobWidth_Control)
        EditUI_Custom::float_2_EditUI(data.jobWidth, m_jobWidth_Control, 2);
    return true;
}

// Gives the width in the operator's unit. A missing edit or a text without a number counts as 0;
// an empty optional means the typed value was refused and the caller must store nothing.
std::optional<float> Cali_M_HeadVertical_Control::LineWidth_get() const
{
    if (!m_lineWidth_Control)
        return 0.0f;
    // An unchanged edit is not parsed: the millimetres it was shown from are converted instead, so
    // rounding in the displayed text cannot reach the store.
    if (!m_shown_lineWidth.changed())
        return GeneralUnitHelper::Millimeter_2_CurrentUnitValue(m_shown_lineWidth.float_get(0.0f));
    // Read as _wtof reads (no number is 0), then narrowed to the stored float only when it fits, in
    // the shown unit and in millimetres.
    double typed = 0.0;
    const NumberFit::ERead read = NumberFit::prefix_2_double(EditUI_Custom::EditUI_2_str(m_lineWidth_Control), typed);
    if (read == NumberFit::ERead::NoNumber)
        return 0.0f;
    float width = 0.0f;
    float mm = 0.0f;
    // Both forms must fit, since the store keeps millimetres. With 25.4 mm per unit, a typed 1e38
    // fits a float (limit about 3.4e38) but gives 2.54e39 mm and is refused; a typed 2 gives 50.8
    // mm and passes. The millimetres serve only for this check; the typed width is what is
    // returned.
    if (read == NumberFit::ERead::OutOfRange || !NumberFit::double_2_float(typed, width) ||
        !NumberFit::double_2_float(static_cast<double>(width) * GeneralUnitHelper::Millimeter_Per_Current(), mm))
    {
        m_shown_lineWidth.refuse("beyond a float");
        return std::nullopt;
    }
    return width;
}

bool Cali_M_HeadVertical_Control::LineWidth_KeepExact()
{
    KLOG_SCOPE();
    // Through the operator's unit and back a width may move by its last bit; an edit left as shown
    // keeps the very value it was shown from.
    CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
    const float exact = m_shown_lineWidth.float_get(0.0f);
    // Nothing to restore when there is no edit, when the operator typed a new width, or when the
    // stored float already equals the exact one. The comparison is deliberately without tolerance,
    // as a difference in the last bit is what this method removes.
    if (!m_lineWidth_Control || m_shown_lineWidth.changed() || config.HeadVertical_Image().lineWidth == exact)
        return true;
    // Only the width is replaced in a copy of the current image, so the settings CommonData_set
    // has just stored are kept.
    SHeadVertical_Image image = config.HeadVertical_Image();
    image.lineWidth = exact;
    if (!config.HeadVertical_Image_Set(image))
        return Failure("store the line width");
    return true;
}

bool Cali_M_HeadVertical_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_M_HeadVertical::SCommonData data;
    data.scanDir_x = DUI_Helper::comboBox_2_int32(m_scanDir_Control, 0);
    // A value its field cannot hold stores nothing.
    const std::optional<int32_t> overlapPercent = mech::Int_read(m_shown_overlapPercent);
    const std::optional<float> lineWidth = LineWidth_get();
    const std::optional<int32_t> loopCount = mech::Int_read(m_shown_loopCount);
    // Tested once all three edits have been read, and before data goes to the store: one refused
    // value holds back the whole set, the scan direction included.
    if (!overlapPercent || !lineWidth || !loopCount)
        return Failure("a value beyond its field");
    data.overlapPercent = *overlapPercent;
    data.lineWidth = *lineWidth;
    data.loopCount = *loopCount;
    // The job width edit is not read.
    if (!Info_Cali_M_HeadVertical::CommonData_set(data))
        return Failure("store the pattern settings");
    // Has to follow CommonData_set, which has just stored the width that went through the
    // operator's unit.
    if (!LineWidth_KeepExact())
        return Failure("exact line width");
    // Accepted only after the store succeeded, so that after a failure the edits still count as
    // changed and the next focus loss tries again. The width is taken from the store because the
    // tracker works in millimetres, while data.lineWidth is in the operator's unit.
    m_shown_overlapPercent.accept_int32(data.overlapPercent);
    m_shown_lineWidth.accept_float(GC_Helper::CaliConfig_Mechanical().HeadVertical_Image().lineWidth);
    m_shown_loopCount.accept_int32(data.loopCount);
    return true;
}

bool Cali_M_HeadVertical_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    return true;
}

bool Cali_M_HeadVertical_Control::Apply()
{
    KLOG_SCOPE();
    // Storing comes first; a refresh before it would overwrite typed text that has not been read
    // yet.
    if (!Update_UI_2_ConfigFile())
        return Failure("store");
    if (!Update_ConfigFile_2_UI())
        return Failure("refresh");
    return true;
}

bool Cali_M_HeadVertical_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // PrintPattern is given only the pattern type, so the settings must be in the store before the
    // call. If they cannot be stored, nothing is queued.
    if (!Apply())
        return Failure("apply before print");
    // A refusal of the queue is not reported here.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadVertical_HLine);
    return true;
}

void Cali_M_HeadVertical_Control::Notify(DuiLib::TNotifyUI& msg)
{
    mech::Notify_Dispatch(
        this, msg, [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
        [this](DuiLib::CControlUI* sender) {
            // The null test matters when the combo was never created: a null sender would then
            // match it.
            if (sender && sender == m_scanDir_Control)
                On_UIData_Changed();
        },
        m_button_Print, [this] { m_button_Print_clicked(); });
}

bool Cali_M_HeadVertical_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const EditShownValue* shown = nullptr;
    // Comes before the comparisons, because on a page without controls a null sender would equal
    // the null edits. Any other sender, such as the job width edit, leaves shown null and ends
    // below without a store.
    if (!sender)
        return true;
    if (sender == m_overlapPercent_Control)
        shown = &m_shown_overlapPercent;
    else if (sender == m_lineWidth_Control)
        shown = &m_shown_lineWidth;
    else if (sender == m_loopCount_Control)
        shown = &m_shown_loopCount;
    // Leaving an edit with the text the page showed stores nothing.
    if (!shown || !shown->changed())
        return true;
    // One changed edit stores the full set of settings, not just its own value.
    if (!On_UIData_Changed())
        return Failure("pattern settings");
    return true;
}
