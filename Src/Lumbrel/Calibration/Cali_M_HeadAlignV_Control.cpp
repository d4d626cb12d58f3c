/*
 * Builds the page from the head layout and the stored mechanical calibration record, then lets the
 * slots write edits back to that record. The constructor first fills the widget pointers and
 * m_lineRows, then hands them to the base class for placing, so the two calls cannot be swapped.
 * An edit in a size box copies the record, changes one field, stores the copy and rereads the job
 * width. A base-head choice is stored by line index and leaves the job width alone. Print passes
 * only the pattern type, since the values are already in the store.
 */
#include "Cali_M_HeadAlignV_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include <string>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "Cali_M_Page_Common.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "Serialize_HeadLayout.h"
#include "StaticHelper_QT.h"

// The result of Initialize_Control is not needed here. If it gave up early, m_lineRows is empty
// and m_loopCount_Control is still null, so Rows_Place leaves out the overlap row and the grid
// stays empty.
Cali_M_HeadAlignV_Control::Cali_M_HeadAlignV_Control(QWidget* parent, Qt::WindowFlags flags)
    : Cali_M_HeadAlign_Page(parent, flags)
{
    Initialize_Control();
    Rows_Place({{m_overlapPercent_Label, m_overlapPercent_Control}});
}

Cali_M_HeadAlignV_Control::~Cali_M_HeadAlignV_Control() = default;

// Gives the widgets their stored values first and connects them afterwards, so building the page
// does not write to the store.
bool Cali_M_HeadAlignV_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // This must stay ahead of any widget creation: Rows_Place takes a null loop-count box to mean
    // that the page was not built.
    if (!Info_Cali_M_HeadAlignV::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const CSerialize_CaliConfig_Mechanical& store = GC_Helper::CaliConfig_Mechanical();
    const Serialize_HeadLayout& layout = GC_Helper::HeadLayout();
    for (int line = 0; line < layout.LineCount_Get(); ++line)
    {
        std::vector<std::pair<int32_t, std::wstring>> heads;
        for (int head = 0; head < layout.HeadCount_Get(line); ++head)
        {
            std::wstring name;
            GC_Helper::HeadLayoutInfo_ColorName_Get(line, head, name);
            // The head index travels with the name, because the store keeps the base head as an
            // index within its line.
            heads.emplace_back(head, name);
        }
        SLineRow row;
        row.label =
            StaticHelper_QT::label_create(LocalStringEarlierMap::StringConnect({179, 369}) + std::to_wstring(line + 1) +
                                              L"," + LocalStringEarlierMap::StringConnect({33, 459}),
                                          this);
        row.comboBox = StaticHelper_QT::comboBox_create(heads, this);
        // Kept so that the shared slot knows which line of the store to write.
        row.lineIndex = line;
        StaticHelper_QT::ComboBox_SetValue_int(row.comboBox, store.HACV_BaseHeadIndex_Get(line));
        connect(row.comboBox, &QComboBox::currentTextChanged, this,
                &Cali_M_HeadAlignV_Control::lineControl_currentTextChanged);
        m_lineRows.push_back(row);
    }
    const SHACV_Image& image = store.HACV_Image();
    m_overlapPercent_Label = StaticHelper_QT::label_create(m_displayData.overlapPercentLabel, this);
    // The box clamps to its range: a stored 150 would show as 100, and the store would keep 150
    // until the operator edits the box.
    m_overlapPercent_Control = Cali_M_Page_Common::SpinBox_Create(this, 0, 100, image.overlapPercent);
    m_loopCount_Label = StaticHelper_QT::label_create(m_displayData.loopCountLabel, this);
    m_loopCount_Control = Cali_M_Page_Common::SpinBox_Create(this, 1, 999999, image.loopCount);
    m_jobWidth_Label = StaticHelper_QT::label_create(m_displayData.jobWidthLabel, this);
    m_jobWidth_Control = Cali_M_Page_Common::JobWidth_Create(this, store.HACV_JobWidth_mm_Get());
    m_applyPrintButtonControl = Cali_M_Page_Common::PrintButton_Create(this);
    connect(m_overlapPercent_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_M_HeadAlignV_Control::m_overlapPercent_Control_valueChanged);
    connect(m_loopCount_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_M_HeadAlignV_Control::m_loopCount_Control_valueChanged);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_M_HeadAlignV_Control::m_applyPrintButtonControl_clicked_Print);
    return true;
}

// One slot serves the combo boxes of all head lines. It compares sender() with each row, and the
// && stops before the store call for rows that do not match. It therefore works only when run by a
// signal; a direct call has no sender and stores nothing.
void Cali_M_HeadAlignV_Control::lineControl_currentTextChanged()
{
    KLOG_SCOPE();
    for (const SLineRow& row : m_lineRows)
        if (row.comboBox == sender() && !GC_Helper::CaliConfig_Mechanical().HACV_BaseHeadIndex_Set(
                                            row.lineIndex, StaticHelper_QT::comboBox_2_int32(row.comboBox, 0)))
            KLOG(Error) << "failure";
}

void Cali_M_HeadAlignV_Control::m_overlapPercent_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Mechanical& store = GC_Helper::CaliConfig_Mechanical();
    // A copy, so the other fields go back as they were and the store is untouched until the set
    // call.
    SHACV_Image image = store.HACV_Image();
    image.overlapPercent = m_overlapPercent_Control->value();
    // On failure the job width keeps its last value, while the overlap box still shows what was
    // entered.
    if (!store.HACV_Image_Set(image, true))
    {
        KLOG(Error) << "failure";
        return;
    }
    Cali_M_Page_Common::JobWidth_Show(m_jobWidth_Control, store.HACV_JobWidth_mm_Get());
}

void Cali_M_HeadAlignV_Control::m_loopCount_Control_valueChanged()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Mechanical& store = GC_Helper::CaliConfig_Mechanical();
    SHACV_Image image = store.HACV_Image();
    image.loopCount = m_loopCount_Control->value();
    if (!store.HACV_Image_Set(image, true))
    {
        KLOG(Error) << "failure";
        return;
    }
    // Read after the store has taken the new loop count; read earlier, it would give the width for
    // the old count.
    Cali_M_Page_Common::JobWidth_Show(m_jobWidth_Control, store.HACV_JobWidth_mm_Get());
}

void Cali_M_HeadAlignV_Control::m_applyPrintButtonControl_clicked_Print()
{
    // Every value is stored already; a refusal of the queue is the printer's state, not news.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadAlignmentV);
}
