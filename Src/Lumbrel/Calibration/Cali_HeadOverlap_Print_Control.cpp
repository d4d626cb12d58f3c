/*
 * Edits the overlaps between neighbouring heads of one base colour, next to the settings of the
 * pattern printed for them. Rows are built from the pattern's colour group, one per pair of heads,
 * and each widget of a row carries the index of the pair's first head. Row values wait for Apply,
 * while pattern settings are stored as they change. The row code takes the base colour from the
 * configuration, not from the combo box, so a new colour has to be stored before the rows are
 * rebuilt. The Print button prints only after a successful Apply.
 */
#include "Cali_HeadOverlap_Print_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_ColorGroup.h"
#include "CaliHeadOverlap_Common.h"
#include "CaliPage_Common.h"
#include "CaliWidthPair.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

namespace
{
// Ties a row's widgets to its pair: value 0 stands for heads 0 and 1, value 1 for heads 1 and 2.
const char* const HeadOverlapPrint_HeadIndex = "HeadIndex";

// The stored base colour at the moment of the call.
int HeadOverlapPrint_BaseColor()
{
    return GC_Helper::CaliConfig_LineLocation().HeadOverlapImage().baseColor;
}

// A widget without the property yields 0, the same as the first pair, so every row widget must be
// tagged when it is created.
int HeadOverlapPrint_Head(const QWidget* widget)
{
    return widget->property(HeadOverlapPrint_HeadIndex).toInt();
}
} // namespace

Cali_HeadOverlap_Print_Control::Cali_HeadOverlap_Print_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    KLOG_SCOPE();
    if (!Initialize_Control())
        KLOG(Error) << "failure";
    CaliHeadOverlap_Common::Page_Stack(this, {m_container_1, m_overlap_GroupBox, m_container_2},
                                       m_applyPrintButtonControl);
}

Cali_HeadOverlap_Print_Control::~Cali_HeadOverlap_Print_Control() = default;

bool Cali_HeadOverlap_Print_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_HeadOverlap_Print::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: display data";
        return false;
    }
    if (!Initialize_Control_container_1())
        return false;
    // The group box and its grid must exist before the rows, which become children of the one and
    // cells of the other.
    m_overlap_GroupBox = StaticHelper_QT::groupBox_create(m_displayData.overlapLabel, this);
    m_overlap_Grid = new QGridLayout(m_overlap_GroupBox);
    if (!Initialize_Control_container_2())
        return false;
    m_applyPrintButtonControl = new ApplyPrintButtonControl(this);
    m_applyPrintButtonControl->Initialize(true, true, false);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_HeadOverlap_Print_Control::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_HeadOverlap_Print_Control::m_applyPrintButtonControl_clicked_Print);
    // The rows must exist before overlaps are shown in them, and the settings load writes to
    // controls of both panels. The rows do not wait for the combo box to be loaded, since they use
    // the stored base colour.
    if (!Initialize_Control_OverlapRows() || !Update_OverlapProperty_2_UI() || !Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: rows";
        return false;
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::Initialize_Control_container_1()
{
    m_container_1 = new QWidget(this);
    QGridLayout* grid = CaliHeadOverlap_Common::PanelGrid(m_container_1);
    m_baseColor_Label = StaticHelper_QT::label_create(m_displayData.baseColorLabel, m_container_1);
    m_baseColor_Control = StaticHelper_QT::comboBox_create(m_displayData.baseColorList, m_container_1);
    connect(m_baseColor_Control, &QComboBox::currentTextChanged, this,
            &Cali_HeadOverlap_Print_Control::m_baseColor_Control_currentTextChanged);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_baseColor_Label, row, column, 4);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_baseColor_Control, row, column, 4);
    return true;
}

