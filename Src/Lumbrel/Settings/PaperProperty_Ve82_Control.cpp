/*
 * Copies four stored lengths into spin boxes and writes them back whenever one of them changes.
 * The constructor makes the labels and boxes first and lays them out second, since the layout
 * walks the vectors the first step filled. From then on a change in one box converts all four back
 * to millimetres and replaces the stored record. The destructor calls this_destroyed, which does
 * not look at the boxes.
 */
#include "PaperProperty_Ve82_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPConfig.h"
#include "Config2Board.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "LocalStringEarlierMap.h"
#include "StaticHelper_QT.h"

namespace
{
constexpr int32_t PaperProperty_Ve82_Control_Style = 11;
constexpr int PaperProperty_Ve82_Control_Count = 4;

// The labels in record order, each ending with the operator's unit.
std::vector<std::wstring> PaperProperty_Ve82_Control_Labels()
{
    const std::wstring channel = LocalStringEarlierMap::StringResource(286);
    const CSerialize_LocalString& texts = CC_LocalString();
    // Initialize_Control pairs these with the record's values by position alone, so the order here
    // must stay that of Length1_mm to Length4_mm.
    return {GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(LocalStringEarlierMap::StringConnect({251, 472})),
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(LocalStringEarlierMap::StringConnect({251, 182})),
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect(std::vector<std::wstring>{L"D7", channel})),
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect(std::vector<std::wstring>{L"D8", channel}))};
}
} // namespace

PaperProperty_Ve82_Control::PaperProperty_Ve82_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

// The board takes the stored record as the page goes. Run from the destructor rather than from the
// page's own destroyed signal, which comes when the page is no longer one.
PaperProperty_Ve82_Control::~PaperProperty_Ve82_Control()
{
    this_destroyed();
}

bool PaperProperty_Ve82_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // Any other style leaves both vectors empty and still counts as success: the layout loop then
    // runs zero times and the update slot stops at its size check.
    if (GC_Helper::DPConfig().CommonData().PrinterStyle != PaperProperty_Ve82_Control_Style)
        return true;
    const SPaperProperty_Ve82& record = GC_Helper::DPConfig().PaperProperty_Ve82();
    const float values[PaperProperty_Ve82_Control_Count] = {record.Length1_mm, record.Length2_mm, record.Length3_mm,
                                                            record.Length4_mm};
    const std::vector<std::wstring> labels = PaperProperty_Ve82_Control_Labels();
    for (int i = 0; i < PaperProperty_Ve82_Control_Count; ++i)
    {
        m_length_Labels.push_back(StaticHelper_QT::label_create(labels[static_cast<size_t>(i)], this));
        auto* box = StaticHelper_QT::doubleSpinBox_create(this);
        box->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        box->setDecimals(2);
        // Set before the value, because a spin box clamps what it is given to the limits it has at
        // that moment.
        box->setRange(0.0, 99999.0);
        box->setValue(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(values[i]));
        // Connected only after setValue, so that filling the box is not taken for an edit that
        // stores the record.
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &PaperProperty_Ve82_Control::Update_UI_2_Config_and_Board_SPaperProperty_Ve82);
        m_length_SpinBoxes.push_back(box);
    }
    return true;
}

bool PaperProperty_Ve82_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    for (size_t i = 0; i < m_length_SpinBoxes.size(); ++i)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, m_length_Labels[i], row, column, 2);
        StaticHelper_QT::GridLayout_AddWidget(grid, m_length_SpinBoxes[i], row, column, 2);
    }
    return true;
}

// One slot serves all four boxes: whichever changed, the whole record is rebuilt and replaced. The
// board is not addressed here, in spite of the name.
bool PaperProperty_Ve82_Control::Update_UI_2_Config_and_Board_SPaperProperty_Ve82()
{
    KLOG_SCOPE();
    if (m_length_SpinBoxes.size() != PaperProperty_Ve82_Control_Count)
        return true;
    // Undoes the conversion made when the box was filled. With a current unit of 10 mm, a stored
    // 25 is shown as 2.50 and comes back as 25.
    const auto mm = [this](int i) {
        return GeneralUnitHelper::CurrentUnitValue_2_Millimeter(
            StaticHelper_QT::doubleSpinBox_2_float(m_length_SpinBoxes[static_cast<size_t>(i)], 0.0f));
    };
    SPaperProperty_Ve82 record;
    record.Length1_mm = mm(0);
    record.Length2_mm = mm(1);
    record.Length3_mm = mm(2);
    record.Length4_mm = mm(3);
    if (!GC_Helper::DPConfig().PaperProperty_Ve82(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PaperProperty_Ve82_Control::this_destroyed()
{
    KLOG_SCOPE();
    std::wstring error;
    if (!Config2Board::Config2Board_SPaperProperty_Ve82(error))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
