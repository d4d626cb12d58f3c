/*
 * Lets the operator set up the verify pattern and keeps the page and the stored configuration in
 * step. The constructor builds the controls, fills them from the configuration and then lays them
 * out. From then on a change in an editable control stores all of the inputs and reloads the page,
 * because the step label and the job width are results that come back with the stored data.
 * Printing passes only the pattern type and none of the page's values.
 */
#include "Cali_Horizon_Verify_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CaliPage_Common.h"
#include "EPrintType.h"
#include "StaticHelper_QT.h"

namespace
{
QSpinBox* Cali_Horizon_Verify_Control_SpinBox(QWidget* parent, int minimum)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    // Setting the range can move the new box's value, as from 0 to 1 for a minimum of 1, and that
    // emits valueChanged. It happens here, before the caller connects the signal, so nothing is
    // stored during set-up.
    box->setRange(minimum, 99999);
    return box;
}

QDoubleSpinBox* Cali_Horizon_Verify_Control_LengthBox(QWidget* parent, double maximum)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0, maximum);
    box->setDecimals(2);
    return box;
}
} // namespace

Cali_Horizon_Verify_Control::Cali_Horizon_Verify_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

Cali_Horizon_Verify_Control::~Cali_Horizon_Verify_Control() = default;

bool Cali_Horizon_Verify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Without the display texts and the scan mode list no control is made: the pointers stay null
    // and the page is left empty.
    if (!Info_Cali_Horizon_Verify::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_scanMode_Label = StaticHelper_QT::label_create(m_displayData.scanModeLabel, this);
    m_scanMode_Control = StaticHelper_QT::comboBox_create(m_displayData.scanModeList, this);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_scanMode_Control);
    connect(m_scanMode_Control, &QComboBox::currentTextChanged, this, &Cali_Horizon_Verify_Control::On_UIData_Changed);

    m_countA_Label = StaticHelper_QT::label_create(m_displayData.countALabel, this);
    m_countA_Control = Cali_Horizon_Verify_Control_SpinBox(this, 1);
    m_step_Label = StaticHelper_QT::label_create(L"", this);
    m_step_Control = Cali_Horizon_Verify_Control_SpinBox(this, 0);
    m_countB_Label = StaticHelper_QT::label_create(m_displayData.countBLabel, this);
    m_countB_Control = Cali_Horizon_Verify_Control_SpinBox(this, 1);
    // Connected while the length boxes are still null. The slot reads every input, so none of
    // these values may change before the boxes below are made.
    for (QSpinBox* box : {m_countA_Control, m_step_Control, m_countB_Control})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &Cali_Horizon_Verify_Control::On_UIData_Changed);

    m_lengthA_Label = StaticHelper_QT::label_create(m_displayData.lengthALabel, this);
    m_lengthA_Control = Cali_Horizon_Verify_Control_LengthBox(this, 99999);
    m_lengthB_Label = StaticHelper_QT::label_create(m_displayData.lengthBLabel, this);
    m_lengthB_Control = Cali_Horizon_Verify_Control_LengthBox(this, 99999);
    for (QDoubleSpinBox* box : {m_lengthA_Control, m_lengthB_Control})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &Cali_Horizon_Verify_Control::On_UIData_Changed);
    m_jobWidth_Label = StaticHelper_QT::label_create(m_displayData.jobWidthLabel, this);
    m_jobWidth_Control = Cali_Horizon_Verify_Control_LengthBox(this, 999999);
    // Output only: the operator cannot edit it, and Update_UI_2_ConfigFile does not read it.
    m_jobWidth_Control->setEnabled(false);

    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(false, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_Horizon_Verify_Control::m_applyPrintButtonControl_clicked_Print);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_Horizon_Verify_Control::m_applyPrintButtonControl_clicked_Apply);
    return Update_ConfigFile_2_UI();
}

