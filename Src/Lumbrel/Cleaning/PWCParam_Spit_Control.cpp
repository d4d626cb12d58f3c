#include "PWCParam_Spit_Control.h"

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
#include "PWCParam_Steps.h"
#include "PWCParam_Tray_Pos_Control.h"
#include "PWCParam_Z_Pos_Control.h"
#include "PwcPurgeInk_Control.h"
#include "PwcSpitSimple_Control.h"
#include "StaticHelper_QT.h"

PWCParam_Spit_Control::PWCParam_Spit_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (Initialize_Control())
        Initialize_Layout();
}

bool PWCParam_Spit_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_PwcSpit::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: Info_PwcSpit::DisplayData_get";
        return false;
    }
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(EPwcOperationType::Spit)));
    const auto forward = [this](EActionType action) {
        if (action == EActionType_DataChanged)
            invoke_RunAction(EActionType_DataChanged);
        return true;
    };
    m_pwc_SpitSimple_Control = new PwcSpitSimple_Control(this);
    m_pwc_PurgeInk_Control = new PwcPurgeInk_Control(this);
    m_pwc_SpitSimple_Control->connect_RunAction(forward);
    m_pwc_PurgeInk_Control->connect_RunAction(forward);
    const CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    if (axes.AxisCommon_z().zEnable)
    {
        m_pwc_Z_Pos_Control = new PWCParam_Z_Pos_Control(this);
        m_pwc_Z_Pos_Control->connect_RunAction(forward);
    }
    if (axes.AxisCommon_tray().motor_exist)
    {
        m_pwc_Tray_Pos_Control = new PWCParam_Tray_Pos_Control(this);
        m_pwc_Tray_Pos_Control->connect_RunAction(forward);
    }

    m_duration_Label = StaticHelper_QT::label_create(m_displayData.durationText, this);
    m_duration_Control = StaticHelper_QT::spinBox_create(this);
    m_duration_Control->setAlignment(Qt::AlignCenter);
    m_duration_Control->setRange(0, 999999);
    m_duration_Control->setValue(4000);
    connect(m_duration_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            [this] { invoke_RunAction(EActionType_DataChanged); });

    m_originSpit_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.spitAtOriginText, this);
    m_originSpit_CheckBox->setChecked(true);
    connect(m_originSpit_CheckBox, &QCheckBox::stateChanged, this,
            &PWCParam_Spit_Control::m_originSpit_CheckBox_stateChanged);

    m_spitPosition_Label = StaticHelper_QT::label_create(m_displayData.positionText, this);
    m_spitPosition_x_cur_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_spitPosition_x_cur_Control->setAlignment(Qt::AlignCenter);
    m_spitPosition_x_cur_Control->setDecimals(2);
    m_spitPosition_x_cur_Control->setRange(0, std::numeric_limits<int32_t>::max());
    m_spitPosition_x_cur_Control->setEnabled(false);
    connect(m_spitPosition_x_cur_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &PWCParam_Spit_Control::m_spitPosition_x_cur_Control_valueChanged);
    return true;
}

void PWCParam_Spit_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    for (QWidget* whole : {static_cast<QWidget*>(m_pwc_SpitSimple_Control), static_cast<QWidget*>(m_pwc_Z_Pos_Control),
                           static_cast<QWidget*>(m_pwc_Tray_Pos_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, whole, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_duration_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_duration_Control, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_pwc_PurgeInk_Control, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_originSpit_CheckBox, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_spitPosition_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_spitPosition_x_cur_Control, row, column, 2);
}

bool PWCParam_Spit_Control::m_originSpit_CheckBox_stateChanged()
{
    m_spitPosition_x_cur_Control->setEnabled(!m_originSpit_CheckBox->isChecked());
    return invoke_RunAction(EActionType_DataChanged);
}

bool PWCParam_Spit_Control::m_spitPosition_x_cur_Control_valueChanged()
{
    return invoke_RunAction(EActionType_DataChanged);
}

bool PWCParam_Spit_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    auto* spit = dynamic_cast<PWCParam_Spit*>(record);
    if (spit == nullptr)
    {
        KLOG(Error) << "failure: not a spit step";
        return false;
    }
    if (m_duration_Control == nullptr)
        return true; // no display data: nothing was built
    if (!m_pwc_SpitSimple_Control->Param_Get(&spit->m_spitSimple) ||
        !m_pwc_PurgeInk_Control->Param_Get(&spit->m_purge) ||
        (m_pwc_Z_Pos_Control != nullptr && !m_pwc_Z_Pos_Control->DataParam_Get(spit->m_z)) ||
        (m_pwc_Tray_Pos_Control != nullptr && !m_pwc_Tray_Pos_Control->DataParam_Get(spit->m_tray)))
    {
        KLOG(Error) << "failure: a part of the spit step";
        return false;
    }
    spit->m_duration_ms = m_duration_Control->value();
    spit->m_spitPos_IsOrigin = m_originSpit_CheckBox->isChecked();
    spit->m_spitPosition_mm =
        GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(m_spitPosition_x_cur_Control->value()));
    return true;
}

bool PWCParam_Spit_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const auto* spit = dynamic_cast<const PWCParam_Spit*>(record);
    if (spit == nullptr)
    {
        KLOG(Error) << "failure: not a spit step";
        return false;
    }
    if (m_duration_Control == nullptr)
        return true;
    m_pwc_SpitSimple_Control->Param_Set(&spit->pwcParam_Spit_Simple());
    m_pwc_PurgeInk_Control->Param_Set(&spit->pwcParam_PurgeInk());
    if (m_pwc_Z_Pos_Control != nullptr)
        m_pwc_Z_Pos_Control->DataParam_Set(spit->pwcParam_Z_Pos_const());
    if (m_pwc_Tray_Pos_Control != nullptr)
        m_pwc_Tray_Pos_Control->DataParam_Set(spit->pwcParam_Tray_Pos_const());
    StaticHelper_QT::int32_2_spinBox(spit->duration_ms(), m_duration_Control);
    StaticHelper_QT::bool_2_checkBox(spit->spitPos_IsOrigin(), m_originSpit_CheckBox);
    m_spitPosition_x_cur_Control->setEnabled(!spit->spitPos_IsOrigin());
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(spit->spitPosition_mm()),
                                           m_spitPosition_x_cur_Control);
    return true;
}
