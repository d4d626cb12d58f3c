/*
 * Shows the stored left-out nozzles of one unit as check boxes and writes the operator's ticks
 * back to the shared nozzle-abandon store. The store, reached through GC_Helper, holds the state;
 * the boxes mirror it for the unit in the combo box and are refilled when that choice changes.
 * Data runs both ways through the same boxes, so code that sets them blocks their signals, leaving
 * the writing slot to react to the operator alone. A single box saves with its own change, while
 * select-all changes memory first and saves at the end.
 */
#include "Cali_NozzleAbandon_Setting_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_NozzleAbandon.h"
#include "CSerialize_CartUnit.h"
#include "CaliPage_Common.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

namespace
{
// Ties each box to its nozzle: the property holds the zero-based index that the store calls take,
// so no slot has to parse the box's text.
const char* const Cali_NozzleAbandon_Setting_Control_IndexProperty = "NozzleIndex";
} // namespace

Cali_NozzleAbandon_Setting_Control::Cali_NozzleAbandon_Setting_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize_Control();
}

Cali_NozzleAbandon_Setting_Control::~Cali_NozzleAbandon_Setting_Control() = default;

void Cali_NozzleAbandon_Setting_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // What the lookups could not fill stays empty.
    if (!Info_Cali_NozzleAbandon_Setting::DisplayData_get(m_displayData))
        KLOG(Error) << "failure: display data incomplete";
    auto* content = new QWidget(this);
    m_unit_Label = StaticHelper_QT::label_create(m_displayData.title, content);
    m_unitId_Control = StaticHelper_QT::comboBox_create(m_displayData.nozzleUnitList, content);
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_unitId_Control);
    // Connected after the combo box has its items, so filling it does not start a reload before
    // the nozzle boxes exist.
    connect(m_unitId_Control, &QComboBox::currentTextChanged, this, &Cali_NozzleAbandon_Setting_Control::m_unitId_Control_currentTextChanged);

    auto* nozzles = new QGridLayout();
    // One head's nozzle count decides how many boxes there are; the same boxes serve whichever
    // unit is chosen.
    const int count = GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount;
    for (int i = 0; i < count; ++i)
    {
        auto* box = new QCheckBox(QString::number(i + 1), content);
        box->setProperty(Cali_NozzleAbandon_Setting_Control_IndexProperty, i);
        connect(box, &QCheckBox::stateChanged, this, &Cali_NozzleAbandon_Setting_Control::checkBox_NozzleIndex_stateChanged);
        nozzles->addWidget(box, i / NozzlesPerLine, i % NozzlesPerLine);
        m_nozzle_CheckBoxes.push_back(box);
    }
    m_selectAll_CheckBox = new QCheckBox(QString::fromStdWString(m_displayData.tailText), content);
    connect(m_selectAll_CheckBox, &QCheckBox::stateChanged, this, &Cali_NozzleAbandon_Setting_Control::m_selectAll_CheckBox_stateChanged);

    auto* unitRow = new QHBoxLayout();
    unitRow->addWidget(m_unit_Label);
    unitRow->addWidget(m_unitId_Control);
    unitRow->addStretch(1);
    auto* inner = new QGridLayout(content);
    inner->addLayout(unitRow, 0, 0);
    inner->addLayout(nozzles, 1, 0);
    inner->addWidget(m_selectAll_CheckBox, 2, 0);
    inner->setRowStretch(3, 1);
    CaliPage_Common::Scroll_Place(this, content);
    // Runs last because it reads the unit from the combo box and ticks the boxes made above.
    Reload_Control_NozzleIndex();
}

int Cali_NozzleAbandon_Setting_Control::Unit_Chosen() const
{
    // Falls back to unit 0 when the combo box yields no number.
    return StaticHelper_QT::comboBox_2_int32(m_unitId_Control, 0);
}

// Makes the boxes match the store for the chosen unit. It only reads the store, so it can be
// repeated at will.
bool Cali_NozzleAbandon_Setting_Control::Reload_Control_NozzleIndex()
{
    const CSerialize_CaliConfig_NozzleAbandon& store = GC_Helper::CaliConfig_NozzleAbandon();
    const int unit = Unit_Chosen();
    for (QCheckBox* box : m_nozzle_CheckBoxes)
    {
        // Without the blocker each changed box would run checkBox_NozzleIndex_stateChanged and
        // write to the store what was just read from it.
        const QSignalBlocker quiet(box);
        box->setChecked(store.UNA_Param_NozzleIndex_Contain(unit, box->property(Cali_NozzleAbandon_Setting_Control_IndexProperty).toInt()));
    }
    return true;
}

bool Cali_NozzleAbandon_Setting_Control::m_unitId_Control_currentTextChanged()
{
    return Reload_Control_NozzleIndex();
}

bool Cali_NozzleAbandon_Setting_Control::checkBox_NozzleIndex_stateChanged()
{
    KLOG_SCOPE();
    // One slot serves all nozzle boxes, and sender() tells which one changed. It is null when the
    // slot is called directly instead of through a signal, and then nothing is written.
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (box == nullptr)
        return false;
    CSerialize_CaliConfig_NozzleAbandon& store = GC_Helper::CaliConfig_NozzleAbandon();
    const int index = box->property(Cali_NozzleAbandon_Setting_Control_IndexProperty).toInt();
    // The last argument, true, saves with this one change; select-all passes false and calls
    // Serialize itself.
    const bool done = box->isChecked() ? store.UNA_Param_NozzleIndex_Add(Unit_Chosen(), index, true)
                                       : store.UNA_Param_NozzleIndex_Remove(Unit_Chosen(), index, true);
    if (!done)
    {
        KLOG(Error) << "failure: nozzle " << index;
        return false;
    }
    return true;
}

bool Cali_NozzleAbandon_Setting_Control::m_selectAll_CheckBox_stateChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_NozzleAbandon& store = GC_Helper::CaliConfig_NozzleAbandon();
    const bool ticked = m_selectAll_CheckBox->isChecked();
    const int unit = Unit_Chosen();
    // In memory box by box, the file once at the end.
    for (QCheckBox* box : m_nozzle_CheckBoxes)
    {
        {
            // Keeps setChecked from running the single-box slot, which would save the file once
            // per nozzle. The inner braces end the block before the store is touched.
            const QSignalBlocker quiet(box);
            box->setChecked(ticked);
        }
        const int index = box->property(Cali_NozzleAbandon_Setting_Control_IndexProperty).toInt();
        // Called for every box, also for one that already had the wanted state. A refusal ends the
        // pass before Serialize is reached.
        const bool done = ticked ? store.UNA_Param_NozzleIndex_Add(unit, index, false) : store.UNA_Param_NozzleIndex_Remove(unit, index, false);
        if (!done)
        {
            KLOG(Error) << "failure: nozzle " << index;
            return false;
        }
    }
    if (!store.Serialize())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
