/*
 * Builds the bar of quick print settings and keeps it in step with the stored records. The
 * constructor makes the menu actions, then the controls, then the grid; controls the configuration
 * leaves out stay null, and later code tests for that. An operator's change runs a slot that
 * copies the stored record, alters its field and stores the record again, while the two
 * corrections go to the running job's parameters instead. In the other direction On_Brannoch takes
 * bus messages, enables controls by printer status and refreshes values. PrintElement_Set ties the
 * pass box to one job.
 */
#include "MainWnd_HotParamBar.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <cstring>

#include "AutoReportValue.h"
#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_PrintSpeed.h"
#include "EFallowmere.h"
#include "ELCDDataType.h"
#include "EMotorId.h"
#include "EPrinterStyle.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "JobInformation.h"
#include "Kelmarsh.h"
#include "LumbrelText.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "PrintElement_Job.h"
#include "Serialize_JobInformation.h"
#include "StaticHelper_QT.h"
#include "Tessaline.h"
#include "TolvUIHelper.h"

namespace
{
// Bus ids of the main program's numbering that the bar acts on; 46 (the X print origin changed) has
// no name of its own on the bus.
constexpr int MainWnd_HotParamBar_Msg_Fallowmere = 1;
constexpr int MainWnd_HotParamBar_Msg_PrintProcessEnd = 14;
constexpr int MainWnd_HotParamBar_Msg_LcdKey = 39;
constexpr int MainWnd_HotParamBar_Msg_OriginX = 46;

// The limit applies to the number shown, so it counts in the current length unit and not in
// millimetres.
constexpr double MainWnd_HotParamBar_OriginMax = 999999.0;
// Origin_X_Store sets one of the two on each change, so the accepted style also takes away the red
// of an earlier refusal.
const char* const MainWnd_HotParamBar_Refused = "QDoubleSpinBox{ background-color: red;}";
const char* const MainWnd_HotParamBar_Accepted = "QDoubleSpinBox{ background-color: white;}";

QString MainWnd_HotParamBar_Q(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Makes an origin box from a stored length in millimetres, shown in the current unit. Range and
// decimals are set before the value, because a spin box cuts and rounds what it is given: a plain
// QDoubleSpinBox ends at 99.99, so 150 set too early would become 99.99. With the range used here
// a negative stored origin would show as 0.
QDoubleSpinBox* MainWnd_HotParamBar_Origin(QWidget* parent, const std::wstring& tooltip, float mm)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0.0, MainWnd_HotParamBar_OriginMax);
    box->setDecimals(2);
    box->setSingleStep(1.0);
    if (!tooltip.empty())
        box->setToolTip(MainWnd_HotParamBar_Q(tooltip));
    StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm), box);
    return box;
}

// A check box the operator may not switch ignores the mouse and takes no focus.
void MainWnd_HotParamBar_Lock(QCheckBox* box, bool editable)
{
    if (editable)
        return;
    // Unlike setEnabled(false) this leaves the box looking normal, and code can still change its
    // state. Enabling the box later, as Fallowmere_Apply does, does not lift the lock.
    box->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    box->setFocusPolicy(Qt::NoFocus);
}

// A margin-free row aligned left; null when it would hold nothing.
QHBoxLayout* MainWnd_HotParamBar_Row(std::initializer_list<QWidget*> widgets)
{
    // Optional controls are passed as null when the configuration leaves them out, so one list of
    // widgets serves each configuration.
    if (std::none_of(widgets.begin(), widgets.end(), [](QWidget* w) { return w != nullptr; }))
        return nullptr;
    // Made without a parent; the grid it is added to takes it over.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    for (QWidget* widget : widgets)
    {
        if (widget != nullptr)
            row->addWidget(widget);
    }
    return row;
}

// Puts the widgets into a container of their own, so that one setVisible on the container shows or
// hides them together. Null entries are skipped, and the result is never null, even when it holds
// nothing.
QWidget* MainWnd_HotParamBar_Group(QWidget* parent, std::initializer_list<QWidget*> widgets)
{
    auto* group = new QWidget(parent);
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    for (QWidget* widget : widgets)
    {
        if (widget != nullptr)
        {
            widget->setParent(group);
            row->addWidget(widget);
        }
    }
    return group;
}

// Takes null, so callers need not know which controls this configuration has.
void MainWnd_HotParamBar_Enable(QWidget* widget, bool enabled)
{
    if (widget != nullptr)
        widget->setEnabled(enabled);
}

// Selects the item of that data with the box's signals blocked; none of that data leaves it.
void MainWnd_HotParamBar_Show(QComboBox* box, int value)
{
    StaticHelper_QT::ComboBox_SetValue_int(box, value);
}

int MainWnd_HotParamBar_Data(QComboBox* box)
{
    return StaticHelper_QT::comboBox_2_int32(box, 0);
}

// The index is the stored mode: a Mode of 1 shows Pass_2. Another order would give the stored
// numbers another meaning.
const char* const MainWnd_HotParamBar_DuplicateNames[] = {"None", "Pass_2", "Pass_4"};
} // namespace

MainWnd_HotParamBar::MainWnd_HotParamBar(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("MainWnd_HotParamBar"));
    // Initialize_Layout places only what exists by then, so it has to run after
    // Initialize_Control.
    Initialize_Action();
    Initialize_Control();
    Initialize_Layout();
}

MainWnd_HotParamBar::~MainWnd_HotParamBar() = default;

