#include "Advanced_Other_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>

#include "CCustomBoostLog.h"
#include "CSerialize_DPConfig.h"
#include "EAxisPosition.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "StaticHelper_QT.h"
#include "X_PositionAfterPrint_Control.h"

namespace
{
constexpr int Advanced_Other_Control_Style_Ve06 = 6;
} // namespace

Advanced_Other_Control::Advanced_Other_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

Advanced_Other_Control::~Advanced_Other_Control() = default;

QDoubleSpinBox* Advanced_Other_Control::Length_Create(double minimum, double maximum)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setAlignment(Qt::AlignCenter);
    box->setDecimals(2);
    box->setRange(minimum, maximum);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &Advanced_Other_Control::On_UIData_Changed);
    return box;
}

bool Advanced_Other_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Advanced_Other::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Control_yPositionAfterPrint();
    m_ySpace_Label = StaticHelper_QT::label_create(m_displayData.positionAfterPrint_Y_Length1, this);
    m_ySpace_SpinBox = Length_Create(-99999.0, 99999.0);
    m_yDistance_Label = StaticHelper_QT::label_create(m_displayData.positionAfterPrint_Y_Length2, this);
    m_yDistance_SpinBox = Length_Create(-99999.0, 99999.0);
    m_yTarget_Label = StaticHelper_QT::label_create(m_displayData.positionAfterPrint_Y_Length3, this);
    m_yTarget_SpinBox = Length_Create(0.0, 999999.0);
    // The positive direction always; the negative one only on the printer style that prints both.
    m_xPositionAfterPrint_1 = new X_PositionAfterPrint_Control(this);
    m_xPositionAfterPrint_1->Initialize(m_displayData.positionAfterPrint_X_Positive);
    // A position shown in inches holds fewer digits than the stored millimetres: only an edited one is
    // taken from the box, so that storing the Y values leaves the X positions exact.
    connect(m_xPositionAfterPrint_1, &X_PositionAfterPrint_Control::UIData_Changed, this,
            [this] { m_xPosition_1_Edited = true; });
    connect(m_xPositionAfterPrint_1, &X_PositionAfterPrint_Control::UIData_Changed, this,
            &Advanced_Other_Control::On_UIData_Changed);
    if (GC_Helper::DPConfig().CommonData().PrinterStyle == Advanced_Other_Control_Style_Ve06)
    {
        m_xPositionAfterPrint_2 = new X_PositionAfterPrint_Control(this);
        m_xPositionAfterPrint_2->Initialize(m_displayData.positionAfterPrint_X_Negative);
        connect(m_xPositionAfterPrint_2, &X_PositionAfterPrint_Control::UIData_Changed, this,
                [this] { m_xPosition_2_Edited = true; });
        connect(m_xPositionAfterPrint_2, &X_PositionAfterPrint_Control::UIData_Changed, this,
                &Advanced_Other_Control::On_UIData_Changed);
    }
    m_xJumpWhite_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.jumpWhite_X, this);
    connect(m_xJumpWhite_CheckBox, &QCheckBox::stateChanged, this,
            &Advanced_Other_Control::m_xJumpWhite_CheckBox_stateChanged);
    m_yJumpWhite_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.jumpWhite_Y, this);
    connect(m_yJumpWhite_CheckBox, &QCheckBox::stateChanged, this,
            &Advanced_Other_Control::m_yJumpWhite_CheckBox_stateChanged);
    const bool loaded = Update_ConfigFile_2_UI();
    Update_Visible_by_Mode();
    if (!loaded)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Advanced_Other_Control::Initialize_Control_yPositionAfterPrint()
{
    m_yPositionAfterPrint_Label = StaticHelper_QT::label_create(m_displayData.positionAfterPrint_Y, this);
    m_yPositionAfterPrint_Control = StaticHelper_QT::comboBox_create(m_displayData.positionAfterPrint_Y_Modes, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_yPositionAfterPrint_Control);
    connect(m_yPositionAfterPrint_Control, &QComboBox::currentTextChanged, this,
            &Advanced_Other_Control::m_yPositionAfterPrint_Control_currentTextChanged);
    return true;
}

bool Advanced_Other_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout();
    int row = 0;
    int column = 0;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_yPositionAfterPrint_Label), static_cast<QWidget*>(m_yPositionAfterPrint_Control),
          static_cast<QWidget*>(m_ySpace_Label), static_cast<QWidget*>(m_ySpace_SpinBox),
          static_cast<QWidget*>(m_yDistance_Label), static_cast<QWidget*>(m_yDistance_SpinBox),
          static_cast<QWidget*>(m_yTarget_Label), static_cast<QWidget*>(m_yTarget_SpinBox)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_xPositionAfterPrint_1, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_xPositionAfterPrint_2, row, column, 2, 1, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_xJumpWhite_CheckBox, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_yJumpWhite_CheckBox, row, column, 2);
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    group->setLayout(grid);
    auto* outer = new QGridLayout(this);
    outer->addWidget(group, 0, 0);
    return true;
}

