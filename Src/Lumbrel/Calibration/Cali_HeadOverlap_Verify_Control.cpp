/*
 * Builds a page of eight parameter controls in two panels plus a print button, and keeps the
 * controls and the stored head-overlap verify settings in step. Display data is loaded first
 * because it supplies the captions and list entries, then the panels are built, and the stored
 * values are loaded last, when each box exists. Most edits go to On_UIData_Changed, which passes a
 * store of the whole set and a reload to a shared helper. The font size has its own slot, which
 * writes that one field of the record. The print button passes no values, because the pattern
 * works from what is already stored.
 */
#include "Cali_HeadOverlap_Verify_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CaliHeadOverlap_Common.h"
#include "CaliPage_Common.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

namespace
{
// The feather mode whose value the overlap masks read.
constexpr int HeadOverlapVerify_FeatherWithValue = 1;
} // namespace

// Page_Stack has to follow Initialize_Control, which creates the two panels and the button passed
// to it. A failed initialization is logged and does not stop construction.
Cali_HeadOverlap_Verify_Control::Cali_HeadOverlap_Verify_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    CaliHeadOverlap_Common::Page_Stack(this, {m_container_1, m_container_2}, m_buttonTest);
}

// Nothing is deleted by hand: the widgets are created with the page or one of its panels given as
// parent, and Qt deletes children with their parent.
Cali_HeadOverlap_Verify_Control::~Cali_HeadOverlap_Verify_Control() = default;

// Returns false before making any widget when the display data cannot be read, so the member
// pointers then stay null. Otherwise the result is that of the final load from the config.
bool Cali_HeadOverlap_Verify_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_HeadOverlap_Verify::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: display data";
        return false;
    }
    if (!Initialize_Control_container_1() || !Initialize_Control_container_2())
        return false;
    m_buttonTest = StaticHelper_QT::button_create(m_displayData.buttonText, this);
    connect(m_buttonTest, &QPushButton::clicked, this, &Cali_HeadOverlap_Verify_Control::m_buttonTest_clicked);
    // Has to stay last: the load writes to the boxes of both panels.
    return Update_ConfigFile_2_UI();
}

// Builds the panel with the scan mode and the feather settings. The boxes get their stored values
// later, in Update_ConfigFile_2_UI.
bool Cali_HeadOverlap_Verify_Control::Initialize_Control_container_1()
{
    m_container_1 = new QWidget(this);
    QGridLayout* grid = CaliHeadOverlap_Common::PanelGrid(m_container_1);
    m_scanMode_Label = StaticHelper_QT::label_create(m_displayData.scanModeLabel, m_container_1);
    m_scanMode_Control = StaticHelper_QT::comboBox_create(m_displayData.scanModeList, m_container_1);
    connect(m_scanMode_Control, &QComboBox::currentTextChanged, this,
            &Cali_HeadOverlap_Verify_Control::On_UIData_Changed);
    m_featherMode_Label = StaticHelper_QT::label_create(m_displayData.featherModeLabel, m_container_1);
    m_featherMode_Control = StaticHelper_QT::comboBox_create(m_displayData.featherModeList, m_container_1);
    connect(m_featherMode_Control, &QComboBox::currentTextChanged, this,
            &Cali_HeadOverlap_Verify_Control::m_featherMode_Control_currentTextChanged);
    m_featherValue_Label = StaticHelper_QT::label_create(m_displayData.featherValueLabel, m_container_1);
    m_featherValue_Control = StaticHelper_QT::doubleSpinBox_create(m_container_1);
    m_featherValue_Control->setAlignment(Qt::AlignCenter);
    // The box keeps one decimal and clamps to its range, so setting 12.34 gives 12.3 and setting
    // 0.2 gives 1.0.
    m_featherValue_Control->setDecimals(1);
    m_featherValue_Control->setRange(1.0, 100.0);
    // The enabled state comes from the stored record because the mode box has not been loaded yet.
    // It cannot be left to the mode slot either, since currentTextChanged is emitted only when the
    // text really changes.
    m_featherValue_Control->setEnabled(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify().featherMode ==
                                       HeadOverlapVerify_FeatherWithValue);
    connect(m_featherValue_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Verify_Control::On_UIData_Changed);
    int row = 0;
    int column = 0;
    // The order of this list, not the order of creation, decides the placement, so the feather
    // settings come before the scan mode. The casts are needed because a braced list of different
    // pointer types has no common type to deduce.
    for (QWidget* widget : {static_cast<QWidget*>(m_featherMode_Label), static_cast<QWidget*>(m_featherMode_Control),
                            static_cast<QWidget*>(m_featherValue_Label), static_cast<QWidget*>(m_featherValue_Control),
                            static_cast<QWidget*>(m_scanMode_Label), static_cast<QWidget*>(m_scanMode_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 4);
    return true;
}

// Makes a count box limited to 1 to 9999 that stores the page when edited. The range is set before
// the connection because a range that moves the current value emits valueChanged, and the slot
// would then read boxes that have not been created yet.
QSpinBox* Cali_HeadOverlap_Verify_Control::Count_Create(QWidget* panel)
{
    auto* box = StaticHelper_QT::spinBox_create(panel);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(1, 9999);
    connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &Cali_HeadOverlap_Verify_Control::On_UIData_Changed);
    return box;
}

// Takes the length box as the shared helper sets it up and adds only the connection that stores
// the page on an edit.
QDoubleSpinBox* Cali_HeadOverlap_Verify_Control::Length_Create(QWidget* panel)
{
    QDoubleSpinBox* box = CaliHeadOverlap_Common::Length_Create(panel);
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Verify_Control::On_UIData_Changed);
    return box;
}