void MainWnd_HotParamBar::Initialize_Action()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    // The slots take no argument, so Qt drops the checked flag of triggered; each slot reads the
    // state from the action through sender().
    const auto make = [this](const QString& text, bool (MainWnd_HotParamBar::*slot)()) {
        auto* action = new QAction(text, this);
        action->setCheckable(true);
        // triggered fires on the operator's choice and not on setChecked, so ContextMenu_Actions
        // can set the ticks without storing anything.
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The setting is read once: without a Z axis now, the action stays null for the life of the
    // bar.
    if (GC_Helper::AxisParam().AxisCommon_z().zEnable)
    {
        // The table's low ids hold other words here: the later "Axis" is named directly.
        m_action_ZAxis =
            make(MainWnd_HotParamBar_Q(texts.StringConnect({std::wstring(L"Z"), texts.StringResource(25)})),
                 &MainWnd_HotParamBar::m_action_ZAxis_triggered);
    }
    m_action_Debug = make(LumbrelText::Join({92}), &MainWnd_HotParamBar::m_action_Debug_triggered);
    m_action_X_Origin =
        make(QStringLiteral("X") + LumbrelText::Text(292), &MainWnd_HotParamBar::m_action_X_Origin_triggered);
    if (GC_Helper::AxisParam().AxisCommon_y().originEditable)
        m_action_Y_Origin =
            make(QStringLiteral("Y") + LumbrelText::Text(292), &MainWnd_HotParamBar::m_action_Y_Origin_triggered);
}

void MainWnd_HotParamBar::Initialize_Control()
{
    KLOG_SCOPE();
    // A failure is only logged; the bar is still built with whatever texts the structure holds.
    if (!Info_HotParamBar::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: the bar's texts";
    Initialize_Control_Origins();
    Initialize_Control_Corrections();
    Initialize_Control_Modes();
}

// Makes the origin groups for X, Y and Z. Each box gets its stored value before its signal is
// connected, so that building the bar does not write the settings back.
void MainWnd_HotParamBar::Initialize_Control_Origins()
{
    const bool style6 = GC_Helper::DPConfig().CommonData().PrinterStyle == static_cast<int32_t>(EPrinterStyle::Ve06);
    const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
    m_origin_x_Label = StaticHelper_QT::label_create(m_displayData.origin_X, this);
    m_origin_x_Control_Positive = MainWnd_HotParamBar_Origin(this, m_displayData.origin_X_Positive, x.Origin_mm);
    m_origin_x_Control_Positive->setObjectName(QStringLiteral("HotParamBar_Origin_X_Positive"));
    // Only this printer style has a second, negative origin. For the others the pointer stays
    // null, and the group and the enabling code pass over it.
    if (style6)
    {
        m_origin_x_Control_Negative =
            MainWnd_HotParamBar_Origin(this, m_displayData.origin_X_Negative, x.Origin_Negative_mm);
        m_origin_x_Control_Negative->setObjectName(QStringLiteral("HotParamBar_Origin_X_Negative"));
    }
    m_origin_x_Widget =
        MainWnd_HotParamBar_Group(this, {m_origin_x_Label, m_origin_x_Control_Positive, m_origin_x_Control_Negative});
    // The group exists even when hidden, so the context menu can bring it back without rebuilding
    // the bar.
    m_origin_x_Widget->setVisible(x.originOnBar);
    connect(m_origin_x_Control_Positive, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWnd_HotParamBar::m_origin_x_Control_Positive_valueChanged);
    if (m_origin_x_Control_Negative != nullptr)
        connect(m_origin_x_Control_Negative, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &MainWnd_HotParamBar::m_origin_x_Control_Negative_valueChanged);

    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    if (y.originEditable)
    {
        m_origin_y_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.origin_Y, this);
        StaticHelper_QT::bool_2_checkBox(y.printFromOrigin_enable, m_origin_y_CheckBox);
        // The lock covers only the check box; the value boxes still follow its state.
        MainWnd_HotParamBar_Lock(m_origin_y_CheckBox, y.originCheckBox_enable);
        m_origin_y_Control_Positive = MainWnd_HotParamBar_Origin(this, m_displayData.origin_Y_Positive, y.Origin_mm);
        m_origin_y_Control_Positive->setEnabled(y.printFromOrigin_enable);
        if (style6)
        {
            m_origin_y_Control_Negative =
                MainWnd_HotParamBar_Origin(this, m_displayData.origin_Y_Negative, y.Origin_Negative_mm);
            m_origin_y_Control_Negative->setEnabled(y.printFromOrigin_enable);
        }
    }
    // Made even when the Y origin is not editable, then as an empty container. So
    // m_origin_y_Widget is never null after this point, unlike m_origin_z_Widget.
    m_origin_y_Widget = MainWnd_HotParamBar_Group(
        this, {m_origin_y_CheckBox, m_origin_y_Control_Positive, m_origin_y_Control_Negative});
    m_origin_y_Widget->setVisible(y.originOnBar);
    // The check box and the positive box are made together, so this one test covers both
    // connections.
    if (m_origin_y_CheckBox != nullptr)
    {
        connect(m_origin_y_CheckBox, &QCheckBox::stateChanged, this,
                &MainWnd_HotParamBar::m_origin_y_CheckBox_stateChanged);
        connect(m_origin_y_Control_Positive, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &MainWnd_HotParamBar::m_origin_y_Control_Positive_valueChanged);
    }
    if (m_origin_y_Control_Negative != nullptr)
        connect(m_origin_y_Control_Negative, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &MainWnd_HotParamBar::m_origin_y_Control_Negative_valueChanged);

    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    // Without a Z axis the four Z members stay null. The Z part has to remain the last in this
    // method, since this return would skip whatever came after it.
    if (!z.zEnable)
        return;
    m_origin_z_CheckBox = StaticHelper_QT::CheckBox_Create(m_displayData.origin_Z, this);
    StaticHelper_QT::bool_2_checkBox(z.printFromOrigin_enable, m_origin_z_CheckBox);
    MainWnd_HotParamBar_Lock(m_origin_z_CheckBox, z.originCheckBox_enable);
    m_origin_z_Control = MainWnd_HotParamBar_Origin(this, std::wstring(), z.printOrigin_mm);
    m_origin_z_Control->setEnabled(z.printFromOrigin_enable);
    m_origin_z_Widget = MainWnd_HotParamBar_Group(this, {m_origin_z_CheckBox, m_origin_z_Control});
    m_origin_z_Widget->setVisible(z.originOnBar);
    connect(m_origin_z_CheckBox, &QCheckBox::stateChanged, this,
            &MainWnd_HotParamBar::m_origin_z_CheckBox_stateChanged);
    connect(m_origin_z_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWnd_HotParamBar::m_origin_z_Control_valueChanged);
}

