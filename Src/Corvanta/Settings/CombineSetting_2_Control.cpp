/*
 * Builds a page of setting rows in a two-column grid and writes each accepted change back to the
 * record it came from. Initialize creates the controls filled with stored values, lays them out
 * and only then registers for messages. From there on Notify picks a handler by message type and
 * sender. The page keeps no copy of the records: a handler reads the current one, changes a single
 * member and writes it back. The duplicate, programme and resolution rows share
 * Info_CombineSetting_2's record, while the UI style, the step calibration and the decrypt switch
 * each go to a store of their own.
 */
#include "CombineSetting_2_Control.h"

#include <functional>
#include <utility>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_Resolution.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "CombineSetting_Common.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "Info_CombineSetting_2.h"
#include "Serialize_UIConfig.h"

namespace
{
// The duplicate offset, the two programmes and the minimum X job resolution are the page procedure's
// records: it reads them, and writes only those that changed.
Info_CombineSetting_2::SCommonData combineSetting2_common()
{
    Info_CombineSetting_2::SCommonData data;
    // A failed read is logged and does not stop the page from being built, unlike in the store
    // function below, which gives up.
    if (!Info_CombineSetting_2::CommonData_get(data))
        KLOG(Error) << "failure: the second combined settings page's records were not read";
    return data;
}

// Changes one member of a freshly read record. The other members go back as they were just read,
// so one row's handler does not undo what another row stored. When the read fails nothing is
// written, as the members that edit leaves alone would not hold stored values.
bool combineSetting2_store(const std::function<void(Info_CombineSetting_2::SCommonData&)>& edit)
{
    Info_CombineSetting_2::SCommonData data;
    if (!Info_CombineSetting_2::CommonData_get(data))
        return false;
    edit(data);
    return Info_CombineSetting_2::CommonData_set(data);
}
} // namespace

// Builds no controls; Initialize has to run before the page shows anything or a handler is called.
CombineSetting_2_Control::CombineSetting_2_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

CombineSetting_2_Control::~CombineSetting_2_Control()
{
    // Also runs for a page whose Initialize failed before Notifier_Add or was never called.
    Notifier_Remove();
}

bool CombineSetting_2_Control::Initialize()
{
    KLOG_SCOPE();
    // The failure path below deletes these pointers whether or not their row was reached, so each
    // must be null or point to a live control. m_decrypt also stays null for good on machines that
    // do not get that row.
    m_title = m_firstReadyAction_Label = m_afterPrint_Action_Label = m_xMinJobResolution_Label = m_UIStyle_Label = nullptr;
    m_duplicate_CheckBox = m_stepCalibrationDetail = m_decrypt = nullptr;
    m_duplicate_passOffset = nullptr;
    m_passOffset_Value = EditShownValue();
    m_firstReadyAction = m_afterPrint_Action = m_xMinJobResolution = m_UIStyle = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the second combined settings page's controls";
        // No grid owns the controls yet, so the page must free them itself. If the resolution list
        // cannot be read, for example, the title and the first three rows exist while the UI style
        // and calibration pointers are still null, and delete ignores those. A control added to
        // the page has to be added to this list too.
        combineSetting::controls_free(m_title, m_duplicate_CheckBox, m_duplicate_passOffset, m_firstReadyAction_Label,
                                      m_firstReadyAction, m_afterPrint_Action_Label, m_afterPrint_Action,
                                      m_xMinJobResolution_Label, m_xMinJobResolution, m_UIStyle_Label, m_UIStyle,
                                      m_stepCalibrationDetail, m_decrypt);
        // The shown value was bound to the edit box that has just been deleted, so it is replaced
        // by an unbound one.
        m_passOffset_Value = EditShownValue();
        return false;
    }
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    Initialize_Layout();
    // The preferred size depends on the rows in the grid, so this has to follow Initialize_Layout.
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    Add(m_grid);
    // Registered last: the controls already hold their stored values, so filling them is not taken
    // for a change by the operator and written back.
    if (!Notifier_Add())
    {
        KLOG(Error) << "failure: notifier";
        return false;
    }
    return true;
}