bool Cali_HeadOverlap_Print_Control::Initialize_Control_container_2()
{
    m_container_2 = new QWidget(this);
    QGridLayout* grid = CaliHeadOverlap_Common::PanelGrid(m_container_2);
    m_lineWidth_Label = StaticHelper_QT::label_create(m_displayData.lineWidthLabel, m_container_2);
    m_lineWidth_Control = CaliHeadOverlap_Common::Length_Create(m_container_2);
    // The two widths pass through Widths_Check first, whereas the third length and the font size
    // below go straight to On_UIData_Changed, having no partner to be compared with.
    connect(m_lineWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Print_Control::m_lineWidth_Control_valueChanged);
    m_intersection_Label = StaticHelper_QT::label_create(m_displayData.intersectionLabel, m_container_2);
    m_intersection_Control = CaliHeadOverlap_Common::Length_Create(m_container_2);
    connect(m_intersection_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Print_Control::m_intersection_Control_valueChanged);
    m_thirdLength_Label = StaticHelper_QT::label_create(m_displayData.thirdLengthLabel, m_container_2);
    m_thirdLength_Control = CaliHeadOverlap_Common::Length_Create(m_container_2);
    connect(m_thirdLength_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Print_Control::On_UIData_Changed);
    m_fontSize_Label = StaticHelper_QT::label_create(m_displayData.fontSizeLabel, m_container_2);
    m_fontSize_Control = StaticHelper_QT::spinBox_create(m_container_2);
    m_fontSize_Control->setAlignment(Qt::AlignCenter);
    m_fontSize_Control->setRange(1, 99999);
    connect(m_fontSize_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_HeadOverlap_Print_Control::On_UIData_Changed);
    int row = 0;
    int column = 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_lineWidth_Label), static_cast<QWidget*>(m_lineWidth_Control),
                            static_cast<QWidget*>(m_intersection_Label), static_cast<QWidget*>(m_intersection_Control),
                            static_cast<QWidget*>(m_thirdLength_Label), static_cast<QWidget*>(m_thirdLength_Control),
                            static_cast<QWidget*>(m_fontSize_Label), static_cast<QWidget*>(m_fontSize_Control)})
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, 4);
    return true;
}

// Throws away the present rows and builds new ones, so it serves both the first setup and a change
// of base colour. The new rows show no stored values until Update_OverlapProperty_2_UI fills them.
bool Cali_HeadOverlap_Print_Control::Initialize_Control_OverlapRows()
{
    KLOG_SCOPE();
    for (const SOverlapRow& row : m_overlapRows)
    {
        for (QWidget* widget :
             {static_cast<QWidget*>(row.overlap_Label), static_cast<QWidget*>(row.correction_Control),
              static_cast<QWidget*>(row.inkPercent_Label), static_cast<QWidget*>(row.inkPercent_Control)})
        {
            m_overlap_Grid->removeWidget(widget);
            delete widget;
        }
    }
    // The rows hold plain pointers to widgets just deleted, so the list is emptied before anything
    // can read it.
    m_overlapRows.clear();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
        KLOG(Error) << "failure: pattern colour group";
    const int heads = group.HeadCountOfColor(HeadOverlapPrint_BaseColor());
    // One row per neighbouring pair: 4 heads give rows 0, 1 and 2, while 1 head or none gives no
    // row.
    for (int i = 0; i + 1 < heads; ++i)
    {
        SOverlapRow row;
        row.overlap_Label = new QLabel(m_overlap_GroupBox);
        row.correction_Control = StaticHelper_QT::spinBox_create(m_overlap_GroupBox);
        row.correction_Control->setAlignment(Qt::AlignCenter);
        row.correction_Control->setRange(-9999, 99999);
        row.inkPercent_Label = new QLabel(LumbrelText::Text(202) + QStringLiteral("(%)"), m_overlap_GroupBox);
        row.inkPercent_Control = StaticHelper_QT::spinBox_create(m_overlap_GroupBox);
        row.inkPercent_Control->setAlignment(Qt::AlignCenter);
        row.inkPercent_Control->setRange(0, 100);
        for (QWidget* widget :
             {static_cast<QWidget*>(row.overlap_Label), static_cast<QWidget*>(row.correction_Control),
              static_cast<QWidget*>(row.inkPercent_Label), static_cast<QWidget*>(row.inkPercent_Control)})
            widget->setProperty(HeadOverlapPrint_HeadIndex, i);
        m_overlapRows.push_back(row);
    }
    int gridRow = 0;
    int column = 0;
    for (const SOverlapRow& row : m_overlapRows)
    {
        for (QWidget* widget :
             {static_cast<QWidget*>(row.overlap_Label), static_cast<QWidget*>(row.correction_Control),
              static_cast<QWidget*>(row.inkPercent_Label), static_cast<QWidget*>(row.inkPercent_Control)})
            StaticHelper_QT::GridLayout_AddWidget(m_overlap_Grid, widget, gridRow, column, 4);
    }
    return true;
}

// The count is looked up under nextHead, while the text is built from head alone, so callers must
// pass neighbours. Head 0 with a count of 12 reads "L1 - L2 12 + ", the trailing plus leading to
// the correction box beside it.
bool Cali_HeadOverlap_Print_Control::NozzleOverlap_Label_Text_Set(QLabel* label, int head, int nextHead)
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    int count = 0;
    if (!label || !GC_Helper::Pattern_ColorGroupInfo(group) ||
        !GC_Helper::OverlapNozzles_Head_Get(group, HeadOverlapPrint_BaseColor(), nextHead, count))
    {
        KLOG(Error) << "failure: overlap of head " << nextHead;
        return false;
    }
    label->setText(QStringLiteral("L%1 - L%2 %3 + ").arg(head + 1).arg(head + 2).arg(count));
    // A negative count turns the label red; transparent is set otherwise, so that an earlier red
    // does not stay.
    StaticHelper_QT::set_background_QWidget(label, count < 0 ? QColor(Qt::red) : QColor(Qt::transparent));
    return true;
}

