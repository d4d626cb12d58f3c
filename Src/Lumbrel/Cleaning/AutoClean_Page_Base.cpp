/*
 * Shows one set of automatic-cleaning values and writes them back when a widget changes. A derived
 * constructor calls Build, which creates and connects the widgets and then loads the stored
 * values. After that the slots lead to On_UIData_Changed, which gathers the widgets through
 * Values_Get and hands them to the derived Values_Store as one record. With m_readBack set, the
 * stored record is then loaded and shown again. Showing runs with signals blocked, so a load does
 * not start another save.
 */
#include "AutoClean_Page_Base.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "AutoClean_Clean_Control.h"
#include "AutoClean_Spit_Control.h"
#include "CCustomBoostLog.h"
#include "StaticHelper_QT.h"

AutoClean_Page_Base::AutoClean_Page_Base(QWidget* parent, Qt::WindowFlags flags, bool readBack)
    : QWidget(parent, flags), m_readBack(readBack)
{
}

void AutoClean_Page_Base::Build(const STexts& texts)
{
    m_enable_CheckBox = StaticHelper_QT::CheckBox_Create(texts.enable, this);
    m_group_Widget = new QWidget(this);
    m_interval_Label = StaticHelper_QT::label_create(texts.interval, m_group_Widget);
    m_interval_Control = StaticHelper_QT::spinBox_create(m_group_Widget);
    m_interval_Control->setAlignment(Qt::AlignCenter);
    // Set before valueChanged is connected: a fresh QSpinBox at 0 jumps to 1 here, and that must
    // not be saved over the stored interval. The box cannot hold a stored 0 or 5000, so the next
    // save writes the value it does hold.
    m_interval_Control->setRange(1, 3000);
    // Both radio buttons need the same parent, since Qt makes auto-exclusive buttons exclusive
    // only among siblings.
    m_spit_RadioButton = StaticHelper_QT::RadioButton_Create(texts.spit, m_group_Widget);
    m_printClean_Spit_Control = new AutoClean_Spit_Control(m_group_Widget);
    m_clean_RadioButton = StaticHelper_QT::RadioButton_Create(texts.clean, m_group_Widget);
    m_printClean_Clean_Control = new AutoClean_Clean_Control(m_group_Widget);

    connect(m_enable_CheckBox, &QCheckBox::stateChanged, this, &AutoClean_Page_Base::m_enable_CheckBox_stateChanged);
    connect(m_interval_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &AutoClean_Page_Base::m_interval_Control_valueChanged);
    connect(m_spit_RadioButton, &QRadioButton::toggled, this, &AutoClean_Page_Base::m_spit_RadioButton_toggled);
    connect(m_clean_RadioButton, &QRadioButton::toggled, this, &AutoClean_Page_Base::m_clean_RadioButton_toggled);
    m_printClean_Spit_Control->connect_RunAction(
        [this](ISignal_RunAction::EActionType type) { return m_printClean_Spit_Control_RunAction(type); });
    m_printClean_Clean_Control->connect_RunAction(
        [this](ISignal_RunAction::EActionType type) { return m_printClean_Clean_Control_RunAction(type); });

    auto* group = new QGridLayout(m_group_Widget);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(4);
    group->addWidget(m_interval_Label, 0, 0);
    group->addWidget(m_interval_Control, 0, 1);
    group->addWidget(m_spit_RadioButton, 1, 0, 1, 2);
    group->addWidget(m_printClean_Spit_Control, 2, 0, 1, 2);
    group->addWidget(m_clean_RadioButton, 3, 0, 1, 2);
    group->addWidget(m_printClean_Clean_Control, 4, 0, 1, 2);
    auto* outer = new QGridLayout(this);
    outer->setAlignment(Qt::AlignCenter);
    outer->setSpacing(4);
    outer->addWidget(m_enable_CheckBox, 0, 0);
    outer->addWidget(m_group_Widget, 1, 0);
    // Comes last because Values_Show touches the widgets created above. If the load fails, they
    // keep their initial state.
    Update_ConfigFile_2_UI();
}