void Advanced_Other_Control::Update_Visible_by_Mode()
{
    const int mode = StaticHelper_QT::comboBox_2_int32(m_yPositionAfterPrint_Control, 0);
    const auto show = [](QLabel* label, QDoubleSpinBox* box, bool visible) {
        if (label == nullptr || box == nullptr)
            return;
        label->setVisible(visible);
        box->setVisible(visible);
    };
    show(m_ySpace_Label, m_ySpace_SpinBox,
         mode == static_cast<int>(EAxisPosition::Space) ||
             mode == static_cast<int>(EAxisPosition::Space_Without_Backward));
    show(m_yDistance_Label, m_yDistance_SpinBox, mode == static_cast<int>(EAxisPosition::Distance));
    show(m_yTarget_Label, m_yTarget_SpinBox, mode == static_cast<int>(EAxisPosition::TargetPosition));
}

bool Advanced_Other_Control::Update_ConfigFile_2_UI()
{
    Info_Advanced_Other::SCommonData data;
    Info_Advanced_Other::CommonData_get(data);
    return CommonData_2_UI(data);
}

bool Advanced_Other_Control::CommonData_2_UI(const Info_Advanced_Other::SCommonData& data)
{
    const SPositionAfterPrint_Y& y = data.positionAfterPrint_Y;
    StaticHelper_QT::int32_2_comboBox(static_cast<int>(y.positionAfterPrint), m_yPositionAfterPrint_Control);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(y.spaceLength_mm),
                                           m_ySpace_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(y.targetPos_mm),
                                           m_yTarget_SpinBox);
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(y.distance_mm),
                                           m_yDistance_SpinBox);
    StaticHelper_QT::bool_2_checkBox(data.jumpWhite_X, m_xJumpWhite_CheckBox);
    StaticHelper_QT::bool_2_checkBox(data.jumpWhite_Y, m_yJumpWhite_CheckBox);
    if (m_xPositionAfterPrint_1 != nullptr)
        m_xPositionAfterPrint_1->Param_Set(data.positionAfterPrint_X_Positive);
    if (m_xPositionAfterPrint_2 != nullptr)
        m_xPositionAfterPrint_2->Param_Set(data.positionAfterPrint_X_Negative);
    return true;
}

bool Advanced_Other_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // What the page does not show (the third switch, the negative X position on a printer that
    // prints one direction) and the X positions not edited are written back as stored.
    Info_Advanced_Other::SCommonData data;
    if (!Info_Advanced_Other::CommonData_get(data))
    {
        // Storing now would overwrite those with defaults.
        KLOG(Error) << "failure";
        return false;
    }
    SPositionAfterPrint_Y& y = data.positionAfterPrint_Y;
    y.positionAfterPrint =
        static_cast<EAxisPosition>(StaticHelper_QT::comboBox_2_int32(m_yPositionAfterPrint_Control, 0));
    y.spaceLength_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_ySpace_SpinBox, 0.0f));
    y.targetPos_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_yTarget_SpinBox, 0.0f));
    y.distance_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
        StaticHelper_QT::doubleSpinBox_2_float(m_yDistance_SpinBox, 0.0f));
    data.jumpWhite_X = StaticHelper_QT::checkBox_2_bool(m_xJumpWhite_CheckBox);
    data.jumpWhite_Y = StaticHelper_QT::checkBox_2_bool(m_yJumpWhite_CheckBox);
    if (m_xPositionAfterPrint_1 != nullptr && m_xPosition_1_Edited)
        data.positionAfterPrint_X_Positive = m_xPositionAfterPrint_1->Param_Get();
    if (m_xPositionAfterPrint_2 != nullptr && m_xPosition_2_Edited)
        data.positionAfterPrint_X_Negative = m_xPositionAfterPrint_2->Param_Get();
    if (!Info_Advanced_Other::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Advanced_Other_Control::On_UIData_Changed()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool Advanced_Other_Control::m_yPositionAfterPrint_Control_currentTextChanged(const QString& text)
{
    Q_UNUSED(text);
    Update_UI_2_ConfigFile();
    Update_Visible_by_Mode();
    return true;
}

bool Advanced_Other_Control::m_xJumpWhite_CheckBox_stateChanged(int state)
{
    Q_UNUSED(state);
    if (StaticHelper_QT::checkBox_2_bool(m_xJumpWhite_CheckBox) &&
        !StaticHelper_QT::checkBox_2_bool(m_yJumpWhite_CheckBox))
        StaticHelper_QT::bool_2_checkBox(true, m_yJumpWhite_CheckBox);
    return Update_UI_2_ConfigFile();
}

bool Advanced_Other_Control::m_yJumpWhite_CheckBox_stateChanged(int state)
{
    Q_UNUSED(state);
    if (!StaticHelper_QT::checkBox_2_bool(m_yJumpWhite_CheckBox) &&
        StaticHelper_QT::checkBox_2_bool(m_xJumpWhite_CheckBox))
        StaticHelper_QT::bool_2_checkBox(false, m_xJumpWhite_CheckBox);
    return Update_UI_2_ConfigFile();
}