void Cali_Horizon_Verify_Control::Initialize_Layout()
{
    auto* inner = new QWidget(this);
    auto* grid = new QGridLayout(inner);
    grid->setAlignment(Qt::AlignCenter);
    if (m_scanMode_Control)
    {
        const std::pair<QWidget*, QWidget*> rows[] = {
            {m_scanMode_Label, m_scanMode_Control}, {m_countA_Label, m_countA_Control},
            {m_step_Label, m_step_Control},         {m_countB_Label, m_countB_Control},
            {m_lengthA_Label, m_lengthA_Control},   {m_lengthB_Label, m_lengthB_Control},
            {m_jobWidth_Label, m_jobWidth_Control}};
        int row = 0;
        for (const auto& [label, widget] : rows)
        {
            grid->addWidget(label, row, 0);
            grid->addWidget(widget, row, 1);
            ++row;
        }
        // The pairs fill rows 0 to 6, so the buttons take row 7 across both columns; another pair
        // in the list needs this number raised.
        grid->addWidget(m_applyPrintButtonControl, 7, 0, 1, 2, Qt::AlignRight);
    }
    CaliPage_Common::Scroll_Place(this, inner);
}

bool Cali_Horizon_Verify_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    // A null scan mode box means that Initialize_Control stopped before making the controls, so
    // the other pointers must not be used either.
    if (!m_scanMode_Control)
        return false;
    Info_Cali_Horizon_Verify::SCommonData data{};
    Info_Cali_Horizon_Verify::CommonData_get(data);
    StaticHelper_QT::ComboBox_SetValue_int(m_scanMode_Control, data.scanMode);
    StaticHelper_QT::int32_2_spinBox(data.countA, m_countA_Control);
    // The text of this label comes with the data, which is why the label was created empty.
    m_step_Label->setText(QString::fromStdWString(data.stepLabel));
    StaticHelper_QT::int32_2_spinBox(data.stepCount, m_step_Control);
    StaticHelper_QT::int32_2_spinBox(data.countB, m_countB_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.lengthA, m_lengthA_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.lengthB, m_lengthB_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.jobWidth, m_jobWidth_Control);
    return true;
}

bool Cali_Horizon_Verify_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // stepLabel and jobWidth keep their defaults here, since they are results and not inputs.
    Info_Cali_Horizon_Verify::SCommonData data{};
    data.scanMode = StaticHelper_QT::comboBox_2_int32(m_scanMode_Control, 0);
    data.countA = m_countA_Control->value();
    data.stepCount = m_step_Control->value();
    data.countB = m_countB_Control->value();
    // The cast keeps both decimals over the whole range of the box, as a float below 131072 has
    // steps of 1/128 or finer: 99999.99 becomes 99999.9921875, which still rounds to 99999.99.
    data.lengthA = static_cast<float>(m_lengthA_Control->value());
    data.lengthB = static_cast<float>(m_lengthB_Control->value());
    if (!Info_Cali_Horizon_Verify::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_Horizon_Verify_Control::On_UIData_Changed()
{
    // The step label and the job width follow the values just stored.
    return CaliPage_Common::StoreThenReload([this] { return Update_UI_2_ConfigFile(); },
                                            [this] { return Update_ConfigFile_2_UI(); });
}

bool Cali_Horizon_Verify_Control::Print()
{
    return CaliPage_Common::Pattern_Print(EPrintType::Pattern_Horion_Verify);
}

void Cali_Horizon_Verify_Control::m_applyPrintButtonControl_clicked_Print()
{
    // Shows the stored values once more before printing. The result is not checked, so Print runs
    // even if the reload returns false.
    Update_ConfigFile_2_UI();
    Print();
}

void Cali_Horizon_Verify_Control::m_applyPrintButtonControl_clicked_Apply()
{
    // There is nothing to store at this point, as On_UIData_Changed handles each edit when it is
    // made; the button only reloads.
    Update_ConfigFile_2_UI();
}
