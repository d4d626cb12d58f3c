/*
 * Shows a settings bar, a calibration type box and one sub-page, and swaps the sub-page when the
 * type changes. Choosing a type stores its number in the shared horizontal parameter record and
 * then builds the matching page. Each new page is connected to the settings bar's change signal,
 * so it reloads after the bar has stored a new key. The controls have to be created before the
 * layout, which only places them.
 */
#include "Cali_Horizon_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <vector>

#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_CaliConfig_Horizon.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "Cali_Horizon_Unidir_Head_Control.h"
#include "Cali_Horizon_Verify_Control.h"
#include "Cali_Horizon_bidir_Control.h"
#include "ECaliHorizonSubType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"

Cali_Horizon_Control::Cali_Horizon_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

Cali_Horizon_Control::~Cali_Horizon_Control() = default;

// Creates the bar, the type box and the first sub-page. If the display data cannot be read, it
// stops before creating any of them.
bool Cali_Horizon_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Horizon::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_setting_Control = new Cali_Horizon_Setting_Control(this);
    m_caliType_Label = StaticHelper_QT::label_create(m_displayData.caption, this);

    // The per-head types only where there is more than one head to tell apart.
    std::vector<ECaliHorizonSubType> types;
    // With one head the list has four entries; with two or more the per-head pair comes first and
    // makes six.
    if (GC_Helper::ActualHeadLayout().HeadCount() >= 2)
        types = {ECaliHorizonSubType::Unidir_Head_Left2Right, ECaliHorizonSubType::Unidir_Head_Right2Left};
    for (ECaliHorizonSubType type :
         {ECaliHorizonSubType::Unidir_Unit_Left2Right, ECaliHorizonSubType::Unidir_Unit_Right2Left,
          ECaliHorizonSubType::Bidir, ECaliHorizonSubType::Verify})
        types.push_back(type);
    m_caliType_Control = new QComboBox(this);
    // The type's number travels with the item as its data, because positions shift by two when the
    // per-head types are listed.
    for (ECaliHorizonSubType type : types)
        m_caliType_Control->addItem(QString::fromStdWString(Enum_2_String::from_ECaliHorizonSubType(type)),
                                    static_cast<int>(type));
    StaticHelper_QT::ComboBox_AdjustItemWidth(m_caliType_Control);

    const int stored = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal().subType;
    // Selected before the signal is connected, so opening the section does not store the type
    // again; the first page is therefore created explicitly below.
    m_caliType_Control->setCurrentText(
        QString::fromStdWString(Enum_2_String::from_ECaliHorizonSubType(static_cast<ECaliHorizonSubType>(stored))));
    connect(m_caliType_Control, &QComboBox::currentTextChanged, this,
            &Cali_Horizon_Control::m_caliType_Control_currentTextChanged);

    // Has to exist before SubControl_Create, which puts the page in it. It has no parent until
    // Initialize_Layout adds it to the main layout.
    m_subControl_Layout = new QGridLayout();
    SubControl_Create(static_cast<ECaliHorizonSubType>(stored));
    return true;
}

void Cali_Horizon_Control::Initialize_Layout()
{
    auto* layout = new QGridLayout(this);
    // The bar is null when initialization failed, and there is then nothing to place.
    if (!m_setting_Control)
        return;
    layout->addWidget(m_setting_Control, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* typeRow = new QHBoxLayout();
    typeRow->addWidget(m_caliType_Label);
    typeRow->addWidget(m_caliType_Control);
    layout->addLayout(typeRow, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addLayout(m_subControl_Layout, 2, 0);
    // The sub-page's row takes the spare height, which keeps the bar and the type box at the top.
    layout->setRowStretch(2, 1);
}

// Replaces the current sub-page with a new one for the given type. A number outside 1 to 6, such
// as 0, leaves the current page in place and still returns true.
bool Cali_Horizon_Control::SubControl_Create(ECaliHorizonSubType type)
{
    KLOG_SCOPE();
    const int value = static_cast<int>(type);
    if (value < 1 || value > 6)
        return true;
    if (m_subControl)
    {
        m_subControl_Layout->removeWidget(m_subControl);
        // Deleting the page also ends its connection to the settings bar, so the bar does not
        // signal a page that is gone. Clearing the pointer keeps SubControl from returning it.
        delete m_subControl;
        m_subControl = nullptr;
    }
    QWidget* page = nullptr;
    switch (type)
    {
    case ECaliHorizonSubType::Unidir_Unit_Left2Right:
    case ECaliHorizonSubType::Unidir_Unit_Right2Left: {
        auto* unitPage = new Cali_Horizon_Unidir_Control(this);
        // Both directions share one page class, so the page has to be told which of them it
        // serves.
        unitPage->Initialize(type);
        connect(m_setting_Control, &Cali_Horizon_Setting_Control::signal_UIData_Changed, unitPage,
                &Cali_Horizon_Unidir_Control::Update_ConfigFile_2_UI);
        page = unitPage;
        break;
    }
    case ECaliHorizonSubType::Unidir_Head_Left2Right:
    case ECaliHorizonSubType::Unidir_Head_Right2Left: {
        auto* headPage = new Cali_Horizon_Unidir_Head_Control(this);
        headPage->Initialize(type);
        connect(m_setting_Control, &Cali_Horizon_Setting_Control::signal_UIData_Changed, headPage,
                &Cali_Horizon_Unidir_Head_Control::Update_ConfigFile_2_UI);
        page = headPage;
        break;
    }
    case ECaliHorizonSubType::Bidir: {
        auto* bidirPage = new Cali_Horizon_bidir_Control(this);
        connect(m_setting_Control, &Cali_Horizon_Setting_Control::signal_UIData_Changed, bidirPage,
                &Cali_Horizon_bidir_Control::Update_ConfigFile_2_UI);
        page = bidirPage;
        break;
    }
    // Takes the types in the accepted range that have no case of their own, Verify among them.
    default: {
        auto* verifyPage = new Cali_Horizon_Verify_Control(this);
        connect(m_setting_Control, &Cali_Horizon_Setting_Control::signal_UIData_Changed, verifyPage,
                &Cali_Horizon_Verify_Control::Update_ConfigFile_2_UI);
        page = verifyPage;
        break;
    }
    }
    m_subControl_Layout->addWidget(page, 0, 0);
    m_subControl = page;
    return true;
}

// Changes only the type in a copy of the stored record, so the speed, resolution and waveform
// written by the settings bar survive. If the store fails, the current sub-page stays.
bool Cali_Horizon_Control::m_caliType_Control_currentTextChanged()
{
    KLOG_SCOPE();
    const int type = StaticHelper_QT::comboBox_2_int32(m_caliType_Control, 0);
    SCaliParam_Horizontal param = GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal();
    param.subType = type;
    if (!GC_Helper::CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return SubControl_Create(static_cast<ECaliHorizonSubType>(type));
}