void AutoClean_Page_Base::Values_Show(const AutoClean_PageValues& values)
{
    // An unblocked signal here would save a half-shown record, such as the new enable flag with
    // the previous interval.
    StaticHelper_QT::bool_2_checkBox(values.enable, m_enable_CheckBox);
    m_group_Widget->setEnabled(values.enable);
    StaticHelper_QT::int32_2_spinBox(values.interval, m_interval_Control);
    // Exclusive buttons cannot both be cleared while exclusive.
    const bool spitBlocked = m_spit_RadioButton->blockSignals(true);
    const bool cleanBlocked = m_clean_RadioButton->blockSignals(true);
    m_spit_RadioButton->setAutoExclusive(false);
    m_clean_RadioButton->setAutoExclusive(false);
    // Spit gives true and false, CleanList false and true, and another type false and false, which
    // works only with exclusivity off.
    m_spit_RadioButton->setChecked(values.autoCleanType == EAutoCleanType::Spit);
    m_clean_RadioButton->setChecked(values.autoCleanType == EAutoCleanType::CleanList);
    m_spit_RadioButton->setAutoExclusive(true);
    m_clean_RadioButton->setAutoExclusive(true);
    // Puts back the earlier blocking state instead of plain false, so a block set by a caller
    // survives.
    m_spit_RadioButton->blockSignals(spitBlocked);
    m_clean_RadioButton->blockSignals(cleanBlocked);
    // The toggled slots did not run while blocked, so the editors are enabled here. With neither
    // choice set, the spit editor is off and the procedure list is on only for a read-back page.
    m_printClean_Spit_Control->setEnabled(m_spit_RadioButton->isChecked());
    // The while-printing page offers the procedure whenever the spit is not chosen.
    m_printClean_Clean_Control->setEnabled(m_readBack ? !m_spit_RadioButton->isChecked()
                                                      : m_clean_RadioButton->isChecked());
    m_printClean_Spit_Control->Param_Set(&values.spit);
    m_printClean_Clean_Control->SubItemIndex_Set(values.clean_SubItemIndex);
}

bool AutoClean_Page_Base::Values_Get(AutoClean_PageValues& values)
{
    KLOG_SCOPE();
    values.enable = m_enable_CheckBox->isChecked();
    values.interval = m_interval_Control ? m_interval_Control->value() : 0;
    // With neither button checked this yields CleanList, so the next change of, say, the interval
    // stores that type.
    values.autoCleanType = m_spit_RadioButton->isChecked() ? EAutoCleanType::Spit : EAutoCleanType::CleanList;
    // From the stored spit step: the editor overwrites only what it shows, so the spit range and,
    // on a machine without Z or tray, their parking positions stay as stored.
    AutoClean_PageValues stored;
    if (!Values_Load(stored))
    {
        KLOG(Error) << "failure: the stored spit step";
        return false;
    }
    // Edited as a copy, so values.spit is not touched when the editor refuses. The enable flag,
    // interval and type are already written by then, so callers drop the record on false.
    PWCParam_Spit spit = stored.spit;
    if (!m_printClean_Spit_Control->Param_Get(&spit))
    {
        KLOG(Error) << "failure: the spit step";
        return false;
    }
    values.spit = spit;
    values.clean_SubItemIndex = m_printClean_Clean_Control->SubItemIndex_Get();
    return true;
}

bool AutoClean_Page_Base::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    AutoClean_PageValues values;
    // Not logged here because Values_Get has already logged the cause.
    if (!Values_Get(values))
        return false;
    if (!Values_Store(values))
    {
        KLOG(Error) << "failure: CommonData_set";
        return false;
    }
    return true;
}

bool AutoClean_Page_Base::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    AutoClean_PageValues values;
    if (!Values_Load(values))
    {
        KLOG(Error) << "failure: CommonData_get";
        return false;
    }
    Values_Show(values);
    return true;
}

bool AutoClean_Page_Base::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: Update_UI_2_ConfigFile";
        return false;
    }
    // Reached only after a successful save; when the save fails, the widgets keep what the user
    // entered.
    if (m_readBack && !Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: Update_ConfigFile_2_UI";
        return false;
    }
    return true;
}

bool AutoClean_Page_Base::m_enable_CheckBox_stateChanged()
{
    const bool saved = On_UIData_Changed();
    // Follows the check box even when the save failed. On a read-back page the box may by now show
    // the stored value.
    m_group_Widget->setEnabled(m_enable_CheckBox->isChecked());
    return saved;
}

bool AutoClean_Page_Base::m_interval_Control_valueChanged()
{
    return On_UIData_Changed();
}

bool AutoClean_Page_Base::m_spit_RadioButton_toggled(bool checked)
{
    // A read-back page leaves this to Values_Show, which runs after the save.
    if (!m_readBack)
        m_printClean_Spit_Control->setEnabled(checked);
    // Switching the choice toggles both buttons, one off and one on. Saving only for the one
    // switched on gives a single save, made when both already have their final state.
    return checked ? On_UIData_Changed() : true;
}

bool AutoClean_Page_Base::m_clean_RadioButton_toggled(bool checked)
{
    if (!m_readBack)
        m_printClean_Clean_Control->setEnabled(checked);
    return checked ? On_UIData_Changed() : true;
}

// Returns true whatever the save gives; On_UIData_Changed logs a failure itself.
bool AutoClean_Page_Base::m_printClean_Spit_Control_RunAction(ISignal_RunAction::EActionType type)
{
    if (type == ISignal_RunAction::EActionType_DataChanged)
        On_UIData_Changed();
    return true;
}

bool AutoClean_Page_Base::m_printClean_Clean_Control_RunAction(ISignal_RunAction::EActionType type)
{
    if (type == ISignal_RunAction::EActionType_DataChanged)
        On_UIData_Changed();
    return true;
}
