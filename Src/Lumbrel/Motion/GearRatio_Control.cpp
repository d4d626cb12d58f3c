/*
 * Shows and stores the X gear ratio and starts its measurement or check with the entered speed,
 * distance and count. Construction builds the controls, loads the stored ratio, applies the
 * printer status and only then registers for status changes. A later change comes in through
 * BrannochProc, crosses to the page's thread as a signal and ends in On_Fallowmere_Changed, which
 * reloads the ratio. An edit and a reload share one way to storage: valueChanged of the ratio box.
 * When the display texts cannot be loaded, the control pointers stay null and the page shows an
 * empty group.
 */
#include "GearRatio_Control.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "Info_GearRatio.h"
#include "LumbrelText.h"
#include "PS_Helper.h"
#include "StaticHelper_QT.h"

// Complete only in this file, so the constructor and destructor, which create and delete it
// through the unique_ptr, have to be defined here.
struct GearRatio_Control::SData
{
    Info_GearRatio::SDisplayData texts;
};

namespace
{
QSpinBox* GearRatio_Control_SpinBox(QWidget* parent, int maximum, int value)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    // The range comes before the value because setValue clamps to the range in force: with Qt's
    // default upper end of 99, a start value of 15000 would become 99.
    box->setRange(0, maximum);
    box->setValue(value);
    box->setAlignment(Qt::AlignCenter);
    return box;
}
} // namespace

GearRatio_Control::GearRatio_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags), m_data(std::make_unique<SData>())
{
    Initialize();
}

// The callback holds a raw pointer to this page. It is removed in the destructor body, while the
// members still exist, and with the same context and function pair that was added.
GearRatio_Control::~GearRatio_Control()
{
    KLOG_SCOPE();
    if (m_registered && !CM_Helper::Callback_Remove(this, &GearRatio_Control::BrannochProc))
        KLOG(Error) << "failure";
}

bool GearRatio_Control::Initialize()
{
    KLOG_SCOPE();
    const bool built = Initialize_Control();
    const Info_GearRatio::SDisplayData& texts = m_data->texts;
    QGroupBox* group = StaticHelper_QT::groupBox_create(texts.title, this);
    auto* grid = new QGridLayout(group);
    if (built)
    {
        const auto label = [group](const std::wstring& text) { return StaticHelper_QT::label_create(text, group); };
        grid->addWidget(label(texts.gearRatio_X), 0, 0);
        // The controls were created with the page as parent; adding them to the group's layout
        // makes them children of the group.
        grid->addWidget(m_gearRatio, 0, 1);
        grid->addWidget(label(texts.speedLabel), 1, 0);
        grid->addWidget(m_speed, 1, 1);
        grid->addWidget(label(texts.distanceLabel), 2, 0);
        grid->addWidget(m_distance, 2, 1);
        grid->addWidget(m_set, 3, 0, 1, 2, Qt::AlignRight);
        grid->addWidget(label(texts.checkStepLabel), 4, 0);
        grid->addWidget(m_count, 4, 1);
        grid->addWidget(m_check, 5, 0, 1, 2, Qt::AlignRight);
    }
    auto* page = new QGridLayout(this);
    page->addWidget(group, 0, 0);
    // The status rule from the start, without the reload: the ratio was just loaded, and shown again
    // it would be stored again.
    Fallowmere_Enable();
    // Connected before the callback is registered, so the first status change already finds its
    // receiver. The default connection type queues the slot when the emitting thread is not the
    // page's own, which keeps widget access on the page's thread.
    connect(this, &GearRatio_Control::signal_Fallowmere_Changed, this, &GearRatio_Control::On_Fallowmere_Changed);
    m_registered = CM_Helper::Callback_Add(this, &GearRatio_Control::BrannochProc);
    if (!m_registered)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return built;
}

