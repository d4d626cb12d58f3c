/*
 * Shows the stored head-verticality record in five captioned rows and writes edits back to it.
 * Each of the four value slots takes a fresh copy of the record, replaces its own field and passes
 * the copy to Image_Store, the one place where these slots save and refresh the job width.
 * Update_UI_2_ConfigFile is a second route, which gathers the four inputs and hands them over
 * together through Info_Cali_M_HeadVertical. Line width is millimetres in the record but the
 * operator's unit in its box, so it is converted on the way in and on the way out.
 */
#include "Cali_M_HeadVertical_Control.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSpinBox>

#include "ApplyPrintButtonControl.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "Cali_M_Page_Common.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "StaticHelper_QT.h"

// Layout_Rows skips null pointers, so it must come after Initialize_Control; the other way round
// the grid would silently stay empty.
Cali_M_HeadVertical_Control::Cali_M_HeadVertical_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize_Control();
    Cali_M_Page_Common::Layout_Rows(this,
                                    {{m_scanDir_x_Label, m_scanDir_x_Control},
                                     {m_overlapPercent_Label, m_overlapPercent_Control},
                                     {m_lineWidth_Label, m_lineWidth_cur_Control},
                                     {m_loopCount_Label, m_loopCount_Control},
                                     {m_jobWidth_Label, m_jobWidth_Control}},
                                    m_applyPrintButtonControl);
}

Cali_M_HeadVertical_Control::~Cali_M_HeadVertical_Control() = default;

// Creates the widgets with their stored values, then connects them. Setting a value on a connected
// box would run its slot and write the record while the page is still half built.
bool Cali_M_HeadVertical_Control::Initialize_Control()
{
    KLOG_SCOPE();
    Info_Cali_M_HeadVertical::DisplayData_get(m_displayData);
    const CSerialize_CaliConfig_Mechanical& store = GC_Helper::CaliConfig_Mechanical();
    const SHeadVertical_Image& image = store.HeadVertical_Image();
    m_scanDir_x_Label = StaticHelper_QT::label_create(m_displayData.scanDirLabel, this);
    m_scanDir_x_Control = StaticHelper_QT::comboBox_create(m_displayData.scanDirList, this);
    // By the stored value itself: display names need not be the enum's English names.
    StaticHelper_QT::ComboBox_SetValue_int(m_scanDir_x_Control, image.scanDir_x);
    m_overlapPercent_Label = StaticHelper_QT::label_create(m_displayData.overlapPercentLabel, this);
    // Values outside 0 to 100 cannot be entered, and a stored one outside is shown as the nearer
    // end.
    m_overlapPercent_Control = Cali_M_Page_Common::SpinBox_Create(this, 0, 100, image.overlapPercent);
    m_lineWidth_Label = StaticHelper_QT::label_create(m_displayData.lineWidthLabel, this);
    // The upper limit of 99999 applies to the converted number, so it counts in the operator's
    // unit, not in millimetres.
    m_lineWidth_cur_Control = Cali_M_Page_Common::DoubleSpinBox_Create(
        this, 99999, GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.lineWidth));
    m_loopCount_Label = StaticHelper_QT::label_create(m_displayData.loopCountLabel, this);
    // The minimum of 1 keeps a job of zero loops from being entered.
    m_loopCount_Control = Cali_M_Page_Common::SpinBox_Create(this, 1, 999999, image.loopCount);
    m_jobWidth_Label = StaticHelper_QT::label_create(m_displayData.jobWidthLabel, this);
    m_jobWidth_Control = Cali_M_Page_Common::JobWidth_Create(this, store.HeadVertical_JobWidth_mm_Get());
    m_applyPrintButtonControl = Cali_M_Page_Common::PrintButton_Create(this);

    // The signals carry the new text or number, but the slots take no argument and read the widget
    // themselves.
    connect(m_scanDir_x_Control, &QComboBox::currentTextChanged, this,
            &Cali_M_HeadVertical_Control::m_scanDir_x_Control_currentTextChanged);
    connect(m_overlapPercent_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_M_HeadVertical_Control::m_overlapPercent_Control_valueChanged);
    connect(m_lineWidth_cur_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &Cali_M_HeadVertical_Control::m_lineWidth_cur_Control_valueChanged);
    connect(m_loopCount_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &Cali_M_HeadVertical_Control::m_loopCount_Control_valueChanged);
    connect(m_applyPrintButtonControl, &ApplyPrintButtonControl::clicked_Print, this,
            &Cali_M_HeadVertical_Control::m_applyPrintButtonControl_clicked_Print);
    return true;
}

