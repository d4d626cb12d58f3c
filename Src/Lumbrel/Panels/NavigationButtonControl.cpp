#include "NavigationButtonControl.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include "AdvancedSettingControl.h"
#include "AutoClean_Control.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "Calibration_Control.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_NetworkCommon.h"
#include "EFallowmere.h"
#include "EMacAddress.h"
#include "EnumHelper.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "HeadSetting_Control.h"
#include "LumbrelText.h"
#include "PageRules.h"
#include "PS_Helper.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"
#include "TolvUIHelper.h"

namespace
{
bool NavigationButtonControl_Ready()
{
    return PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
}

// A dialog of its own, application-modal, deleted on close, its centre on the desktop's (the desktop
// is the widget it is centred over).
void NavigationButtonControl_ShowModal(QWidget* window)
{
    PageRules::Window_Open(window, QApplication::desktop());
}

// The step that failed, null when all went.
const char* NavigationButtonControl_MoisturizeSteps()
{
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
        return "no X homing profile";
    if (!TarnovelHelper::Motor2Origin_X(false, true, profile, true))
        return "X homing";
    if (GC_Helper::AxisParam().MoveCondition_y().z2PrintOrigin && !TarnovelHelper::Motor2Origin_Y(false, true))
        return "Y homing";
    if (!TarnovelHelper::Motor2Origin_Z(false, true))
        return "Z homing";
    return nullptr;
}

std::atomic<int> NavigationButtonControl_MoisturizeRunning{0};

// The count goes down last: nothing of the thread is left to run once it reads 0.
void NavigationButtonControl_Moisturize()
{
    if (const char* failed = NavigationButtonControl_MoisturizeSteps())
        KLOG(Error) << "failure: head moisturising, " << failed;
    NavigationButtonControl_MoisturizeRunning.fetch_sub(1);
}
} // namespace

NavigationButtonControl::NavigationButtonControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
    setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
}

// The open calibration window goes with the panel's children: by then no slot of the panel may run.
NavigationButtonControl::~NavigationButtonControl()
{
    if (!m_calibrationControl.isNull())
        disconnect(m_calibrationControl.data(), nullptr, this, nullptr);
}

void NavigationButtonControl::Initialize_Control()
{
    const auto make = [this](const QString& caption, const char* name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        return button;
    };
    button_Calibration = make(LumbrelText::Text(49), "button_Calibration");
    connect(button_Calibration, &QPushButton::clicked, this, &NavigationButtonControl::button_Calibration_clicked);
    button_AdvancedSetting = make(LumbrelText::Join({13, 381}), "button_AdvancedSetting");
    connect(button_AdvancedSetting, &QPushButton::clicked, this,
            &NavigationButtonControl::button_AdvancedSetting_clicked);
    button_HeadSetting = make(LumbrelText::Join({179, 381}), "button_HeadSetting");
    connect(button_HeadSetting, &QPushButton::clicked, this, &NavigationButtonControl::button_HeadSetting_clicked);
    m_button_PrintClean = make(LumbrelText::Join({329, 57}), "m_button_PrintClean");
    connect(m_button_PrintClean, &QPushButton::clicked, this, &NavigationButtonControl::m_button_PrintClean_clicked);

    Initialize_Control_button_MeasureHeight_Style_1();

    if (GC_Helper::DPConfig().ShowSpecialAxis_Get())
    {
        button_ShowSpecialAxis =
            make(QString::fromStdWString(CC_LocalString().StringConnect({std::wstring(L"Special Axis")})),
                 "button_ShowSpecialAxis");
        connect(button_ShowSpecialAxis, &QPushButton::clicked, this,
                &NavigationButtonControl::button_ShowSpecialAxis_clicked);
    }

    QStringList channels;
    for (const SMacChannel& channel : GC_Helper::NetworkCommon().MacChannel_list())
        channels << QString::fromStdWString(EnumHelper::Enum2WString_Eng(channel.MacAddress));
    m_label_Link = new QLabel(channels.join(QLatin1Char('\n')), this);
    m_label_Link->setObjectName(QStringLiteral("label_Link"));
}