void MainWnd_HotParamBar::Initialize_Control_Corrections()
{
    m_stepCorrection_Label = new QLabel(LumbrelText::Text(407), this);
    m_stepCorrection_Control = StaticHelper_QT::spinBox_create(this);
    m_stepCorrection_Control->setAlignment(Qt::AlignCenter);
    // Set before the value, because a plain QSpinBox covers only 0 to 99 and would cut the rest.
    // The value below changes sign on the way: a stored detail of 12 shows as -12.
    m_stepCorrection_Control->setRange(-999999, 999999);
    // The sign the job parameters show: the stored fine correction is kept negated.
    StaticHelper_QT::int32_2_spinBox(-GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y).detail,
                                     m_stepCorrection_Control);
    // Off until Fallowmere_Apply finds the printer printing.
    m_stepCorrection_Control->setEnabled(false);
    connect(m_stepCorrection_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &MainWnd_HotParamBar::stepCorrection_Control_valueChanged);

    m_bidirCorrection_Label = new QLabel(LumbrelText::Text(38), this);
    m_bidirCorrection_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_bidirCorrection_Control->setAlignment(Qt::AlignCenter);
    m_bidirCorrection_Control->setRange(-9999.0, 9999.0);
    // One decimal is kept: 1.26 set in this box becomes 1.3, and that rounded value is the one its
    // signal reports.
    m_bidirCorrection_Control->setDecimals(1);
    StaticHelper_QT::float_2_doubleSpinBox(0.0f, m_bidirCorrection_Control);
    m_bidirCorrection_Control->setEnabled(false);
    connect(m_bidirCorrection_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &MainWnd_HotParamBar::bidirCorrection_Control_valueChanged);
    // Runs after both label and box pairs exist, since it skips null pointers and would leave a
    // pair made later visible.
    AdjustCaliInfo_Visible_Set(GC_Helper::BasicConfig().BasicCommonParam().CorrectionControls_Show);
}

void MainWnd_HotParamBar::Initialize_Control_Modes()
{
    const CSerialize_LocalString& texts = CC_LocalString();
    m_printSpeed_Label = StaticHelper_QT::label_create(m_displayData.printSpeed, this);
    m_printSpeed_Control = StaticHelper_QT::comboBox_create(m_displayData.printSpeedModes, this);
    m_printSpeed_Control->setObjectName(QStringLiteral("HotParamBar_PrintSpeed"));
    // The current mode is selected before the connection below, so showing it is not taken for the
    // operator's choice.
    MainWnd_HotParamBar_Show(m_printSpeed_Control, GC_Helper::PrintSpeed().speed_mode_cur());
    connect(m_printSpeed_Control, &QComboBox::currentTextChanged, this,
            &MainWnd_HotParamBar::m_printSpeed_Control_currentTextChanged);

    m_pass_Label = new QLabel(MainWnd_HotParamBar_Q(texts.StringConnect({std::wstring(L"Pass")})), this);
    m_pass_Control = new QComboBox(this);
    m_pass_Control->setObjectName(QStringLiteral("HotParamBar_Pass"));
    // A placeholder until PrintElement_Set replaces it with the pass numbers that fit the job. It
    // is added before the connection, so it triggers no storing.
    m_pass_Control->addItem(QStringLiteral("1"), 1);
    connect(m_pass_Control, &QComboBox::currentTextChanged, this,
            &MainWnd_HotParamBar::pass_Control_currentTextChanged);

    m_scanMode_x_Label = StaticHelper_QT::label_create(m_displayData.scanMode, this);
    m_scanMode_x_Control = StaticHelper_QT::comboBox_create(m_displayData.scanModes, this);
    m_scanMode_x_Control->setObjectName(QStringLiteral("HotParamBar_ScanMode"));
    MainWnd_HotParamBar_Show(m_scanMode_x_Control, GC_Helper::BasicConfig().BasicCommonParam().ScanMode);
    connect(m_scanMode_x_Control, &QComboBox::currentTextChanged, this,
            &MainWnd_HotParamBar::m_scanMode_x_Control_currentTextChanged);

    const CSerialize_DPConfig& dp = GC_Helper::DPConfig();
    // The three widgets of this row are made together or not at all; when null, their row is left
    // out of the grid.
    if (dp.MediaTypeOnImportantSetting())
    {
        m_configType_Label = StaticHelper_QT::label_create(m_displayData.extraLabel, this);
        m_configType_Control = new QComboBox(this);
        m_configType_Edit = new QPushButton(LumbrelText::Text(123), this);
        connect(m_configType_Control, &QComboBox::currentTextChanged, this,
                &MainWnd_HotParamBar::configType_Control_currentTextChanged);
        connect(m_configType_Edit, &QPushButton::clicked, this, &MainWnd_HotParamBar::configType_Edit_clicked);
    }

    if (dp.DuplicateParam_Store().Exist)
    {
        m_duplicate_mode_Label = new QLabel(LumbrelText::Join({120}), this);
        m_duplicate_mode_Control = new QComboBox(this);
        m_duplicate_mode_Control->setObjectName(QStringLiteral("HotParamBar_Duplicate"));
        // The bound has to equal the number of names in MainWnd_HotParamBar_DuplicateNames. The
        // loop index becomes the item's data and so the Mode that gets stored.
        for (int mode = 0; mode < 3; ++mode)
            m_duplicate_mode_Control->addItem(QString::fromLatin1(MainWnd_HotParamBar_DuplicateNames[mode]), mode);
        MainWnd_HotParamBar_Show(m_duplicate_mode_Control, dp.DuplicateParam_Store().Mode);
        connect(m_duplicate_mode_Control, &QComboBox::currentTextChanged, this,
                &MainWnd_HotParamBar::m_duplicate_mode_Control_currentTextChanged);
    }

    const SCurValueAndList<ELoopMode>& loop = dp.LoopModeInfo();
    // With fewer than two modes there is nothing to choose, so label and box stay null and the row
    // is left out.
    if (loop.List.size() >= 2)
    {
        m_loopMode_Label = new QLabel(LumbrelText::Join({238, 265}), this);
        m_loopMode_Control = new QComboBox(this);
        m_loopMode_Control->setObjectName(QStringLiteral("HotParamBar_LoopMode"));
        for (const ELoopMode mode : loop.List)
            m_loopMode_Control->addItem(TolvUIHelper::ToQString_ELoopMode(mode), static_cast<int>(mode));
        // A stored mode that is not in the list leaves the first item showing; the record itself
        // stays as it is until the operator picks another item.
        MainWnd_HotParamBar_Show(m_loopMode_Control, static_cast<int>(loop.CurValue));
        connect(m_loopMode_Control, &QComboBox::currentTextChanged, this,
                &MainWnd_HotParamBar::m_loopMode_Control_currentTextChanged);
    }

    const SStepModeParam& step = dp.StepModeParam();
    // As with the loop modes, a list of one entry gives no control.
    if (step.List.size() >= 2)
    {
        m_stepMode_Label = new QLabel(LumbrelText::Join({406, 265}), this);
        m_stepMode_Control = new QComboBox(this);
        m_stepMode_Control->setObjectName(QStringLiteral("HotParamBar_StepMode"));
        for (const EStepMode mode : step.List)
            m_stepMode_Control->addItem(MainWnd_HotParamBar_Q(Enum_2_String::from_EStepMode(mode)),
                                        static_cast<int>(mode));
        MainWnd_HotParamBar_Show(m_stepMode_Control, step.StepMode);
        connect(m_stepMode_Control, &QComboBox::currentTextChanged, this,
                &MainWnd_HotParamBar::m_stepMode_Control_currentTextChanged);
    }
}