bool Cali_HeadOverlap_Print_Control::InkPercent_Label_Text_Set(QLabel* label, int percent)
{
    if (!label)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no label";
        return false;
    }
    // Only the %1 is replaced, as a percent sign before a bracket is no place marker: 35 gives
    // "(%) 35" after the caption.
    label->setText(LumbrelText::Text(202) + QStringLiteral("(%) %1").arg(percent));
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_OverlapProperty_2_UI()
{
    KLOG_SCOPE();
    for (const SOverlapRow& row : m_overlapRows)
    {
        const int head = HeadOverlapPrint_Head(row.overlap_Label);
        if (!NozzleOverlap_Label_Text_Set(row.overlap_Label, head, head + 1))
            return false;
        // The label now shows the stored overlap, so an old correction must not remain beside it.
        StaticHelper_QT::int32_2_spinBox(0, row.correction_Control);
        int percent = 0;
        // The pair's share is read from the tail of its first head; Apply writes the same figure
        // to the head side of the next one, so one read is enough.
        if (!GC_Helper::OverlapInkPercent_Pattern_Tail_Get(HeadOverlapPrint_BaseColor(), head, percent))
        {
            KLOG(Error) << "failure: ink percent of head " << head;
            return false;
        }
        if (!InkPercent_Label_Text_Set(row.inkPercent_Label, percent))
            return false;
        StaticHelper_QT::int32_2_spinBox(percent, row.inkPercent_Control);
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_UI_2_OverlapProperty_overlapNozzles()
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
    {
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    for (const SOverlapRow& row : m_overlapRows)
    {
        // A correction is a change, not a total, hence 0 means there is nothing to write for this
        // pair.
        const int correction = row.correction_Control->value();
        if (correction == 0)
            continue;
        const int head = HeadOverlapPrint_Head(row.correction_Control);
        // Goes to the pair's second head, under which the label also looks up the count: row 1
        // changes head 2.
        if (!GC_Helper::OverlapNozzles_Head_Update(group, HeadOverlapPrint_BaseColor(), head + 1, correction, true,
                                                   true))
        {
            KLOG(Error) << "failure: overlap of head " << head + 1;
            return false;
        }
        // Cleared row by row, not at the end. If two rows hold 3 and 2 and the second fails, the
        // first is already back at 0, so another Apply does not hand over the 3 again.
        StaticHelper_QT::int32_2_spinBox(0, row.correction_Control);
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_UI_2_OverlapProperty_inkPercent()
{
    KLOG_SCOPE();
    for (const SOverlapRow& row : m_overlapRows)
    {
        const int head = HeadOverlapPrint_Head(row.inkPercent_Control);
        // Unlike a correction this is a total, so 0 is a real setting and is written too. Row 1 at
        // 40 sets the tail of head 1 and the head side of head 2 to 40; a middle head thus gets
        // its two sides from two rows.
        const int percent = row.inkPercent_Control->value();
        // One share of the seam, held by both heads of the pair.
        if (!GC_Helper::OverlapInkPercent_Pattern_Tail_Set(HeadOverlapPrint_BaseColor(), head, percent, true) ||
            !GC_Helper::OverlapInkPercent_Pattern_Head_Set(HeadOverlapPrint_BaseColor(), head + 1, percent, true))
        {
            KLOG(Error) << "failure: ink percent of heads " << head << " and " << head + 1;
            return false;
        }
        StaticHelper_QT::int32_2_spinBox(0, row.inkPercent_Control);
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_UI_2_OverlapProperty()
{
    // Overlaps come first, and if one fails the ink shares are not touched.
    return Update_UI_2_OverlapProperty_overlapNozzles() && Update_UI_2_OverlapProperty_inkPercent();
}

bool Cali_HeadOverlap_Print_Control::Apply()
{
    return CaliPage_Common::StoreThenReload([this] { return Update_UI_2_OverlapProperty(); },
                                            [this] { return Update_OverlapProperty_2_UI(); });
}

bool Cali_HeadOverlap_Print_Control::Print()
{
    return CaliHeadOverlap_Common::Pattern_Print(EPrintType::Pattern_HeadOverlap);
}

bool Cali_HeadOverlap_Print_Control::m_applyPrintButtonControl_clicked_Apply()
{
    KLOG_SCOPE();
    if (!Apply())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    // A failed Apply stops here, so no pattern is printed from partly stored overlaps. If only
    // printing fails, the corrections are already stored and back at 0, and a second click does
    // not repeat them.
    if (!Apply() || !Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::m_baseColor_Control_currentTextChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    // Working on a copy keeps the image's other fields as stored; only the base colour changes.
    SHeadOverlapImage image = config.HeadOverlapImage();
    image.baseColor = StaticHelper_QT::comboBox_2_int32(m_baseColor_Control, 0);
    // Has to succeed before the rebuild, because the row code reads the colour back from the
    // configuration. On failure the old rows stay as they are.
    if (!config.HeadOverlapImage_Set(image, true))
    {
        KLOG(Error) << "failure: store the base colour";
        return false;
    }
    // Corrections typed for the old colour do not belong to the new one.
    Initialize_Control_OverlapRows();
    if (!Update_OverlapProperty_2_UI())
        KLOG(Error) << "failure";
    // True reports that the colour was stored; trouble while filling the rows is only logged.
    return true;
}

bool Cali_HeadOverlap_Print_Control::Widths_Check(QDoubleSpinBox* changed)
{
    // Equal widths pass: an intersection of 0.30 on a line of 0.30 is accepted, 0.31 is not. A
    // refused pair is marked and this call stores nothing.
    const bool accepted = m_intersection_Control->value() <= m_lineWidth_Control->value();
    CaliWidthPair::Mark(changed, m_lineWidth_Control, m_intersection_Control, accepted);
    if (!accepted)
        return false;
    if (!On_UIData_Changed())
        KLOG(Error) << "failure";
    return true;
}

bool Cali_HeadOverlap_Print_Control::m_lineWidth_Control_valueChanged()
{
    return Widths_Check(m_lineWidth_Control);
}

bool Cali_HeadOverlap_Print_Control::m_intersection_Control_valueChanged()
{
    return Widths_Check(m_intersection_Control);
}

bool Cali_HeadOverlap_Print_Control::CommonData_get(Info_Cali_HeadOverlap_Print::SCommonData& param)
{
    // The base colour travels with the other settings, so each change of a length or the font size
    // hands it over again.
    param.baseColor = StaticHelper_QT::comboBox_2_int32(m_baseColor_Control, 0);
    param.fontSize = StaticHelper_QT::spinBox_2_int32(m_fontSize_Control, 0);
    param.lineWidth = StaticHelper_QT::doubleSpinBox_2_float(m_lineWidth_Control, 0.0f);
    param.intersection = StaticHelper_QT::doubleSpinBox_2_float(m_intersection_Control, 0.0f);
    param.thirdLength = StaticHelper_QT::doubleSpinBox_2_float(m_thirdLength_Control, 0.0f);
    return true;
}

bool Cali_HeadOverlap_Print_Control::CommonData_set(const Info_Cali_HeadOverlap_Print::SCommonData& param)
{
    StaticHelper_QT::int32_2_comboBox(param.baseColor, m_baseColor_Control);
    StaticHelper_QT::int32_2_spinBox(param.fontSize, m_fontSize_Control);
    StaticHelper_QT::float_2_doubleSpinBox(param.lineWidth, m_lineWidth_Control);
    StaticHelper_QT::float_2_doubleSpinBox(param.intersection, m_intersection_Control);
    StaticHelper_QT::float_2_doubleSpinBox(param.thirdLength, m_thirdLength_Control);
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_HeadOverlap_Print::SCommonData param;
    CommonData_get(param);
    if (!Info_Cali_HeadOverlap_Print::CommonData_set(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_HeadOverlap_Print_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_HeadOverlap_Print::SCommonData param;
    Info_Cali_HeadOverlap_Print::CommonData_get(param);
    return CommonData_set(param);
}

bool Cali_HeadOverlap_Print_Control::On_UIData_Changed()
{
    // Reloading after the store makes the page show what the configuration holds, even where that
    // differs from the typed value.
    return CaliPage_Common::StoreThenReload([this] { return Update_UI_2_ConfigFile(); },
                                            [this] { return Update_ConfigFile_2_UI(); });
}

void Cali_HeadOverlap_Print_Control::keyPressEvent(QKeyEvent* event)
{
    // The base handler leaves the key event ignored, so it still travels on to the parent; the
    // shared helper then gets the event together with the page and the settings panel.
    QWidget::keyPressEvent(event);
    CaliHeadOverlap_Common::RevealChord(event, this, m_container_2);
}
