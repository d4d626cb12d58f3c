/*
 * Builds a page that edits two stored values, the X limit and the step, and starts and stops a run
 * through Info_SimulatePrint. Values travel both ways: Update_ConfigFile_2_UI fills the boxes from
 * the store, and a change in either box goes through On_UIData_Changed back to it. Start, Stop and
 * the release in the destructor act on the same m_thread. On_Fallowmere_Changed sets from the
 * printer status which controls can be used, so it has to run again when that status changes.
 */
#include "SimulatePrint_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "EFallowmere.h"
#include "PS_Helper.h"
#include "StaticHelper_QT.h"

SimulatePrint_Control::SimulatePrint_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // The controls come before the layout, which places them. A failure here needs no test,
    // because Initialize_Layout recognises it by the null X limit box.
    Initialize_Control();
    Initialize_Layout();
    // The status rule from the start: Start, the X limit and the take-position button send to the
    // board, and nothing else guards them before the first status message.
    On_Fallowmere_Changed();
}

SimulatePrint_Control::~SimulatePrint_Control()
{
    // A destructor has no result to hand back, so a failed release can only be logged.
    if (!Info_SimulatePrint::SimulatePrint_Release(m_thread))
        KLOG(Error) << "failure: release the simulated print";
}

bool SimulatePrint_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_SimulatePrint::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: display texts";
        // Without texts the group is the one widget made. The other pointers stay null, and
        // Initialize_Layout and On_Fallowmere_Changed test for that.
        m_groupBox = new QGroupBox(this);
        return false;
    }
    m_groupBox = StaticHelper_QT::groupBox_create(m_displayData.title, this);
    m_limitPos_X_Label = StaticHelper_QT::label_create(m_displayData.limitPos_X, m_groupBox);
    m_limitPos_X_Control = StaticHelper_QT::doubleSpinBox_create(m_groupBox);
    // Range and decimals are set before the stored value arrives, because the box clamps and
    // rounds what it is given: 123.456 is held as 123.46.
    m_limitPos_X_Control->setRange(0, 9999999);
    m_limitPos_X_Control->setDecimals(2);
    m_limitPos_X_Control->setAlignment(Qt::AlignCenter);
    m_button_CurrentPos2MaxPos = StaticHelper_QT::button_create(m_displayData.currentPos_2_MaxPos, m_groupBox);
    m_step_Label = StaticHelper_QT::label_create(m_displayData.step, m_groupBox);
    m_step_Control = StaticHelper_QT::spinBox_create(m_groupBox);
    m_step_Control->setRange(0, 999999);
    m_step_Control->setValue(0);
    m_step_Control->setAlignment(Qt::AlignCenter);
    m_button_Start = StaticHelper_QT::button_create(m_displayData.start, m_groupBox);
    m_button_Stop = StaticHelper_QT::button_create(m_displayData.stop, m_groupBox);

    connect(m_limitPos_X_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &SimulatePrint_Control::On_UIData_Changed);
    connect(m_step_Control, qOverload<int>(&QSpinBox::valueChanged), this, &SimulatePrint_Control::On_UIData_Changed);
    connect(m_button_CurrentPos2MaxPos, &QPushButton::clicked, this,
            &SimulatePrint_Control::m_button_CurrentPos2MaxPos_clicked);
    connect(m_button_Start, &QPushButton::clicked, this, &SimulatePrint_Control::m_button_Start_clicked);
    connect(m_button_Stop, &QPushButton::clicked, this, &SimulatePrint_Control::m_button_Stop_clicked);
    Update_ConfigFile_2_UI();
    return true;
}

void SimulatePrint_Control::Initialize_Layout()
{
    auto* page = new QGridLayout(this);
    page->addWidget(m_groupBox, 0, 0);
    if (m_limitPos_X_Control == nullptr)
        return; // no texts, no widgets: the empty group
    auto* grid = new QGridLayout(m_groupBox);
    grid->addWidget(m_limitPos_X_Label, 0, 0);
    grid->addWidget(m_limitPos_X_Control, 0, 1);
    grid->addWidget(m_button_CurrentPos2MaxPos, 1, 0, 1, 2, Qt::AlignRight);
    grid->addWidget(m_step_Label, 2, 0);
    grid->addWidget(m_step_Control, 2, 1);
    grid->addWidget(m_button_Start, 3, 0, Qt::AlignRight);
    grid->addWidget(m_button_Stop, 3, 1, Qt::AlignRight);
}

bool SimulatePrint_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    // Both values are read into this local copy before either box is touched, so a store set off
    // by the first box's change cannot alter what the second box gets.
    Info_SimulatePrint::SCommonData data;
    if (!Info_SimulatePrint::CommonData_get(data))
    {
        KLOG(Error) << "failure: read the values";
        return false;
    }
    StaticHelper_QT::float_2_doubleSpinBox(data.limitPos_X, m_limitPos_X_Control);
    StaticHelper_QT::int32_2_spinBox(data.step, m_step_Control);
    return true;
}

bool SimulatePrint_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_SimulatePrint::SCommonData data;
    // The two values are stored as one record, so a change of one box writes the current content
    // of both.
    data.limitPos_X = StaticHelper_QT::doubleSpinBox_2_float(m_limitPos_X_Control, 0.0f);
    data.step = StaticHelper_QT::spinBox_2_int32(m_step_Control, 0);
    if (!Info_SimulatePrint::CommonData_set(data))
    {
        KLOG(Error) << "failure: store the values";
        return false;
    }
    return true;
}

bool SimulatePrint_Control::On_UIData_Changed()
{
    Update_UI_2_ConfigFile();
    return true;
}

bool SimulatePrint_Control::m_button_CurrentPos2MaxPos_clicked()
{
    // The new limit goes to the store, not to the box, so the boxes are refilled after this call;
    // reading first would show the old limit.
    Info_SimulatePrint::CurrentPos_2_MaxPos();
    Update_ConfigFile_2_UI();
    return true;
}

bool SimulatePrint_Control::m_button_Start_clicked()
{
    KLOG_SCOPE();
    // The page never assigns m_thread itself; it passes the pointer to the start, stop and release
    // calls.
    if (!Info_SimulatePrint::SimulatePrint_Start(m_thread))
    {
        KLOG(Error) << "failure: start the simulated print";
        return false;
    }
    return true;
}

bool SimulatePrint_Control::m_button_Stop_clicked()
{
    KLOG_SCOPE();
    if (!Info_SimulatePrint::SimulatePrint_Stop(m_thread))
    {
        KLOG(Error) << "failure: stop the simulated print";
        return false;
    }
    return true;
}

void SimulatePrint_Control::On_Fallowmere_Changed()
{
    if (m_button_Start == nullptr)
        return;
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    const bool ready = status == EFallowmere::Ready;
    // Ready enables Start, the X limit and the take-position button; Simulate_Print enables Stop
    // alone; under another status all four are off. The step box is left out of the rule and stays
    // usable.
    m_button_Start->setEnabled(ready);
    m_limitPos_X_Control->setEnabled(ready);
    m_button_CurrentPos2MaxPos->setEnabled(ready);
    m_button_Stop->setEnabled(status == EFallowmere::Simulate_Print);
}
