/*
 * Edits the stored settings of the ladder line pattern one field at a time. The constructor fills
 * the controls from the configuration before connecting their signals, so building the page writes
 * nothing back. Each later change goes through one shared helper that copies the stored record,
 * alters a single field and stores it. After a change of line width or base colour the job width
 * is fetched and shown again. Print passes only the pattern type.
 */
#include "Cali_LadderLine_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_ColorGroup.h"
#include "Cali_LinePattern_Common.h"
#include "Calibration_Control.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "Osmiral.h"
#include "PageRules.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

namespace
{
// Callers pass a lambda without captures, since only that converts to a plain function pointer;
// the page is therefore handed in as an argument.
bool Cali_LadderLine_Control_Store(void (*change)(SLadderLineImage&, const Cali_LadderLine_Control&), const Cali_LadderLine_Control& page)
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
    // A copy, so the fields that the callback does not touch are stored back with the values they
    // had.
    SLadderLineImage record = config.LadderLineImage();
    change(record, page);
    if (!config.LadderLineImage_Set(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace

Cali_LadderLine_Control::Cali_LadderLine_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_grid = new QGridLayout(this);
    Initialize_Control();
}

Cali_LadderLine_Control::~Cali_LadderLine_Control() = default;

bool Cali_LadderLine_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const SLadderLineImage& stored = GC_Helper::CaliConfig_LineLocation().LadderLineImage();
    m_printDir_Control = Cali_LinePattern_Common::DirectionBox(this, stored.printDir);
    connect(m_printDir_Control, &QComboBox::currentTextChanged, this, &Cali_LadderLine_Control::m_printDir_Control_currentTextChanged);
    m_grid->addWidget(new QLabel(LumbrelText::Text(372), this), 0, 0);
    m_grid->addWidget(m_printDir_Control, 0, 1);

    m_nozzleLineWidth_Control = Cali_LinePattern_Common::LengthBox(this, 0.0, 99999.0, stored.nozzleLineWidth_mm);
    connect(m_nozzleLineWidth_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_LadderLine_Control::m_nozzleLineWidth_Control_valueChanged);
    m_grid->addWidget(new QLabel(Cali_LinePattern_Common::WithUnit(LumbrelText::Join({284, 472})), this), 1, 0);
    m_grid->addWidget(m_nozzleLineWidth_Control, 1, 1);

    m_applyPrintButtonControl = Cali_LinePattern_Common::PrintRow(this);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Apply, this,
            &Cali_LadderLine_Control::m_applyPrintButtonControl_clicked_Apply);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_LadderLine_Control::m_applyPrintButtonControl_clicked_Print);
    // Placed in row 4 ahead of rows 2 and 3, so the buttons are there even when the colour row
    // below fails.
    m_grid->addWidget(m_applyPrintButtonControl, 4, 0, 1, 2, Qt::AlignRight);

    // Runs before the job width box is made: if a colour's name cannot be found, the page ends up
    // without that box, and JobWidth_Show has to cope with null.
    if (!Initialize_Control_BaseColorIndex())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_jobWidth_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_jobWidth_Control->setAlignment(Qt::AlignCenter);
    m_jobWidth_Control->setRange(0.0, 999999.0);
    m_jobWidth_Control->setEnabled(false);
    JobWidth_Show();
    m_grid->addWidget(new QLabel(Cali_LinePattern_Common::WithUnit(LumbrelText::Text(472)), this), 3, 0);
    m_grid->addWidget(m_jobWidth_Control, 3, 1);
    return true;
}

bool Cali_LadderLine_Control::Initialize_Control_BaseColorIndex()
{
    KLOG_SCOPE();
    m_grid->addWidget(new QLabel(LumbrelText::Join({33, 64}) + "(" + LumbrelText::Text(64) + ")", this), 2, 0);
    CColorGroupInfo colours;
    GC_Helper::Pattern_ColorGroupInfo(colours);
    std::vector<std::pair<int, std::wstring>> items;
    for (int i = 0; i < colours.ColorCount(); ++i)
    {
        std::wstring name;
        if (!GC_Helper::ColorIndex_2_ColorName(colours, i, name))
        {
            KLOG(Error) << "failure: name of colour " << i;
            return false;
        }
        // The name is paired with its index, and the index is what baseColorIndex stores.
        items.emplace_back(i, name);
    }
    m_baseColorIndex_Control = StaticHelper_QT::comboBox_create(items, this);
    // Selected before the connection below, so showing the stored colour does not count as a
    // change.
    StaticHelper_QT::int32_2_comboBox(GC_Helper::CaliConfig_LineLocation().LadderLineImage().baseColorIndex, m_baseColorIndex_Control);
    connect(m_baseColorIndex_Control, &QComboBox::currentTextChanged, this,
            &Cali_LadderLine_Control::m_baseColorIndex_Control_currentTextChanged);
    m_grid->addWidget(m_baseColorIndex_Control, 2, 1);
    return true;
}

// Takes nothing from the page, so a change must be stored before this is called. The width comes
// in millimetres and is converted to the unit in use for display. The null check covers the line
// width slot, which is connected before the box is made.
void Cali_LadderLine_Control::JobWidth_Show()
{
    if (m_jobWidth_Control != nullptr)
        StaticHelper_QT::float_2_doubleSpinBox(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(GC_Helper::CaliConfig_LadderLine_JobWidth_mm()),
                                               m_jobWidth_Control);
}

bool Cali_LadderLine_Control::m_printDir_Control_currentTextChanged()
{
    return Cali_LadderLine_Control_Store(
        [](SLadderLineImage& record, const Cali_LadderLine_Control& page) {
            record.printDir = StaticHelper_QT::comboBox_2_int32(page.PrintDir(), 0);
        },
        *this);
}

bool Cali_LadderLine_Control::m_nozzleLineWidth_Control_valueChanged()
{
    if (!Cali_LadderLine_Control_Store([](SLadderLineImage& record, const Cali_LadderLine_Control& page) {
            record.nozzleLineWidth_mm = Cali_LinePattern_Common::LengthBox_mm(page.NozzleLineWidth());
        },
                                       *this))
        return false;
    // Reached only after a successful store, because the width follows what is stored, not what
    // the box shows; on failure the old width stays.
    JobWidth_Show();
    return true;
}

bool Cali_LadderLine_Control::m_baseColorIndex_Control_currentTextChanged()
{
    if (!Cali_LadderLine_Control_Store([](SLadderLineImage& record, const Cali_LadderLine_Control& page) {
            record.baseColorIndex = StaticHelper_QT::comboBox_2_int32(page.BaseColorIndex(), 0);
        },
                                       *this))
        return false;
    JobWidth_Show();
    return true;
}

bool Cali_LadderLine_Control::Print()
{
    KLOG_SCOPE();
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_LadderLine))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Cali_LadderLine_Control::m_applyPrintButtonControl_clicked_Print()
{
    KLOG_SCOPE();
    if (!Print())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Nothing is pending: the three change slots have dealt with each edit as it was made, so this
// reports success without doing anything.
bool Cali_LadderLine_Control::m_applyPrintButtonControl_clicked_Apply()
{
    return true;
}

void Cali_LadderLine_Control::keyPressEvent(QKeyEvent* event)
{
    // The base class goes first because it ignores the event by default, which lets it pass to the
    // parent; the handler called afterwards then has the last word on accepting it.
    QWidget::keyPressEvent(event);
    // The reveal key has nothing to show here.
    PageRules::Chord_Handle(event, this, {});
}