bool CombineSetting_2_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = DUI_Helper::configTitle_create(m_pm, CC_LocalString().StringResource(399) + L" 2");
    // The first row that fails ends the chain, and the rows after it are not created.
    if (!Initialize_Control_duplicate_passOffset() || !Initialize_Control_firstReadyAction() ||
        !Initialize_Control_afterPrint_Action() || !Initialize_Control_xMinJobResolution() ||
        !Initialize_Control_UIStyle() || !Initialize_Control_stepCalibrationDetail())
    {
        KLOG(Error) << "failure: a row of the page";
        return false;
    }
    // Elsewhere m_decrypt stays null, which Initialize_Layout and Notify test before using it.
    if (GC_Helper::Is_Emulate_Debug())
    {
        m_decrypt = CheckBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringResource(100));
        DUI_Helper::bool_2_checkBox(GC_Helper::BasicConfig().BasicCommonParam().Decrypt, m_decrypt);
    }
    return true;
}

// The check box serves as the row's label, so this row has no separate label control.
bool CombineSetting_2_Control::Initialize_Control_duplicate_passOffset()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    const std::wstring text = texts.StringConnect({L"Pass", texts.StringResource(296)}) + L"(" +
                              texts.StringConnect({127, 274}) + L")";
    m_duplicate_CheckBox = CheckBoxUI_Custom::create_instance(m_pm, text);
    m_duplicate_passOffset = DUI_Helper::editBox_create(m_pm, true);
    if (!m_duplicate_CheckBox || !m_duplicate_passOffset)
        return false;
    const Info_CombineSetting_2::SCommonData stored = combineSetting2_common();
    DUI_Helper::bool_2_checkBox(stored.optionFlag, m_duplicate_CheckBox);
    // The number is shown through m_passOffset_Value, which remembers what was shown; the focus
    // handler later asks it whether the text was changed.
    m_passOffset_Value = EditShownValue(m_duplicate_passOffset, EditShownValue::Form_Plain(0));
    return m_passOffset_Value.show_int32(stored.optionNumber);
}

bool CombineSetting_2_Control::Initialize_Control_firstReadyAction()
{
    KLOG_SCOPE();
    m_firstReadyAction_Label = combineSetting::label_create(m_pm, CC_LocalString().StringConnect({363, 7}));
    m_firstReadyAction = combineSetting::programmeCombo_create(m_pm, combineSetting2_common().choiceA);
    // Null means that a programme name could not be read. The label made above is then freed by
    // Initialize.
    return m_firstReadyAction != nullptr;
}

bool CombineSetting_2_Control::Initialize_Control_afterPrint_Action()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_afterPrint_Action_Label =
        combineSetting::label_create(m_pm, texts.StringResource(7) + L"(" + texts.StringResource(14) + L")");
    m_afterPrint_Action = combineSetting::programmeCombo_create(m_pm, combineSetting2_common().choiceB);
    return m_afterPrint_Action != nullptr;
}

bool CombineSetting_2_Control::Initialize_Control_xMinJobResolution()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    std::vector<int> values;
    // Read before any control of this row is made, so a failure here leaves nothing new to free.
    if (!GC_Helper::Resolution().XJobResolution_SupportList_Get(values))
    {
        KLOG(Error) << "failure: the X job resolutions";
        return false;
    }
    m_xMinJobResolution_Label = combineSetting::label_create(
        m_pm, texts.StringConnect({269, 371}) + L"(X," + texts.StringResource(229) + L")");
    // Each resolution is both tag and text: a supported value of 600 becomes the item 600 with the
    // text "600". The record therefore holds the resolution itself and not its position, and stays
    // right when the list of supported values changes.
    std::vector<std::pair<int, std::wstring>> items;
    for (const int value : values)
        items.emplace_back(value, std::to_wstring(value));
    m_xMinJobResolution = ComboUI_Custom::create_instance_int(m_pm, items);
    DUI_Helper::int32_2_comboBox(combineSetting2_common().choiceC, m_xMinJobResolution);
    return m_xMinJobResolution != nullptr;
}

