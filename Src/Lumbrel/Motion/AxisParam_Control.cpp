/*
 * Shows the axis settings as one record and writes the whole record back on each edit. The
 * constructor fetches the texts, builds the controls the machine needs, loads the stored values
 * and lays out the page. After that an edit runs On_UIData_Changed, which stores through
 * Update_UI_2_ConfigFile and then reloads through Update_ConfigFile_2_UI. A null Y or Z box stands
 * for an axis the machine does not have, and the storing step relies on that.
 */
#include "AxisParam_Control.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"
#include "Info_AxisParam.h"
#include "StaticHelper_QT.h"

struct AxisParam_Control::SData
{
    Info_AxisParam::SDisplayData texts;
};

// The data must exist before the body runs, since Initialize_Control writes the texts into it. The
// result of Initialize_Control is not kept, so Initialize_Layout handles controls that were not
// made.
AxisParam_Control::AxisParam_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_data(std::make_unique<SData>())
{
    Initialize_Control();
    Initialize_Layout();
}

// Defined here, where SData is complete, because unique_ptr needs the full type to delete it.
AxisParam_Control::~AxisParam_Control() = default;

QCheckBox* AxisParam_Control::MoveCondition(int index) const
{
    // Valid indices are 0 to 2, in the order of conditionTexts; others give null, as does a valid
    // one if the controls were not built.
    return index >= 0 && index < 3 ? m_moveCondition[index] : nullptr;
}

QDoubleSpinBox* AxisParam_Control::SpinBox_Create(int maximum, int decimals)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(this);
    box->setDecimals(decimals);
    box->setRange(0, maximum);
    box->setAlignment(Qt::AlignCenter);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &AxisParam_Control::On_UIData_Changed);
    return box;
}