void MainWnd_HotParamBar::Initialize_Layout()
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(4, 4, 4, 4);
    // The setting is raised to at least 1, so a stored 0 or negative number still gives a single
    // column.
    const int columns = std::max(1, Kelmarsh::OptionBasic().commonData().hotParamBar_columns);
    int row = 0;
    int column = 0;
    // Both helpers work on the same row and column, so the order of the calls below is the order
    // of the cells on the bar. They may be handed null: m_origin_z_Widget without a Z axis, or a
    // row for which MainWnd_HotParamBar_Row had nothing to hold.
    const auto widget = [&](QWidget* w) {
        StaticHelper_QT::GridLayout_AddWidget(m_grid, w, row, column, columns, Qt::AlignLeft);
    };
    const auto layout = [&](QLayout* l) {
        StaticHelper_QT::GridLayout_AddLayout(m_grid, l, row, column, columns, Qt::AlignLeft);
    };
    widget(m_origin_x_Widget);
    widget(m_origin_y_Widget);
    widget(m_origin_z_Widget);
    layout(MainWnd_HotParamBar_Row({m_printSpeed_Label, m_printSpeed_Control}));
    layout(MainWnd_HotParamBar_Row({m_pass_Label, m_pass_Control}));
    layout(MainWnd_HotParamBar_Row({m_scanMode_x_Label, m_scanMode_x_Control}));
    widget(m_useFileSetting_CheckBox);
    layout(MainWnd_HotParamBar_Row({m_configType_Label, m_configType_Control, m_configType_Edit}));
    layout(MainWnd_HotParamBar_Row({m_duplicate_mode_Label, m_duplicate_mode_Control}));
    layout(MainWnd_HotParamBar_Row({m_loopMode_Label, m_loopMode_Control}));
    layout(MainWnd_HotParamBar_Row({m_stepMode_Label, m_stepMode_Control}));
    layout(MainWnd_HotParamBar_Row({m_stepCorrection_Label, m_stepCorrection_Control}));
    layout(MainWnd_HotParamBar_Row({m_bidirCorrection_Label, m_bidirCorrection_Control}));
}

