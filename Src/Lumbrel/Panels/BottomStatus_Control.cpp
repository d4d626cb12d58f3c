/*
 * Builds the status strip once and then polls for what it shows. The constructor creates the
 * children, lays them out and starts a timer whose ticks rewrite the position and spit labels. The
 * maker for the ink tank display is shared by the whole process, so it has to be set before a bar
 * is constructed to have an effect on it.
 */
#include "BottomStatus_Control.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QTimer>

#include <mutex>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "FallowmereControl.h"
#include "GC_Helper.h"
#include "Info_BottomStatus.h"
#include "LumbrelText.h"
#include "SubInkTankControl.h"

namespace
{
// Guards the maker below, which may be replaced while a bar is being built on another thread.
std::mutex g_bottomStatusControl_makerMutex;
BottomStatus_Control::SubInkTank_Maker g_bottomStatusControl_maker;

QLabel* BottomStatus_Control_Label(QWidget* owner, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, owner);
    label->setObjectName(QStringLiteral("BottomStatus_Control_") + QString::fromLatin1(name));
    return label;
}
} // namespace

void BottomStatus_Control::SubInkTank_Maker_Set(const SubInkTank_Maker& maker)
{
    const std::lock_guard<std::mutex> lock(g_bottomStatusControl_makerMutex);
    g_bottomStatusControl_maker = maker;
}

BottomStatus_Control::BottomStatus_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &BottomStatus_Control::On_Timer);
    // The first tick comes after one second; until then the position and spit labels are empty.
    m_timer->start(1000);
}

BottomStatus_Control::~BottomStatus_Control() = default;

void BottomStatus_Control::Initialize_Control()
{
    m_fallowmereControl = new FallowmereControl(this);
    SubInkTank_Maker maker;
    {
        const std::lock_guard<std::mutex> lock(g_bottomStatusControl_makerMutex);
        // The maker is copied under the lock and called after it is released, so a maker that
        // itself calls SubInkTank_Maker_Set does not deadlock.
        maker = g_bottomStatusControl_maker;
    }
    if (maker)
        m_subInkTank = maker(this);
    if (m_subInkTank == nullptr)
        m_subInkTank = new SubInkTankControl(this);
    m_subInkTank->setObjectName(QStringLiteral("BottomStatus_Control_SubInkTank"));
    m_company_Label =
        BottomStatus_Control_Label(this, "Company", QString::fromStdWString(GC_Helper::DPConfig().OemCompanyName()));
    m_spit_Label = BottomStatus_Control_Label(this, "Spit");
    m_spare_Label = BottomStatus_Control_Label(this, "Spare");
    m_xPos_Label = BottomStatus_Control_Label(this, "XPos");
    m_yPos_Label = BottomStatus_Control_Label(this, "YPos");
    // Decided once, at construction: the null label is what Initialize_Layout and On_Timer test
    // later, not the setting.
    if (GC_Helper::AxisParam().AxisCommon_z().zEnable)
        m_zPos_Label = BottomStatus_Control_Label(this, "ZPos");
}

void BottomStatus_Control::Initialize_Layout()
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(m_fallowmereControl);
    // The expanding spacer takes the spare width, which keeps the printer status at the left and
    // the rest at the right.
    row->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
    row->addWidget(m_subInkTank);
    row->addWidget(m_company_Label);
    row->addWidget(m_spit_Label);
    row->addWidget(m_spare_Label);
    row->addWidget(m_xPos_Label);
    row->addWidget(m_yPos_Label);
    if (m_zPos_Label != nullptr)
        row->addWidget(m_zPos_Label);
}

void BottomStatus_Control::On_Timer()
{
    std::wstring text;
    Info_BottomStatus::XPos_String(text);
    m_xPos_Label->setText(QString::fromStdWString(text));
    Info_BottomStatus::YPos_String(text);
    m_yPos_Label->setText(QString::fromStdWString(text));
    if (m_zPos_Label != nullptr)
    {
        Info_BottomStatus::ZPos_String(text);
        m_zPos_Label->setText(QString::fromStdWString(text));
    }
    m_spit_Label->setText(GC_Helper::BasicConfig().pwcParam_Ready().enable_spit() ? LumbrelText::Join({395, 290})
                                                                                  : LumbrelText::Join({395, 63}));
}