bool AxisParam_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // A reference to the same object that the next call fills, so it sees the texts although it is
    // bound first.
    const Info_AxisParam::SDisplayData& texts = m_data->texts;
    if (!Info_AxisParam::DisplayData_get(m_data->texts))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Both flags are read once, while the page is built. An axis switched on or off later does not
    // add or remove its row on an existing page.
    m_hasY = GC_Helper::AxisParam().AxisCommon_y().motor_exist;
    m_hasZ = GC_Helper::AxisParam().AxisCommon_z().zEnable;
    const auto label = [this](const std::wstring& text) {
        QLabel* made = StaticHelper_QT::label_create(text, this);
        made->setAlignment(Qt::AlignCenter);
        return made;
    };
    m_accDistance_X_Label = label(texts.accDistance_X);
    m_accDistance_X = SpinBox_Create(999999, 3);
    m_initPos_X_Label = label(texts.initPos_X);
    m_initPos_X = SpinBox_Create(99999, 2);
    if (m_hasY)
    {
        m_initPos_Y_Label = label(texts.initPos_Y);
        m_initPos_Y = SpinBox_Create(99999, 2);
    }
    if (m_hasZ)
    {
        m_initPos_Z_Label = label(texts.initPos_Z);
        m_initPos_Z = SpinBox_Create(99999, 2);
    }
    m_paramGroup = StaticHelper_QT::groupBox_create(texts.title2, this);
    auto* grid = new QGridLayout(m_paramGroup);
    int row = 0;
    int column = 0;
    // Labels and boxes alternate, so with 2 columns each pair shares a row. The pointers of an
    // absent axis are null here and are passed on as they are.
    for (QWidget* widget : {static_cast<QWidget*>(m_accDistance_X_Label), static_cast<QWidget*>(m_accDistance_X),
                            static_cast<QWidget*>(m_initPos_X_Label), static_cast<QWidget*>(m_initPos_X),
                            static_cast<QWidget*>(m_initPos_Y_Label), static_cast<QWidget*>(m_initPos_Y),
                            static_cast<QWidget*>(m_initPos_Z_Label), static_cast<QWidget*>(m_initPos_Z)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 2);
    // The order fixes what each index means: 0 tray, 1 print origin Z, 2 wiper.
    // Update_ConfigFile_2_UI and Update_UI_2_ConfigFile use the same numbers, so a change of order
    // has to be made in all three.
    const std::wstring* conditionTexts[] = {&texts.yMove_Motor2Origin_Tray, &texts.yMove_Motor2PrintOrigin_Z, &texts.yMove_Motor2Origin_Wiper};
    for (int i = 0; i < 3; ++i)
    {
        m_moveCondition[i] = StaticHelper_QT::CheckBox_Create(*conditionTexts[i], this);
        connect(m_moveCondition[i], &QCheckBox::toggled, this, &AxisParam_Control::On_UIData_Changed);
    }
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void AxisParam_Control::Initialize_Layout()
{
    auto* page = new QGridLayout(this);
    if (m_paramGroup != nullptr)
        page->addWidget(m_paramGroup, 0, 0);
    QGroupBox* conditions = StaticHelper_QT::groupBox_create(m_data->texts.yMoveCondition, this);
    auto* column = new QGridLayout(conditions);
    for (int i = 0; i < 3; ++i)
    {
        if (m_moveCondition[i] != nullptr)
            column->addWidget(m_moveCondition[i], i, 0);
    }
    page->addWidget(conditions, 1, 0);
}

bool AxisParam_Control::Update_ConfigFile_2_UI()
{
    Info_AxisParam::SCommonData record;
    // The record is read completely before a control is touched, so a failed read leaves the page
    // as it was.
    if (!Info_AxisParam::CommonData_get(record))
        return false;
    StaticHelper_QT::float_2_doubleSpinBox(record.accDistance_X, m_accDistance_X);
    StaticHelper_QT::float_2_doubleSpinBox(record.initPos_X, m_initPos_X);
    StaticHelper_QT::float_2_doubleSpinBox(record.initPos_Y, m_initPos_Y);
    StaticHelper_QT::float_2_doubleSpinBox(record.initPos_Z, m_initPos_Z);
    StaticHelper_QT::bool_2_checkBox(record.yMove_Motor2Origin_Tray, m_moveCondition[0]);
    StaticHelper_QT::bool_2_checkBox(record.yMove_Motor2PrintOrigin_Z, m_moveCondition[1]);
    StaticHelper_QT::bool_2_checkBox(record.yMove_Motor2Origin_Wiper, m_moveCondition[2]);
    return true;
}

bool AxisParam_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_AxisParam::SCommonData record;
    record.accDistance_X = StaticHelper_QT::doubleSpinBox_2_float(m_accDistance_X, 0.0f);
    record.initPos_X = StaticHelper_QT::doubleSpinBox_2_float(m_initPos_X, 0.0f);
    // An axis the machine lacks keeps its stored position (a change elsewhere must not wipe it).
    Info_AxisParam::SCommonData stored;
    // The settings are read only if at least one box is missing, and a failed read stops the store
    // before anything is written. With a Y axis, no Z axis and a stored Z of 12.5, Y comes from
    // its box and Z is written back as 12.5.
    if ((m_initPos_Y == nullptr || m_initPos_Z == nullptr) && !Info_AxisParam::CommonData_get(stored))
    {
        KLOG(Error) << "failure";
        return false;
    }
    record.initPos_Y = m_initPos_Y != nullptr ? StaticHelper_QT::doubleSpinBox_2_float(m_initPos_Y, 0.0f) : stored.initPos_Y;
    record.initPos_Z = m_initPos_Z != nullptr ? StaticHelper_QT::doubleSpinBox_2_float(m_initPos_Z, 0.0f) : stored.initPos_Z;
    record.yMove_Motor2Origin_Tray = StaticHelper_QT::checkBox_2_bool(m_moveCondition[0]);
    record.yMove_Motor2PrintOrigin_Z = StaticHelper_QT::checkBox_2_bool(m_moveCondition[1]);
    record.yMove_Motor2Origin_Wiper = StaticHelper_QT::checkBox_2_bool(m_moveCondition[2]);
    if (!Info_AxisParam::CommonData_set(record))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool AxisParam_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Reached only after a successful store; on failure the page keeps what the operator entered.
    Update_ConfigFile_2_UI();
    return true;
}