// Checks and stores either X origin; positive selects the field. A refused value is marked on the
// box and counts as handled, so the result is true; false means that the record could not be
// stored.
bool MainWnd_HotParamBar::Origin_X_Store(QDoubleSpinBox* box, double curValue, bool positive)
{
    KLOG_SCOPE();
    const float v = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(curValue));
    // This is a copy: a refused value never reaches the stored record, which keeps the last
    // accepted origin while the box shows the refused number in red.
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    // The offset the print adds to the origin: together they may not lie before the lowest origin.
    const float offset = GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm;
    // With a lowest origin of 10 mm and an offset of -3 mm, an origin of 12 gives 9 and is
    // refused, while 13 gives exactly 10 and is accepted.
    if (x.xMinOriginPos_mm > offset + v)
    {
        KLOG(Info) << "the X origin " << v << " mm lies before the lowest origin " << x.xMinOriginPos_mm << " mm";
        box->setStyleSheet(QString::fromLatin1(MainWnd_HotParamBar_Refused));
        if (positive)
        {
            const QPoint at = box->rect().center();
            // Brings up the box's own tool tip at its centre without the mouse resting there. The
            // event has to come from new, because postEvent takes ownership and deletes it after
            // delivery.
            QCoreApplication::postEvent(box, new QHelpEvent(QEvent::ToolTip, at, box->mapToGlobal(at)));
        }
        return true;
    }
    // The colour tells only that the value lies within the limit; it is set before storing and
    // does not change back if storing fails.
    box->setStyleSheet(QString::fromLatin1(MainWnd_HotParamBar_Accepted));
    (positive ? x.Origin_mm : x.Origin_Negative_mm) = v;
    if (!GC_Helper::AxisParam().AxisCommon_x_Set(x, true))
    {
        KLOG(Error) << "failure: the X origin " << v << " was not stored";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_origin_x_Control_Positive_valueChanged(double curValue)
{
    // Qt ignores what a slot returns when a signal calls it, so the result matters only to code
    // that calls the slot directly.
    return Origin_X_Store(m_origin_x_Control_Positive, curValue, true);
}

bool MainWnd_HotParamBar::m_origin_x_Control_Negative_valueChanged(double curValue)
{
    return Origin_X_Store(m_origin_x_Control_Negative, curValue, false);
}

bool MainWnd_HotParamBar::m_origin_y_Control_Positive_valueChanged(double curValue)
{
    KLOG_SCOPE();
    // A fresh copy is taken for each change, because storing replaces the whole record; an older
    // copy would undo what was changed elsewhere in the meantime.
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(curValue));
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, true))
    {
        KLOG(Error) << "failure: the Y origin was not stored";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_origin_y_Control_Negative_valueChanged(double curValue)
{
    KLOG_SCOPE();
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.Origin_Negative_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(curValue));
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, true))
    {
        KLOG(Error) << "failure: the negative Y origin was not stored";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_origin_y_CheckBox_stateChanged(int state)
{
    KLOG_SCOPE();
    // Only the full tick counts as on; a partly checked state would be stored as off.
    const bool checked = state == Qt::Checked;
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.printFromOrigin_enable = checked;
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, true))
    {
        KLOG(Error) << "failure: the use of the Y origin was not stored";
        return false;
    }
    // The boxes change only after the record was stored, so after a failure they still match the
    // stored setting. The negative box may be null here.
    MainWnd_HotParamBar_Enable(m_origin_y_Control_Positive, checked);
    MainWnd_HotParamBar_Enable(m_origin_y_Control_Negative, checked);
    return true;
}

bool MainWnd_HotParamBar::m_origin_z_CheckBox_stateChanged(int state)
{
    KLOG_SCOPE();
    const bool checked = state == Qt::Checked;
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printFromOrigin_enable = checked;
    // When the secondary origin follows, it is switched in the same store, so the two flags cannot
    // part through this check box.
    if (z.secondaryOrigin_follow)
        z.secondaryOrigin_enable = checked;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
    {
        KLOG(Error) << "failure: the use of the Z origin was not stored";
        return false;
    }
    MainWnd_HotParamBar_Enable(m_origin_z_Control, checked);
    return true;
}

bool MainWnd_HotParamBar::m_origin_z_Control_valueChanged(double curValue)
{
    KLOG_SCOPE();
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.printOrigin_mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(curValue));
    // The secondary origin takes the value already converted to millimetres: with following on, an
    // entry that comes to 25 mm sets both to 25. With following off it keeps its own value.
    if (z.secondaryOrigin_follow)
        z.secondaryOrigin_mm = z.printOrigin_mm;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
    {
        KLOG(Error) << "failure: the Z print origin was not stored";
        return false;
    }
    return true;
}