bool CombineSetting_2_Control::Initialize_Control_UIStyle()
{
    KLOG_SCOPE();
    m_UIStyle_Label = combineSetting::label_create(m_pm, CC_LocalString().StringConnect({L"UI", CC_LocalString().StringResource(274)}));
    // The tags 1 and 2 must equal the numeric values of the two EUIStyle members, because the
    // stored style is cast to a tag here and the change handler casts the chosen tag back.
    m_UIStyle = ComboUI_Custom::create_instance_int(
        m_pm, {{1, Enum_2_String::from_EUIStyle(EUIStyle::UIStyle_1)}, {2, Enum_2_String::from_EUIStyle(EUIStyle::UIStyle_2)}});
    DUI_Helper::int32_2_comboBox(static_cast<int>(Fendrake::UIConfig().CommonData().UIStyle), m_UIStyle);
    return m_UIStyle != nullptr;
}

bool CombineSetting_2_Control::Initialize_Control_stepCalibrationDetail()
{
    KLOG_SCOPE();
    const CSerialize_LocalString& texts = CC_LocalString();
    m_stepCalibrationDetail =
        CheckBoxUI_Custom::create_instance(m_pm, texts.StringConnect({L"Pass", texts.StringResource(426), texts.StringResource(51)}));
    DUI_Helper::bool_2_checkBox(GC_Helper::CaliConfig_Step().CaliConfig().StepCaliDetail, m_stepCalibrationDetail);
    return m_stepCalibrationDetail != nullptr;
}

// Rows appear in the order of these calls. A null label lets the control span both columns.
bool CombineSetting_2_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = combineSetting::grid_create(m_title);
    combineSetting::grid_row(m_grid, m_duplicate_CheckBox, m_duplicate_passOffset);
    combineSetting::grid_row(m_grid, m_firstReadyAction_Label, m_firstReadyAction);
    combineSetting::grid_row(m_grid, m_afterPrint_Action_Label, m_afterPrint_Action);
    combineSetting::grid_row(m_grid, m_xMinJobResolution_Label, m_xMinJobResolution);
    combineSetting::grid_row(m_grid, m_UIStyle_Label, m_UIStyle);
    combineSetting::grid_row(m_grid, nullptr, m_stepCalibrationDetail);
    // Without the test a null control would be added to the grid on machines that have no decrypt
    // row.
    if (m_decrypt)
        combineSetting::grid_row(m_grid, nullptr, m_decrypt);
    return true;
}

// The edit box follows the switch only after the store took it, so a refused change leaves the box
// enabled or disabled as before.
bool CombineSetting_2_Control::m_duplicate_passOffset_CheckBox_selectChanged()
{
    KLOG_SCOPE();
    const bool on = DUI_Helper::checkBox_2_bool(m_duplicate_CheckBox);
    if (!combineSetting2_store([on](Info_CombineSetting_2::SCommonData& data) { data.optionFlag = on; }))
        return false;
    m_duplicate_passOffset->SetEnabled(on);
    return true;
}

bool CombineSetting_2_Control::m_duplicate_passOffset_Control_valueChanged()
{
    KLOG_SCOPE();
    // Left as shown: the stored offset stands.
    if (!m_passOffset_Value.changed())
        return true;
    // A number beyond a 32-bit integer is refused and the stored offset shown again.
    const std::optional<int32_t> typed = m_passOffset_Value.int32_read(0);
    if (!typed)
        return false;
    const int32_t offset = *typed;
    if (!combineSetting2_store([offset](Info_CombineSetting_2::SCommonData& data) { data.optionNumber = offset; }))
        return false;
    // Accepted only after the store took the offset. From then on this number counts as shown, and
    // leaving the box again without typing stores nothing.
    m_passOffset_Value.accept_int32(offset);
    return true;
}