void NavigationButtonControl::Initialize_Control_button_MeasureHeight_Style_1()
{
    KLOG_SCOPE();
    std::wstring path;
    if (!TolvUIHelper::FileFullPath_MeasureHeight_Style_1_Get(path))
    {
        KLOG(Error) << "failure: no height-measuring settings path";
        path.clear();
    }
    std::error_code error;
    const bool fileThere = !path.empty() && std::filesystem::exists(FileHelper::fs_path(path), error);
    if (!fileThere || !GC_Helper::AxisParam().AxisCommon_z().zEnable)
        return;
    button_MeasureHeight_Style_1 = new QPushButton(LumbrelText::Join({249, 182}), this);
    button_MeasureHeight_Style_1->setObjectName(QStringLiteral("button_MeasureHeight_Style_1"));
    connect(button_MeasureHeight_Style_1, &QPushButton::clicked, this,
            &NavigationButtonControl::button_MeasureHeight_Style_1_clicked);
}

void NavigationButtonControl::Initialize_Layout()
{
    auto* top = new QVBoxLayout();
    top->setAlignment(Qt::AlignTop);
    top->setContentsMargins(4, 4, 4, 4);
    for (QPushButton* button : {button_Calibration, button_AdvancedSetting, button_HeadSetting, m_button_PrintClean,
                                button_MeasureHeight_Style_1, button_ShowSpecialAxis})
    {
        if (button != nullptr)
            top->addWidget(button);
    }
    auto* bottom = new QVBoxLayout();
    bottom->setAlignment(Qt::AlignBottom);
    bottom->setContentsMargins(4, 4, 4, 4);
    if (m_button_HeadMoisturizing != nullptr)
        bottom->addWidget(m_button_HeadMoisturizing);
    bottom->addWidget(m_label_Link);
    auto* grid = new QGridLayout(this);
    grid->addLayout(top, 0, 0, Qt::AlignTop);
    grid->addLayout(bottom, 1, 0, Qt::AlignBottom);
}

bool NavigationButtonControl::button_Calibration_clicked()
{
    if (!NavigationButtonControl_Ready() || !m_calibrationControl.isNull())
        return true;
    QWidget* window = new Calibration_Control(this, Qt::WindowFlags());
    connect(window, &QObject::destroyed, this, &NavigationButtonControl::m_calibrationControl_destroyed);
    const std::pair<int, int> size = GC_Helper::GeneralConfig().UIRestoreData().calibrationControlSize;
    PageRules::Window_Open(window, QApplication::desktop(), PageRules::EModality::Modeless, QSize(size.first, size.second));
    m_calibrationControl = window;
    return true;
}

void NavigationButtonControl::button_AdvancedSetting_clicked()
{
    if (NavigationButtonControl_Ready())
        NavigationButtonControl_ShowModal(new AdvancedSettingControl(this, Qt::WindowFlags()));
}

void NavigationButtonControl::button_HeadSetting_clicked()
{
    if (NavigationButtonControl_Ready())
        NavigationButtonControl_ShowModal(new HeadSetting_Control(this, Qt::WindowFlags()));
}

void NavigationButtonControl::m_button_PrintClean_clicked()
{
    if (NavigationButtonControl_Ready())
        NavigationButtonControl_ShowModal(new AutoClean_Control(this, Qt::WindowFlags()));
}

// The height measuring itself is the main window's action on the same signal.
void NavigationButtonControl::button_MeasureHeight_Style_1_clicked()
{
    (void)NavigationButtonControl_Ready();
}

// The special axis has no window of its own yet.
void NavigationButtonControl::button_ShowSpecialAxis_clicked()
{
    (void)NavigationButtonControl_Ready();
}

void NavigationButtonControl::m_calibrationControl_destroyed()
{
    m_calibrationControl.clear();
}

bool NavigationButtonControl::m_button_HeadMoisturizing_clicked()
{
    NavigationButtonControl_MoisturizeRunning.fetch_add(1);
    std::thread(NavigationButtonControl_Moisturize).detach();
    return true;
}

bool NavigationButtonControl::HeadMoisturizing_Running()
{
    return NavigationButtonControl_MoisturizeRunning.load() > 0;
}