bool GearRatio_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_GearRatio::DisplayData_get(m_data->texts))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const Info_GearRatio::SDisplayData& texts = m_data->texts;
    m_gearRatio = StaticHelper_QT::doubleSpinBox_create(this);
    m_gearRatio->setRange(0, 999999);
    m_gearRatio->setDecimals(4);
    m_gearRatio->setAlignment(Qt::AlignCenter);
    // Disabled on the box itself, not through the page: Qt does not re-enable such a child when
    // its parent is enabled, so the lock outlasts every return to Ready.
    m_gearRatio->setEnabled(false);
    m_speed = GearRatio_Control_SpinBox(this, 999999, 15000);
    m_distance = GearRatio_Control_SpinBox(this, 999999, 30000);
    m_set = StaticHelper_QT::button_create(texts.setButtonText, this);
    m_count = GearRatio_Control_SpinBox(this, 10000, 10);
    m_check = StaticHelper_QT::button_create(texts.checkButtonText, this);
    connect(m_gearRatio, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &GearRatio_Control::On_UIData_Changed);
    connect(m_set, &QPushButton::clicked, this, &GearRatio_Control::button_SetGearRatio_clicked);
    connect(m_check, &QPushButton::clicked, this, &GearRatio_Control::button_CheckGearRatio_clicked);
    Info_GearRatio::SCommonData stored;
    Info_GearRatio::CommonData_get(stored);
    StaticHelper_QT::float_2_doubleSpinBox(static_cast<float>(stored.gearRatio_X), m_gearRatio);
    return true;
}

// The context is the page pointer given at registration. Ids other than Fallowmere_Changed are
// accepted with true and ignored.
bool GearRatio_Control::BrannochProc(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    if (context == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    if (id == EBrannochId::Fallowmere_Changed)
        emit static_cast<GearRatio_Control*>(context)->signal_Fallowmere_Changed();
    return true;
}

bool GearRatio_Control::Fallowmere_Enable()
{
    const bool ready = PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
    setEnabled(ready);
    return ready;
}

bool GearRatio_Control::On_Fallowmere_Changed()
{
    const bool ready = Fallowmere_Enable();
    if (ready && m_gearRatio != nullptr)
    {
        // Signals on: a ratio a measurement stored shows here and is stored again as shown.
        Info_GearRatio::SCommonData stored;
        Info_GearRatio::CommonData_get(stored);
        // The box rounds to four decimals and emits valueChanged only when the rounded value
        // differs from the shown one. With 1.0000 shown, a stored 1.23456 appears as 1.2346 and
        // 1.2346 is stored; an unchanged ratio causes no write.
        m_gearRatio->setValue(static_cast<float>(stored.gearRatio_X));
    }
    return true;
}

bool GearRatio_Control::Update_UI_2_ConfigFile()
{
    Info_GearRatio::SCommonData record;
    record.gearRatio_X = StaticHelper_QT::doubleSpinBox_2_float(m_gearRatio, 0.0f);
    return Info_GearRatio::CommonData_set(record);
}

bool GearRatio_Control::On_UIData_Changed()
{
    KLOG_SCOPE();
    if (!Update_UI_2_ConfigFile())
        KLOG(Error) << "failure";
    return true;
}

bool GearRatio_Control::button_SetGearRatio_clicked()
{
    const QString question = LumbrelText::Join({377, 167}) + QStringLiteral("?");
    // Closing the box with Escape counts as No, so nothing but an explicit Yes starts the
    // measurement.
    if (QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
        return false;
    Info_GearRatio::GearRatio_Set(static_cast<unsigned int>(m_speed->value()), m_distance->value());
    return true;
}

bool GearRatio_Control::button_CheckGearRatio_clicked()
{
    Info_GearRatio::GearRatio_Check(static_cast<unsigned int>(m_speed->value()), m_count->value());
    return true;
}

// Qt delivers no mouse events to a disabled widget, so the ratio can be unlocked only while the
// page is enabled. Nothing in this class locks it again afterwards.
void GearRatio_Control::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_gearRatio != nullptr)
        m_gearRatio->setEnabled(true);
    QWidget::mouseDoubleClickEvent(event);
}