// Passes the shown number to the job parameters with its sign unchanged, as Corrections_Refresh
// reads it back. Only the starting value from the step calibration is negated.
bool MainWnd_HotParamBar::stepCorrection_Control_valueChanged(int curValue)
{
    KLOG_SCOPE();
    // The order of the test matters: PrintParam() is reached only once Tessaline is initialised.
    if (!Tessaline::Initialized() || !Tessaline::PrintParam().StepCorrectDetailNozzle(curValue))
    {
        KLOG(Error) << "failure: the step correction " << curValue << " was not taken";
        return false;
    }
    // Posted only after the value was taken. The message carries no data, so a receiver has to
    // read the new value from the job parameters, which already hold it.
    if (!CM_Helper::post_message(EBrannochId::StepCorrection_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure: the step correction's change was not posted";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::bidirCorrection_Control_valueChanged(double curValue)
{
    KLOG_SCOPE();
    KLOG(Info) << "bidirCorrection_Control_valueChanged";
    if (!Tessaline::Bidir_Left2Right_Set(static_cast<float>(curValue)))
    {
        KLOG(Error) << "failure: the bidirectional correction " << curValue << " was not taken";
        return false;
    }
    // As with the step correction, the message only announces a change that has already been made
    // and carries no value.
    if (!CM_Helper::post_message(EBrannochId::BidirCorrection_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure: the bidirectional correction's change was not posted";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_printSpeed_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    SPrintSpeed record = GC_Helper::PrintSpeed().PrintSpeed();
    // The text from the signal is ignored because it is only the display name; the mode is the
    // number kept as the item's data.
    record.SpeedModeCur = MainWnd_HotParamBar_Data(m_printSpeed_Control);
    if (!GC_Helper::PrintSpeed().PrintSpeed_Set(record, true))
    {
        KLOG(Error) << "failure: the print speed " << record.SpeedModeCur << " was not stored";
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::m_scanMode_x_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    SBasicCommonParam record = GC_Helper::BasicConfig().BasicCommonParam();
    record.ScanMode = MainWnd_HotParamBar_Data(m_scanMode_x_Control);
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(record, true))
    {
        KLOG(Error) << "failure: the X scan mode " << record.ScanMode << " was not stored";
        // The operator is told of the failure here; the box keeps the new choice, and the result
        // is still true.
        TolvUIHelper::MsgBox_Failure(this);
    }
    return true;
}

bool MainWnd_HotParamBar::m_duplicate_mode_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    SDuplicateParam record = GC_Helper::DPConfig().DuplicateParam_Store();
    record.Mode = MainWnd_HotParamBar_Data(m_duplicate_mode_Control);
    if (!GC_Helper::DPConfig().DuplicateParam_Store(record, true))
    {
        KLOG(Error) << "failure: the duplicate mode " << record.Mode << " was not stored";
        TolvUIHelper::MsgBox_Failure(this);
    }
    return true;
}

bool MainWnd_HotParamBar::m_loopMode_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    SCurValueAndList<ELoopMode> record = GC_Helper::DPConfig().LoopModeInfo();
    // Casts back the number that Initialize_Control_Modes stored as item data. Only CurValue
    // changes, and the list of modes is written back as it was read.
    record.CurValue = static_cast<ELoopMode>(MainWnd_HotParamBar_Data(m_loopMode_Control));
    if (!GC_Helper::DPConfig().LoopModeInfo_Set(record, true))
    {
        KLOG(Error) << "failure: the loop mode was not stored";
        TolvUIHelper::MsgBox_Failure(this);
    }
    return true;
}

bool MainWnd_HotParamBar::m_stepMode_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    SStepModeParam record = GC_Helper::DPConfig().StepModeParam();
    // The record also carries the list of modes; it is copied and stored again whole, with only
    // the chosen mode replaced.
    record.StepMode = MainWnd_HotParamBar_Data(m_stepMode_Control);
    if (!GC_Helper::DPConfig().StepModeParam_Set(record, true))
    {
        KLOG(Error) << "failure: the step mode " << record.StepMode << " was not stored";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

bool MainWnd_HotParamBar::useFileSetting_CheckBox_stateChanged(int state)
{
    KLOG_SCOPE();
    SBasicCommonParam record = GC_Helper::BasicConfig().BasicCommonParam();
    record.UseFileSetting = state == Qt::Checked;
    if (!GC_Helper::BasicConfig().BasicCommonParam_Set(record, true))
    {
        KLOG(Error) << "failure: the use of the file's settings was not stored";
        return false;
    }
    return true;
}

// The configuration-type row offers nothing yet: its box holds no items.
bool MainWnd_HotParamBar::configType_Control_currentTextChanged(const QString&)
{
    return true;
}

bool MainWnd_HotParamBar::configType_Edit_clicked()
{
    return true;
}

// Brings the ticks up to date and returns the actions this bar has, in menu order. It runs each
// time the menu opens, so a tick follows the present state and not the last click.
QList<QAction*> MainWnd_HotParamBar::ContextMenu_Actions()
{
    QList<QAction*> actions;
    m_action_Debug->setChecked(GC_Helper::DPConfig().CommonData_2().IsDebugMode);
    actions.append(m_action_Debug);
    // isVisibleTo asks whether the group would show if the bar did; isVisible would report false
    // for each group while the bar itself is hidden.
    m_action_X_Origin->setChecked(m_origin_x_Widget->isVisibleTo(this));
    actions.append(m_action_X_Origin);
    if (m_action_Y_Origin != nullptr)
    {
        m_action_Y_Origin->setChecked(m_origin_y_Widget->isVisibleTo(this));
        actions.append(m_action_Y_Origin);
    }
    // The action and the group come from two separate readings of the Z setting during
    // construction, so both pointers are tested.
    if (m_action_ZAxis != nullptr && m_origin_z_Widget != nullptr)
    {
        m_action_ZAxis->setChecked(m_origin_z_Widget->isVisibleTo(this));
        actions.append(m_action_ZAxis);
    }
    return actions;
}

void MainWnd_HotParamBar::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget::contextMenuEvent(event);
    QMenu menu(this);
    menu.setStyleSheet(TolvUIHelper::StyleSheet_QMenu());
    // The menu does not own these actions: they are children of the bar and outlive the local
    // menu, which is gone when this method returns.
    menu.addActions(ContextMenu_Actions());
    menu.exec(QCursor::pos());
}

void MainWnd_HotParamBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
}

bool MainWnd_HotParamBar::m_action_Debug_triggered()
{
    KLOG_SCOPE();
    // sender() is null when the method is called directly and not by a signal; nothing is changed
    // then and the result is true.
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr)
        return true;
    SDPConfig_Common2 record = GC_Helper::DPConfig().CommonData_2();
    // Qt has switched the tick before triggered arrives, so isChecked is already the wanted state
    // and must not be inverted.
    record.IsDebugMode = action->isChecked();
    if (!GC_Helper::DPConfig().CommonData_2_Set(record, true))
    {
        KLOG(Error) << "failure: the debug mode was not stored";
        return false;
    }
    // Sent only after storing, so a listener that reads the record finds the same value as in the
    // signal.
    emit signal_IsDebugMode_Changed(record.IsDebugMode);
    return true;
}

bool MainWnd_HotParamBar::m_action_X_Origin_triggered()
{
    KLOG_SCOPE();
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr)
        return true;
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.originOnBar = action->isChecked();
    if (!GC_Helper::AxisParam().AxisCommon_x_Set(x, true))
    {
        KLOG(Error) << "failure: the X origin's place on the bar was not stored";
        return false;
    }
    // The group is shown or hidden only once the setting is stored. After a failure it stays as it
    // was, and ContextMenu_Actions puts the tick right from its visibility when the menu next
    // opens.
    m_origin_x_Widget->setVisible(x.originOnBar);
    return true;
}