// Builds the panel with the counts, lengths and font size; keyPressEvent passes this same panel to
// the chord helper.
bool Cali_HeadOverlap_Verify_Control::Initialize_Control_container_2()
{
    m_container_2 = new QWidget(this);
    QGridLayout* grid = CaliHeadOverlap_Common::PanelGrid(m_container_2);
    m_countA_Label = StaticHelper_QT::label_create(m_displayData.countALabel, m_container_2);
    m_countA_Control = Count_Create(m_container_2);
    m_countB_Label = StaticHelper_QT::label_create(m_displayData.countBLabel, m_container_2);
    m_countB_Control = Count_Create(m_container_2);
    m_lineWidth_Label = StaticHelper_QT::label_create(m_displayData.lineWidthLabel, m_container_2);
    m_lineWidth_Control = Length_Create(m_container_2);
    m_secondLength_Label = StaticHelper_QT::label_create(m_displayData.secondLengthLabel, m_container_2);
    m_secondLength_Control = Length_Create(m_container_2);
    // Unlocked for each visit: a font size is seldom changed.
    m_fontSize_TestImage_Label = StaticHelper_QT::CheckBox_Create(m_displayData.fontSizeLabel, m_container_2);
    // The check box doubles as the caption of the font size and as its lock; toggling it changes
    // only whether the box can be edited.
    connect(m_fontSize_TestImage_Label, &QCheckBox::toggled, this,
            &Cali_HeadOverlap_Verify_Control::m_fontSize_TestImage_Label_toggled);
    m_fontSize_TestImage_Control = StaticHelper_QT::spinBox_create(m_container_2);
    m_fontSize_TestImage_Control->setAlignment(Qt::AlignCenter);
    m_fontSize_TestImage_Control->setRange(1, 99999);
    m_fontSize_TestImage_Control->setEnabled(false);
    // Connected to its own slot rather than On_UIData_Changed, so a new font size updates one
    // field without rereading the other boxes.
    connect(m_fontSize_TestImage_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Verify_Control::m_fontSize_TestImage_Control_valueChanged);
    int row = 0;
    int column = 0;
    for (QWidget* widget :
         {static_cast<QWidget*>(m_countA_Label), static_cast<QWidget*>(m_countA_Control),
          static_cast<QWidget*>(m_countB_Label), static_cast<QWidget*>(m_countB_Control),
          static_cast<QWidget*>(m_lineWidth_Label), static_cast<QWidget*>(m_lineWidth_Control),
          static_cast<QWidget*>(m_secondLength_Label), static_cast<QWidget*>(m_secondLength_Control),
          static_cast<QWidget*>(m_fontSize_TestImage_Label), static_cast<QWidget*>(m_fontSize_TestImage_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 4);
    return true;
}

// Collects the values of all eight boxes into a new record, so one edit stores the complete set.
// Disabled boxes are read as well: a greyed feather value or a locked font size is written back
// with the rest.
bool Cali_HeadOverlap_Verify_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_HeadOverlap_Verify::SCommonData data;
    data.scanMode = StaticHelper_QT::comboBox_2_int32(m_scanMode_Control, 0);
    data.featherMode = StaticHelper_QT::comboBox_2_int32(m_featherMode_Control, 0);
    data.featherValue = StaticHelper_QT::doubleSpinBox_2_float(m_featherValue_Control, 0.0f);
    data.countA = StaticHelper_QT::spinBox_2_int32(m_countA_Control, 0);
    data.countB = StaticHelper_QT::spinBox_2_int32(m_countB_Control, 0);
    data.fontSize = StaticHelper_QT::spinBox_2_int32(m_fontSize_TestImage_Control, 0);
    data.lineWidth = StaticHelper_QT::doubleSpinBox_2_float(m_lineWidth_Control, 0.0f);
    data.secondLength = StaticHelper_QT::doubleSpinBox_2_float(m_secondLength_Control, 0.0f);
    if (!Info_Cali_HeadOverlap_Verify::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Fills the boxes from one copy of the stored data, taken before the first box moves, so anything
// a change slot stores meanwhile does not alter what the later boxes receive.
bool Cali_HeadOverlap_Verify_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_HeadOverlap_Verify::SCommonData data;
    Info_Cali_HeadOverlap_Verify::CommonData_get(data);
    StaticHelper_QT::ComboBox_SetValue_int(m_scanMode_Control, data.scanMode);
    StaticHelper_QT::ComboBox_SetValue_int(m_featherMode_Control, data.featherMode);
    StaticHelper_QT::float_2_doubleSpinBox(data.featherValue, m_featherValue_Control);
    StaticHelper_QT::int32_2_spinBox(data.countA, m_countA_Control);
    StaticHelper_QT::int32_2_spinBox(data.countB, m_countB_Control);
    StaticHelper_QT::int32_2_spinBox(data.fontSize, m_fontSize_TestImage_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.lineWidth, m_lineWidth_Control);
    StaticHelper_QT::float_2_doubleSpinBox(data.secondLength, m_secondLength_Control);
    return true;
}

// Takes no argument, which lets the text, int and double signals share it; the values are read
// from the boxes instead.
bool Cali_HeadOverlap_Verify_Control::On_UIData_Changed()
{
    return CaliPage_Common::StoreThenReload([this] { return Update_UI_2_ConfigFile(); },
                                            [this] { return Update_ConfigFile_2_UI(); });
}

// Only mode 1 unlocks the feather value. Switching from mode 1 with 5.0 to another mode greys the
// box but leaves 5.0 in it, so the number is back in use when mode 1 returns. The result is true
// whatever the store reports.
bool Cali_HeadOverlap_Verify_Control::m_featherMode_Control_currentTextChanged()
{
    m_featherValue_Control->setEnabled(StaticHelper_QT::comboBox_2_int32(m_featherMode_Control, 0) ==
                                       HeadOverlapVerify_FeatherWithValue);
    On_UIData_Changed();
    return true;
}

bool Cali_HeadOverlap_Verify_Control::m_fontSize_TestImage_Label_toggled()
{
    m_fontSize_TestImage_Control->setEnabled(m_fontSize_TestImage_Label->isChecked());
    return true;
}

// Starts from a copy of the stored record and replaces only the font size, so the other fields
// keep their stored values. The field is a float, which holds whole numbers up to the box's limit
// of 99999 exactly.
bool Cali_HeadOverlap_Verify_Control::m_fontSize_TestImage_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    SHeadOverlap_Verify record = config.HeadOverlap_Verify();
    record.fontSize = static_cast<float>(m_fontSize_TestImage_Control->value());
    if (!config.HeadOverlap_Verify_Set(record, true))
    {
        KLOG(Error) << "failure: store the font size";
        return false;
    }
    return true;
}

bool Cali_HeadOverlap_Verify_Control::m_buttonTest_clicked()
{
    // Every parameter was stored as it changed.
    return CaliHeadOverlap_Common::Pattern_Print(EPrintType::Pattern_HeadOverlap_Verify);
}

// The base handler runs first because QWidget marks the key event as ignored; called afterwards,
// it would undo any accept made by the chord helper.
void Cali_HeadOverlap_Verify_Control::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    CaliHeadOverlap_Common::RevealChord(event, this, m_container_2);
}
