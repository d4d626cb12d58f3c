/*
 * Builds the input fields that the absorb-ink editors share and carries their values to and from a
 * step record. The constructor creates the controls first and then lays them out. Tray and Z
 * controls are made only where the axis settings report those axes; otherwise their pointers stay
 * null, which both Absorb_Get and Absorb_Show test for. The Z height is shown in the current unit
 * but kept in the record in millimetres, so it is converted in both directions.
 */
#include "PwcAbsorb_Base.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"
#include "PwcPurgeInk_Control.h"
#include "StaticHelper_QT.h"

PwcAbsorb_Base::PwcAbsorb_Base(QWidget* parent, Qt::WindowFlags flags, EPwcOperationType type) : QWidget(parent, flags)
{
    // Has to run before the layout code, which places the controls through the member pointers set
    // here.
    if (!Initialize_Control())
        KLOG(Error) << "failure: Initialize_Control";
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_duration_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_duration_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_pwc_PurgeInk_Control, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_inkTrayHeight_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_inkTrayHeight_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_zHeight_CheckBox, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_zHeight_Control, row, column, 2);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(type)));
}

bool PwcAbsorb_Base::Initialize_Control()
{
    KLOG_SCOPE();
    m_duration_Label = new QLabel(LumbrelText::Text(121) + QStringLiteral("(ms)"), this);
    m_duration_Control = StaticHelper_QT::spinBox_create(this);
    m_duration_Control->setAlignment(Qt::AlignCenter);
    m_duration_Control->setRange(0, 999999);
    m_duration_Control->setValue(0);
    // Connected after the range and starting value are set, so building the control reports no
    // change.
    connect(m_duration_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &PwcAbsorb_Base::m_duration_Control_valueChanged);

    m_pwc_PurgeInk_Control = new PwcPurgeInk_Control(this);
    // The callback captures this, which relies on the purge control being a child of this editor
    // and deleted with it.
    m_pwc_PurgeInk_Control->connect_RunAction(
        [this](ISignal_RunAction::EActionType action) { return m_pwc_PurgeInk_Control_RunAction(action); });

    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    if (axes.AxisCommon_tray().motor_exist)
    {
        m_inkTrayHeight_Label = new QLabel(LumbrelText::Join({209, 182}) + QStringLiteral("(pulse)"), this);
        m_inkTrayHeight_Control = StaticHelper_QT::spinBox_create(this);
        m_inkTrayHeight_Control->setAlignment(Qt::AlignCenter);
        m_inkTrayHeight_Control->setRange(0, std::numeric_limits<int32_t>::max());
        m_inkTrayHeight_Control->setValue(0);
    }
    // The check box and its spin box are created together, so a test of one pointer also covers
    // the other; keep them in the same branch.
    if (axes.AxisCommon_z().zEnable)
    {
        const QString text = QStringLiteral("Z ") + LumbrelText::Join({24, 182});
        // The unit abbreviation is put into the caption once, so it names the unit in force when
        // the editor is built.
        m_zHeight_CheckBox = new QCheckBox(
            QString::fromStdWString(GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text.toStdWString())), this);
        // Qt calls slots in the order of connection: the spin box is enabled or disabled before
        // listeners hear of the change.
        connect(m_zHeight_CheckBox, &QCheckBox::toggled, this, &PwcAbsorb_Base::m_zHeight_CheckBox_toggled);
        connect(m_zHeight_CheckBox, &QCheckBox::toggled, this, &PwcAbsorb_Base::Invoke_DataChanged);
        m_zHeight_Control = StaticHelper_QT::doubleSpinBox_create(this);
        m_zHeight_Control->setAlignment(Qt::AlignCenter);
        m_zHeight_Control->setDecimals(2);
        m_zHeight_Control->setRange(0, 999999);
        // Matches the check box, which starts unchecked and sends no toggled signal for that
        // state.
        m_zHeight_Control->setEnabled(false);
    }
    return true;
}

bool PwcAbsorb_Base::m_pwc_PurgeInk_Control_RunAction(ISignal_RunAction::EActionType type)
{
    // Other actions of the purge control are accepted with true but not passed on.
    if (type == ISignal_RunAction::EActionType_DataChanged)
        emit DataChanged();
    return true;
}

bool PwcAbsorb_Base::m_duration_Control_valueChanged()
{
    emit DataChanged();
    return true;
}

bool PwcAbsorb_Base::m_zHeight_CheckBox_toggled()
{
    // Needs no null test, as the slot is connected only where both Z controls are made.
    m_zHeight_Control->setEnabled(m_zHeight_CheckBox->isChecked());
    return true;
}

void PwcAbsorb_Base::Invoke_DataChanged()
{
    emit DataChanged();
}

bool PwcAbsorb_Base::Absorb_Get(SPWCParam_Absorb& record)
{
    KLOG_SCOPE();
    // Read into a local first, so a failure here leaves the caller's record untouched.
    CPWCParam_PurgeInk purge;
    if (!m_pwc_PurgeInk_Control->Param_Get(&purge))
    {
        KLOG(Error) << "failure: the purge units";
        return false;
    }
    record.m_purge = purge;
    record.m_duration_ms = m_duration_Control->value();
    record.m_inkTrayHeight_pulse = m_inkTrayHeight_Control ? m_inkTrayHeight_Control->value() : 0;
    record.m_zHeight_adjust = m_zHeight_CheckBox ? m_zHeight_CheckBox->isChecked() : false;
    // The height is stored even while the box is unchecked. The spin box keeps two decimals, so
    // with millimetres as the current unit a record's 12.346 is shown, and read back, as 12.35.
    record.m_zHeight_mm =
        m_zHeight_Control
            ? GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(m_zHeight_Control->value()))
            : 0.0f;
    return true;
}

void PwcAbsorb_Base::Absorb_Show(const SPWCParam_Absorb& record)
{
    m_pwc_PurgeInk_Control->Param_Set(&record.pwcParam_PurgeInk());
    // Loading uses the same signals as typing: a duration that differs from the shown one emits
    // DataChanged.
    m_duration_Control->setValue(record.duration_ms());
    if (m_inkTrayHeight_Control != nullptr)
        m_inkTrayHeight_Control->setValue(record.inkTrayHeight_pulse());
    if (m_zHeight_CheckBox != nullptr)
    {
        m_zHeight_CheckBox->setChecked(record.zHeight_adjust());
        m_zHeight_Control->setValue(
            static_cast<double>(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(record.zHeight_mm())));
        // toggled fires only when the check state changes, so the enabled state is also set
        // directly.
        m_zHeight_Control->setEnabled(record.zHeight_adjust());
    }
}
