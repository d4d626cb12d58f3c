#include "MotorOriginProperty_Control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "CCustomBoostLog.h"
#include "ELocationType_Wiper.h"
#include "ELocationType_X.h"
#include "ELocationType_Y.h"
#include "ELocationType_Z.h"
#include "Enum_2_String.h"
#include "Info_MotorOriginProperty.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"

struct MotorOriginProperty_Control::SData
{
    Info_MotorOriginProperty::SDisplayData texts;
};

namespace
{
// One axis's view of the page record and of the display data.
struct MotorOriginProperty_Axis
{
    bool Info_MotorOriginProperty::SCommonData::*enabled;
    int32_t Info_MotorOriginProperty::SCommonData::*location;
    bool Info_MotorOriginProperty::SCommonData::*option;
    std::wstring Info_MotorOriginProperty::SDisplayData::*name;
    std::wstring Info_MotorOriginProperty::SDisplayData::*label;
    Info_OptionList Info_MotorOriginProperty::SDisplayData::*list;
    std::wstring Info_MotorOriginProperty::SDisplayData::*optionText;
    // The name of a stored side by the axis's own location type (the type its list is made of).
    std::wstring (*locationName)(int32_t);
};

using MotorOriginProperty_C = Info_MotorOriginProperty::SCommonData;
using MotorOriginProperty_D = Info_MotorOriginProperty::SDisplayData;

template <class TLocation, std::wstring (*name)(TLocation)>
std::wstring MotorOriginProperty_Name(int32_t value)
{
    return name(static_cast<TLocation>(value));
}

constexpr auto MotorOriginProperty_X = &MotorOriginProperty_Name<ELocationType_X, &Enum_2_String::from_ELocationType_X>;
constexpr auto MotorOriginProperty_Y = &MotorOriginProperty_Name<ELocationType_Y, &Enum_2_String::from_ELocationType_Y>;
constexpr auto MotorOriginProperty_Z = &MotorOriginProperty_Name<ELocationType_Z, &Enum_2_String::from_ELocationType_Z>;
constexpr auto MotorOriginProperty_Wiper =
    &MotorOriginProperty_Name<ELocationType_Wiper, &Enum_2_String::from_ELocationType_Wiper>;

constexpr MotorOriginProperty_Axis MotorOriginProperty_Axes[] = {
    {&MotorOriginProperty_C::motorExist_X, &MotorOriginProperty_C::originPosition_X, &MotorOriginProperty_C::originSensorEnable_X,
     &MotorOriginProperty_D::motorExist_X, &MotorOriginProperty_D::originPosition_X, &MotorOriginProperty_D::originPositionList_X,
     &MotorOriginProperty_D::originSensorEnable_X, MotorOriginProperty_X},
    {&MotorOriginProperty_C::motorExist_Y, &MotorOriginProperty_C::originPosition_Y, &MotorOriginProperty_C::originSensorEnable_Y,
     &MotorOriginProperty_D::motorExist_Y, &MotorOriginProperty_D::originPosition_Y, &MotorOriginProperty_D::originPositionList_Y,
     &MotorOriginProperty_D::originSensorEnable_Y, MotorOriginProperty_Y},
    {&MotorOriginProperty_C::motorExist_Tray, &MotorOriginProperty_C::originPosition_Tray, &MotorOriginProperty_C::originSensorEnable_Tray,
     &MotorOriginProperty_D::motorExist_Tray, &MotorOriginProperty_D::originPosition_Tray, &MotorOriginProperty_D::originPositionList_Tray,
     &MotorOriginProperty_D::originSensorEnable_Tray, MotorOriginProperty_Z},
    {&MotorOriginProperty_C::motorExist_Z, &MotorOriginProperty_C::originPosition_Z, &MotorOriginProperty_C::originSensorEnable_Z,
     &MotorOriginProperty_D::motorExist_Z, &MotorOriginProperty_D::originPosition_Z, &MotorOriginProperty_D::originPositionList_Z,
     &MotorOriginProperty_D::originSensorEnable_Z, MotorOriginProperty_Z},
    {&MotorOriginProperty_C::motorExist_Wiper, &MotorOriginProperty_C::originPosition_Wiper, &MotorOriginProperty_C::originSensorEnable_Wiper,
     &MotorOriginProperty_D::motorExist_Wiper, &MotorOriginProperty_D::originPosition_Wiper, &MotorOriginProperty_D::originPositionList_Wiper,
     &MotorOriginProperty_D::originSensorEnable_Wiper, MotorOriginProperty_Wiper},
    {&MotorOriginProperty_C::motorExist_Y2, &MotorOriginProperty_C::originPosition_Y2, &MotorOriginProperty_C::originSensorEnable_Y2,
     &MotorOriginProperty_D::motorExist_Y2, &MotorOriginProperty_D::originPosition_Y2, &MotorOriginProperty_D::originPositionList_Y2,
     &MotorOriginProperty_D::originSensorEnable_Y2, MotorOriginProperty_Y},
};

// Selects the item of the stored side; one the list lacks is added as a last item and selected.
void MotorOriginProperty_LocationShow(int32_t stored, std::wstring (*name)(int32_t), QComboBox* box)
{
    if (StaticHelper_QT::int32_2_comboBox(stored, box))
        return;
    // A side the axis's list does not offer is kept as it is stored: shown as an item of its own, so
    // that a store of another row writes it back unchanged. The operator can still pick an offered side.
    const bool blocked = box->blockSignals(true);
    box->addItem(QString::fromStdWString(name(stored)), stored);
    box->setCurrentIndex(box->count() - 1);
    box->blockSignals(blocked);
}
} // namespace