bool MainWnd_HotParamBar::m_action_Y_Origin_triggered()
{
    KLOG_SCOPE();
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr)
        return true;
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.originOnBar = action->isChecked();
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, true))
    {
        KLOG(Error) << "failure: the Y origin's place on the bar was not stored";
        return false;
    }
    m_origin_y_Widget->setVisible(y.originOnBar);
    return true;
}

bool MainWnd_HotParamBar::m_action_ZAxis_triggered()
{
    KLOG_SCOPE();
    auto* action = qobject_cast<QAction*>(sender());
    if (action == nullptr)
        return true;
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.originOnBar = action->isChecked();
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
    {
        KLOG(Error) << "failure: the Z origin's place on the bar was not stored";
        return false;
    }
    // The group may be null although the action exists, for the reason given in
    // ContextMenu_Actions.
    if (m_origin_z_Widget != nullptr)
        m_origin_z_Widget->setVisible(z.originOnBar);
    return true;
}

std::shared_ptr<PrintElement_Base> MainWnd_HotParamBar::PrintElement_Get()
{
    return m_printElement;
}

// Makes printElement the job whose pass number the bar edits and refills the pass box to suit its
// resolution. Null empties the box and counts as success. When the element is no job or has no
// pass numbers, the result is false; the element is kept all the same, with the box left empty.
bool MainWnd_HotParamBar::PrintElement_Set(std::shared_ptr<PrintElement_Base> printElement)
{
    KLOG_SCOPE();
    const std::lock_guard lock(m_elementLock);
    m_printElement = printElement;
    // Without the blocker, clearing and refilling would run pass_Control_currentTextChanged, which
    // would write the first item's pass number into the new job and save the job list.
    const QSignalBlocker blocker(m_pass_Control);
    m_pass_Control->clear();
    if (!printElement)
        return true;
    auto* job = dynamic_cast<PrintElement_Job*>(printElement.get());
    if (job == nullptr || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: the element is no job";
        return false;
    }
    const JobInformation& info = *job->JobInformation_Get();
    std::vector<int> passes;
    if (!GC_Helper::SupportPassNum_Get(info.RipJobInfo_Get().XResolution, info.RipJobInfo_Get().YResolution, passes))
    {
        KLOG(Error) << "failure: no pass numbers for " << info.RipJobInfo_Get().XResolution << " x "
                    << info.RipJobInfo_Get().YResolution;
        return false;
    }
    for (const int pass : passes)
        m_pass_Control->addItem(QString::number(pass), pass);
    // The selection goes by text: with passes 4, 6 and 8 and a job set to 6, the item "6" is
    // looked up. The items therefore have to be in the box first.
    StaticHelper_QT::str_2_comboBox_itemText(std::to_wstring(info.PassNum()), m_pass_Control);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_pass_Control);
    return true;
}

bool MainWnd_HotParamBar::pass_Control_currentTextChanged(const QString&)
{
    KLOG_SCOPE();
    auto* job = dynamic_cast<PrintElement_Job*>(m_printElement.get());
    // The cast gives null both without an element and for one that is no job. An index below 0
    // means an empty box, where no pass number can be read.
    if (job == nullptr || m_pass_Control->currentIndex() < 0)
        return true;
    // The order matters: the job gets its number first, then those connected to its change signal,
    // as FallowmereControl is, are told, and last the job list is saved. If saving fails, the job
    // in memory keeps the new number.
    job->PassNum_Set(MainWnd_HotParamBar_Data(m_pass_Control));
    m_printElement->invoke_DataChanged();
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        KLOG(Error) << "failure: the job list was not saved";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    return true;
}

// Enables the controls by printer status: the settings for the next print while the printer is
// Ready, the two corrections while it is printing. The Z origin and the duplicate, loop and step
// modes are not touched here.
void MainWnd_HotParamBar::Fallowmere_Apply()
{
    const bool ready = PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
    MainWnd_HotParamBar_Enable(m_origin_x_Control_Positive, ready);
    MainWnd_HotParamBar_Enable(m_origin_x_Control_Negative, ready);
    MainWnd_HotParamBar_Enable(m_origin_y_CheckBox, ready);
    // A Y origin not in use keeps its boxes off whatever the status.
    const bool yInUse = m_origin_y_CheckBox == nullptr || m_origin_y_CheckBox->isChecked();
    // With the printer Ready and the Y check box unticked, both boxes stay off. Without a check
    // box there are no Y boxes either, and the calls do nothing.
    MainWnd_HotParamBar_Enable(m_origin_y_Control_Positive, ready && yInUse);
    MainWnd_HotParamBar_Enable(m_origin_y_Control_Negative, ready && yInUse);
    MainWnd_HotParamBar_Enable(m_pass_Control, ready);
    MainWnd_HotParamBar_Enable(m_printSpeed_Control, ready);
    MainWnd_HotParamBar_Enable(m_scanMode_x_Control, ready);
    const bool printing = PS_Helper::Fallowmere_IsPrinting();
    MainWnd_HotParamBar_Enable(m_stepCorrection_Control, printing);
    MainWnd_HotParamBar_Enable(m_bidirCorrection_Control, printing);
}

// Shows what the job parameters hold now, which replaces the starting values given at
// construction. If Tessaline is not initialised, both boxes keep what they show.
void MainWnd_HotParamBar::Corrections_Refresh()
{
    KLOG_SCOPE();
    if (!Tessaline::Initialized())
    {
        KLOG(Error) << "failure: no job parameters to show";
        return;
    }
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    StaticHelper_QT::int32_2_spinBox(param.StepCorrectDetailNozzle(), m_stepCorrection_Control);
    StaticHelper_QT::float_2_doubleSpinBox(param.UnitInfo_Horizon().Bidir_Left2Right(), m_bidirCorrection_Control);
}

