#include "X_PositionAfterPrint_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include "EAxisPosition.h"
#include "GeneralUnitHelper.h"
#include "StaticHelper_QT.h"

X_PositionAfterPrint_Control::X_PositionAfterPrint_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

X_PositionAfterPrint_Control::~X_PositionAfterPrint_Control() = default;

bool X_PositionAfterPrint_Control::Initialize(const Info_Advanced_Other::SDisplayData::XPositionAfterPrint& display)
{
    m_display = display;
    m_title = StaticHelper_QT::label_create(m_display.title, this);
    m_modeLabel = StaticHelper_QT::label_create(m_display.label, this);
    m_mode = StaticHelper_QT::comboBox_create(m_display.modes, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_mode);
    m_positionLabel = StaticHelper_QT::label_create(m_display.position, this);
    m_position = StaticHelper_QT::doubleSpinBox_create(this);
    m_position->setAlignment(Qt::AlignCenter);
    m_position->setRange(-99999, 99999);
    m_position->setDecimals(2);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_title, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_modeLabel, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_mode, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_positionLabel, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_position, row, column, 2);

    connect(m_mode, &QComboBox::currentTextChanged, this, &X_PositionAfterPrint_Control::On_UIData_Changed);
    connect(m_position, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &X_PositionAfterPrint_Control::On_UIData_Changed);
    Update_Enabled_by_Mode();
    return true;
}

SPositionAfterPrint_X X_PositionAfterPrint_Control::Param_Get() const
{
    SPositionAfterPrint_X param;
    param.positionAfterPrint = static_cast<EAxisPosition>(StaticHelper_QT::comboBox_2_int32(m_mode, 0));
    param.targetPos_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(StaticHelper_QT::doubleSpinBox_2_float(m_position, 0.0f));
    return param;
}

void X_PositionAfterPrint_Control::Param_Set(const SPositionAfterPrint_X& param)
{
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(param.positionAfterPrint), m_mode);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(param.targetPos_mm), m_position);
    Update_Enabled_by_Mode();
}

bool X_PositionAfterPrint_Control::Update_Enabled_by_Mode()
{
    const bool target = StaticHelper_QT::comboBox_2_int32(m_mode, 0) == static_cast<int>(EAxisPosition::TargetPosition);
    if (m_positionLabel != nullptr)
        m_positionLabel->setEnabled(target);
    if (m_position != nullptr)
        m_position->setEnabled(target);
    return true;
}

bool X_PositionAfterPrint_Control::On_UIData_Changed()
{
    Update_Enabled_by_Mode();
    emit UIData_Changed();
    return true;
}