MotorOriginProperty_Control::MotorOriginProperty_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_data(std::make_unique<SData>())
{
    Initialize_Control();
    Initialize_Layout();
}

MotorOriginProperty_Control::~MotorOriginProperty_Control() = default;

bool MotorOriginProperty_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_MotorOriginProperty::DisplayData_get(m_data->texts))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const MotorOriginProperty_D& texts = m_data->texts;
    // The X row names its option by the procedure's text; the others share one caption, and the tray
    // and the wiper are named by the page itself.
    const QString sharedOption = LumbrelText::Join({292, 375});
    for (size_t i = 0; i < std::size(MotorOriginProperty_Axes); ++i)
    {
        const MotorOriginProperty_Axis& axis = MotorOriginProperty_Axes[i];
        QString name = QString::fromStdWString(texts.*axis.name);
        if (i == 2)
            name = LumbrelText::Text(209);
        else if (i == 4)
            name = LumbrelText::Text(474);
        else if (i == 5)
            name = QStringLiteral("Y2");
        SRow row;
        row.enabled = StaticHelper_QT::CheckBox_Create(name.toStdWString(), this);
        connect(row.enabled, &QCheckBox::toggled, this, [this] { On_UIData_Changed(); });
        row.locationLabel = StaticHelper_QT::label_create(texts.*axis.label, this);
        row.location = StaticHelper_QT::comboBox_create(texts.*axis.list, this);
        connect(row.location, &QComboBox::currentTextChanged, this, [this] { On_UIData_Changed(); });
        row.option = StaticHelper_QT::CheckBox_Create(i == 0 ? texts.*axis.optionText : sharedOption.toStdWString(), this);
        connect(row.option, &QCheckBox::toggled, this, [this] { On_UIData_Changed(); });
        m_rows.push_back(row);
    }
    if (!Update_ConfigFile_2_UI())
        KLOG(Error) << "failure";
    return true;
}

bool MotorOriginProperty_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    for (const SRow& axis : m_rows)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, axis.enabled, row, column, 4);
        StaticHelper_QT::GridLayout_AddWidget(grid, axis.locationLabel, row, column, 4);
        StaticHelper_QT::GridLayout_AddWidget(grid, axis.location, row, column, 4);
        StaticHelper_QT::GridLayout_AddWidget(grid, axis.option, row, column, 4);
    }
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_data->texts.title, this);
    group->setLayout(grid);
    auto* page = new QGridLayout(this);
    page->addWidget(group, 0, 0);
    return true;
}

bool MotorOriginProperty_Control::Update_ConfigFile_2_UI()
{
    MotorOriginProperty_C record;
    Info_MotorOriginProperty::CommonData_get(record);
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const MotorOriginProperty_Axis& axis = MotorOriginProperty_Axes[i];
        StaticHelper_QT::bool_2_checkBox(record.*axis.enabled, m_rows[i].enabled);
        MotorOriginProperty_LocationShow(record.*axis.location, axis.locationName, m_rows[i].location);
        StaticHelper_QT::bool_2_checkBox(record.*axis.option, m_rows[i].option);
    }
    return true;
}

bool MotorOriginProperty_Control::Update_UI_2_ConfigFile()
{
    MotorOriginProperty_C record;
    for (size_t i = 0; i < m_rows.size(); ++i)
    {
        const MotorOriginProperty_Axis& axis = MotorOriginProperty_Axes[i];
        record.*axis.enabled = StaticHelper_QT::checkBox_2_bool(m_rows[i].enabled);
        record.*axis.location = StaticHelper_QT::comboBox_2_int32(m_rows[i].location, 0);
        record.*axis.option = StaticHelper_QT::checkBox_2_bool(m_rows[i].option);
    }
    return Info_MotorOriginProperty::CommonData_set(record);
}

bool MotorOriginProperty_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