void MainWnd_HotParamBar::On_Brannoch(int messageIdType_int, const QByteArray& qb)
{
    switch (messageIdType_int)
    {
    // The status is not taken from the message; Fallowmere_Apply asks PS_Helper for the current
    // one, so a late message cannot bring back an old state.
    case MainWnd_HotParamBar_Msg_Fallowmere:
        Fallowmere_Apply();
        break;
    case MainWnd_HotParamBar_Msg_PrintProcessEnd:
        Corrections_Refresh();
        break;
    case MainWnd_HotParamBar_Msg_LcdKey:
        // A message too short for a key is dropped, which keeps the copy below from reading past
        // its end.
        if (qb.size() >= static_cast<int>(sizeof(int32_t)))
        {
            int32_t key = 0;
            std::memcpy(&key, qb.constData(), sizeof(key));
            On_LcdKeyNotify(key);
        }
        break;
    case MainWnd_HotParamBar_Msg_OriginX:
        // The message only says that the origin changed; the value comes from the stored record
        // and is converted to the current unit.
        StaticHelper_QT::float_2_doubleSpinBox(
            GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::AxisParam().AxisCommon_x().Origin_mm),
            m_origin_x_Control_Positive);
        break;
    default:
        break;
    }
}

// Carries out a key from the printer's panel. The correction keys go through the spin boxes, so
// their slots pass the change on; the speed and scan mode keys only select the matching item.
// Other keys are ignored, and the result is true in each case.
bool MainWnd_HotParamBar::On_LcdKeyNotify(int32_t key)
{
    KLOG_SCOPE();
    switch (static_cast<ELCDDataType>(key))
    {
    case ELCDDataType::CaliStep_Increase:
        // setValue emits valueChanged, so stepCorrection_Control_valueChanged hands the new number
        // to the job. It also works while the box is disabled. At 999999 the value stays put and
        // no signal is sent.
        m_stepCorrection_Control->setValue(m_stepCorrection_Control->value() + 1);
        break;
    case ELCDDataType::CaliStep_Decrease:
        m_stepCorrection_Control->setValue(m_stepCorrection_Control->value() - 1);
        break;
    case ELCDDataType::CaliBidir_Increase:
        KLOG(Info) << "CaliBidir_Increase";
        // A key moves the value by a whole 1.0 although the box keeps one decimal: 0.5 becomes
        // 1.5.
        m_bidirCorrection_Control->setValue(m_bidirCorrection_Control->value() + 1.0);
        break;
    case ELCDDataType::CaliBidir_Decrease:
        KLOG(Info) << "CaliBidir_Decrease";
        m_bidirCorrection_Control->setValue(m_bidirCorrection_Control->value() - 1.0);
        break;
    case ELCDDataType::PrintSpeed:
        // Signals are blocked during this selection, so m_printSpeed_Control_currentTextChanged
        // does not run and nothing is stored from here.
        MainWnd_HotParamBar_Show(m_printSpeed_Control, Morvayne::LcdCurrentData_Get().PrintSpeedData_Get());
        break;
    case ELCDDataType::Scan_Mode_X:
        MainWnd_HotParamBar_Show(m_scanMode_x_Control, Morvayne::LcdCurrentData_Get().scan_mode_x());
        break;
    default:
        break;
    }
    return true;
}

bool MainWnd_HotParamBar::Origin_X_Set(float mm)
{
    return StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm),
                                                  m_origin_x_Control_Positive);
}

bool MainWnd_HotParamBar::Origin_Y_Set(float mm)
{
    // The box exists only where the Y origin is editable; false tells the caller that there was
    // nothing to set.
    if (m_origin_y_Control_Positive == nullptr)
        return false;
    return StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(mm),
                                                  m_origin_y_Control_Positive);
}

// Takes the present Z motor position as the print origin after the operator agrees. False means
// that there is no Z axis or that the answer was not Yes.
bool MainWnd_HotParamBar::SetAsOrigin_Z()
{
    if (m_origin_z_Control == nullptr)
        return false;
    const QString text = LumbrelText::Join({377, 292}) + QStringLiteral("(Z)?");
    // Closing the question without an answer does not count as Yes either, so the origin stays as
    // it is.
    if (QMessageBox::question(this, QString(), text, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) !=
        QMessageBox::Yes)
        return false;
    // There is no store call here: setValue emits valueChanged, and
    // m_origin_z_Control_valueChanged stores the origin and, if it follows, the secondary one.
    // What gets stored is the value rounded to the box's two decimals, so with millimetres as the
    // unit 12.346 is stored as 12.35. An unchanged value sends no signal.
    m_origin_z_Control->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(AutoReportValue::MotorPos_z_mm()));
    return true;
}

bool MainWnd_HotParamBar::Origin_Z_pulse_Set(int pulse)
{
    if (m_origin_z_Control == nullptr)
        return false;
    // Two conversions in turn: motor pulses to millimetres, then millimetres to the unit the box
    // shows.
    return StaticHelper_QT::float_2_doubleSpinBox(
        GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::pulse_2_mm_Z(pulse)), m_origin_z_Control);
}

bool MainWnd_HotParamBar::AdjustCaliInfo_Visible_Set(bool visible)
{
    // The casts give the entries one common type, without which the braced list could not be
    // looped over.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_stepCorrection_Label), static_cast<QWidget*>(m_stepCorrection_Control),
          static_cast<QWidget*>(m_bidirCorrection_Label), static_cast<QWidget*>(m_bidirCorrection_Control)})
    {
        if (widget != nullptr)
            widget->setVisible(visible);
    }
    return true;
}