// Returns false when the store refuses the record; the job width then keeps its last value and the
// edited box keeps the entry. The value slots for the sizes drop this result, so the log line is
// the only trace.
bool Cali_M_HeadVertical_Control::Image_Store(const SHeadVertical_Image& image, bool sizeChanged)
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Mechanical& store = GC_Helper::CaliConfig_Mechanical();
    if (!store.HeadVertical_Image_Set(image))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The width comes from the store, not from the image passed in, so it has to be read after the
    // set call has succeeded.
    if (sizeChanged)
        Cali_M_Page_Common::JobWidth_Show(m_jobWidth_Control, store.HeadVertical_JobWidth_mm_Get());
    return true;
}

// Passes false because the scan direction is not one of the sizes, so the job width shown stays as
// it is. The result matters only to a direct caller; the connected signal ignores it.
bool Cali_M_HeadVertical_Control::m_scanDir_x_Control_currentTextChanged()
{
    SHeadVertical_Image image = GC_Helper::CaliConfig_Mechanical().HeadVertical_Image();
    image.scanDir_x = StaticHelper_QT::comboBox_2_int32(m_scanDir_x_Control, 0);
    return Image_Store(image, false);
}

void Cali_M_HeadVertical_Control::m_overlapPercent_Control_valueChanged()
{
    // Starting from the stored record rather than from the other boxes keeps their fields exactly
    // as stored, without a trip through display rounding or clamping.
    SHeadVertical_Image image = GC_Helper::CaliConfig_Mechanical().HeadVertical_Image();
    image.overlapPercent = m_overlapPercent_Control->value();
    Image_Store(image, true);
}

void Cali_M_HeadVertical_Control::m_lineWidth_cur_Control_valueChanged()
{
    SHeadVertical_Image image = GC_Helper::CaliConfig_Mechanical().HeadVertical_Image();
    // The box holds a double in the operator's unit; it is narrowed to float and converted to
    // millimetres before it reaches the record.
    image.lineWidth =
        GeneralUnitHelper::CurrentUnitValue_2_Millimeter(static_cast<float>(m_lineWidth_cur_Control->value()));
    Image_Store(image, true);
}

void Cali_M_HeadVertical_Control::m_loopCount_Control_valueChanged()
{
    SHeadVertical_Image image = GC_Helper::CaliConfig_Mechanical().HeadVertical_Image();
    image.loopCount = m_loopCount_Control->value();
    Image_Store(image, true);
}

void Cali_M_HeadVertical_Control::m_applyPrintButtonControl_clicked_Print()
{
    // Every value is stored already; a refusal of the queue is the printer's state, not news.
    Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_HeadVertical_HLine);
}

// Collects the four inputs from the widgets, so it needs a fully built page. Unlike the value
// slots it does not start from the stored record, and it does not refresh the job width.
bool Cali_M_HeadVertical_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_M_HeadVertical::SCommonData data;
    data.scanDir_x = StaticHelper_QT::comboBox_2_int32(m_scanDir_x_Control, 0);
    data.overlapPercent = m_overlapPercent_Control->value();
    data.lineWidth = static_cast<float>(m_lineWidth_cur_Control->value());
    data.loopCount = m_loopCount_Control->value();
    if (!Info_Cali_M_HeadVertical::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Saves the whole page in one go and reports whether the values were kept. Nothing is read back
// into the widgets afterwards.
bool Cali_M_HeadVertical_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