// The value read is the item's tag, not its position: "none" stores -1, the first programme 0 and
// the second 1. The after-print handler works the same way.
bool CombineSetting_2_Control::m_firstReadyAction_Control_valueChanged()
{
    const int index = DUI_Helper::comboBox_2_int32(m_firstReadyAction, 0);
    return combineSetting2_store([index](Info_CombineSetting_2::SCommonData& data) { data.choiceA = index; });
}

bool CombineSetting_2_Control::m_afterPrint_Action_Control_valueChanged()
{
    const int index = DUI_Helper::comboBox_2_int32(m_afterPrint_Action, 0);
    return combineSetting2_store([index](Info_CombineSetting_2::SCommonData& data) { data.choiceB = index; });
}

bool CombineSetting_2_Control::m_decrypt_CheckBox_selectChanged()
{
    const bool on = DUI_Helper::checkBox_2_bool(m_decrypt);
    // The text "decrypt" only names the row in the log when the store refuses the record. Notify
    // calls this handler only when the check box exists.
    return combineSetting::basicCommon_store("decrypt", [on](SBasicCommonParam& record) { record.Decrypt = on; });
}

bool CombineSetting_2_Control::m_xMinJobResolution_Control_valueChanged()
{
    // The tag is the resolution itself, so it goes into the record without a lookup.
    const int value = DUI_Helper::comboBox_2_int32(m_xMinJobResolution, 0);
    return combineSetting2_store([value](Info_CombineSetting_2::SCommonData& data) { data.choiceC = value; });
}

bool CombineSetting_2_Control::m_UIStyle_Control_valueChanged()
{
    KLOG_SCOPE();
    // Only stored: the skin and its colours are chosen at the next start.
    SUIConfig_CommonData record = Fendrake::UIConfig().CommonData();
    // The combo's tag, 1 or 2, is turned back into the enumeration; the rest of the copied record
    // is stored unchanged.
    record.UIStyle = EUIStyle(DUI_Helper::comboBox_2_int32(m_UIStyle, 0));
    if (!Fendrake::UIConfig().CommonData(record, true))
    {
        KLOG(Error) << "failure: the UI style " << static_cast<int>(record.UIStyle) << " was not stored";
        return false;
    }
    return true;
}

bool CombineSetting_2_Control::m_stepCalibrationDetail_CheckBox_selectChanged()
{
    KLOG_SCOPE();
    // A copy of the whole calibration record is taken so that its other members are written back
    // unchanged.
    SCaliConfig_Step record = GC_Helper::CaliConfig_Step().CaliConfig();
    record.StepCaliDetail = DUI_Helper::checkBox_2_bool(m_stepCalibrationDetail);
    if (!GC_Helper::CaliConfig_Step().CaliConfig_Set(record, true))
    {
        KLOG(Error) << "failure: the step-calibration detail switch was not stored";
        return false;
    }
    return true;
}

// Messages from controls that are not on this page match no branch and are ignored. The handlers'
// results are not used here: a refused change leaves the control as the handler left it.
void CombineSetting_2_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
    {
        // The offset is stored when the box loses the focus and not on each keystroke, so a
        // half-typed number does not reach the record.
        if (msg.pSender == m_duplicate_passOffset)
            m_duplicate_passOffset_Control_valueChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT)
    {
        if (msg.pSender == m_firstReadyAction)
            m_firstReadyAction_Control_valueChanged();
        else if (msg.pSender == m_afterPrint_Action)
            m_afterPrint_Action_Control_valueChanged();
        else if (msg.pSender == m_xMinJobResolution)
            m_xMinJobResolution_Control_valueChanged();
        else if (msg.pSender == m_UIStyle)
            m_UIStyle_Control_valueChanged();
    }
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED)
    {
        if (msg.pSender == m_duplicate_CheckBox)
            m_duplicate_passOffset_CheckBox_selectChanged();
        else if (msg.pSender == m_stepCalibrationDetail)
            m_stepCalibrationDetail_CheckBox_selectChanged();
        else if (m_decrypt && msg.pSender == m_decrypt)
            m_decrypt_CheckBox_selectChanged();
    }
}
