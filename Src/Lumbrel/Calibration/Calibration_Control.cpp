#include "Calibration_Control.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <system_error>

#include "CCustomBoostLog.h"
#include "CSerialize_ActualHeadLayout.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_GeneralConfig.h"
#include "CaliControl_CheckNozzle.h"
#include "CaliControl_Test.h"
#include "CaliControl_OnePassLine.h"
#include "Cali_LadderLine_Control.h"
#include "Cali_LineLocation_Control.h"
#include "Cali_NozzleAbandon_Control.h"
#include "Cali_Setting_Control.h"
#include "DLL_Helper.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "Cali_ColorPosition_Control.h"
#include "Cali_HeadOverlap_Control.h"
#include "Cali_Motor_Z_Control.h"
#include "Cali_Horizon_Control.h"
#include "Cali_M_Control.h"
#include "Cali_Step_Control.h"
#include "PageRules.h"
#include "StaticHelper_QT.h"

namespace
{
using ESection = Calibration_Control::ESection;

// Where a development machine keeps its marker.
const char* const Calibration_Control_MarkerFixed = "/opt/tolvar/develop/calibration-test.marker";
std::string& Calibration_Control_MarkerOverride()
{
    static std::string path;
    return path;
}

struct SCalibration_Control_Texts
{
    QString caption;
    QString title;
};

SCalibration_Control_Texts Calibration_Control_Texts(ESection section)
{
    using LumbrelText::Join;
    using LumbrelText::Text;
    switch (section)
    {
    case ESection::CalibrationSetting:
        return {Join({49, 381}), Join({49, 381})};
    case ESection::StepCalibration:
        return {Join({406, 49}), Join({406, 49})};
    case ESection::Mechanical:
        return {Text(250), Join({250, 49})};
    case ESection::Horizontal:
        return {Text(188), Join({188, 49})};
    case ESection::ZAxis:
    {
        const QString z = QStringLiteral("Z ") + Text(24);
        return {z, z};
    }
    case ESection::RowLocation:
        return {Join({369, 318}), Join({369, 318})};
    case ESection::HeadOverlap:
        return {Join({179, 297}), Join({179, 297})};
    case ESection::ColorPosition:
        return {Join({64, 318}), Join({64, 318})};
    case ESection::CheckNozzle:
        return {Join({54, 284}), Join({54, 284})};
    case ESection::NozzleAbandon:
        return {Join({284, 0}), Join({284, 0})};
    case ESection::Test:
        return {QStringLiteral("Test"), Text(418)};
    case ESection::OnePassLine:
        return {Join({462, 232}), Join({462, 232})};
    case ESection::LadderLine:
        return {QStringLiteral("Ladder Line"), QStringLiteral("Ladder Line")};
    }
    return {};
}

// The one place where a section's page is made.
QWidget* Calibration_Control_PageMake(ESection section, QWidget* parent)
{
    switch (section)
    {
    case ESection::CalibrationSetting:
        return new Cali_Setting_Control(parent, Qt::WindowFlags());
    case ESection::StepCalibration:
        return new Cali_Step_Control(parent, Qt::WindowFlags());
    case ESection::Mechanical:
        return new Cali_M_Control(parent, Qt::WindowFlags());
    case ESection::Horizontal:
        return new Cali_Horizon_Control(parent, Qt::WindowFlags());
    case ESection::ZAxis:
        return new Cali_Motor_Z_Control(parent, Qt::WindowFlags());
    case ESection::RowLocation:
        return new Cali_LineLocation_Control(parent, Qt::WindowFlags());
    case ESection::HeadOverlap:
        return new Cali_HeadOverlap_Control(parent, Qt::WindowFlags());
    case ESection::ColorPosition:
        return new Cali_ColorPosition_Control(parent, Qt::WindowFlags());
    case ESection::CheckNozzle:
        return new CaliControl_CheckNozzle(parent, Qt::WindowFlags());
    case ESection::NozzleAbandon:
        return new Cali_NozzleAbandon_Control(parent, Qt::WindowFlags());
    case ESection::Test:
        return new CaliControl_Test(parent, Qt::WindowFlags());
    case ESection::OnePassLine:
        return new CaliControl_OnePassLine(parent, Qt::WindowFlags());
    case ESection::LadderLine:
        return new Cali_LadderLine_Control(parent, Qt::WindowFlags());
    }
    return nullptr;
}

// Some colour of the calibration patterns is printed by more than one head.
bool Calibration_Control_ColourOnSeveralHeads(const CColorGroupInfo& group)
{
    int most = 0;
    for (int colour = 0; colour < group.ColorCount(); ++colour)
        most = std::max(most, group.HeadCountOfColor(colour));
    return most > 1;
}
} // namespace

Calibration_Control::Calibration_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    setObjectName(QStringLiteral("Calibration_Control"));
    setWindowTitle(LumbrelText::Text(49));
    Initialize_Control();
    Initialize_Layout();
    Raise_AccDistance_X();
}

Calibration_Control::~Calibration_Control()
{
    if (m_accDistanceRaised)
        Restore_AccDistance_X();
}

std::string Calibration_Control::DeveloperMarkerFile_Get()
{
    const std::string& path = Calibration_Control_MarkerOverride();
    return path.empty() ? std::string(Calibration_Control_MarkerFixed) : path;
}

void Calibration_Control::DeveloperMarkerFile_Test_Set(const std::string& path)
{
    Calibration_Control_MarkerOverride() = path;
}

void Calibration_Control::Initialize_Control()
{
    KLOG_SCOPE();
    const auto make = [this](ESection section, auto slot) {
        QPushButton* button = section == ESection::LadderLine
                                  ? StaticHelper_QT::button_create(Calibration_Control_Texts(section).caption.toStdWString(), this)
                                  : new QPushButton(Calibration_Control_Texts(section).caption, this);
        connect(button, &QPushButton::clicked, this, slot);
        m_buttons[static_cast<int>(section)] = button;
        return button;
    };
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    CSerialize_CaliConfig_LineLocation& lineLocation = GC_Helper::CaliConfig_LineLocation();
    CColorGroupInfo colours;
    if (!GC_Helper::Pattern_ColorGroupInfo(colours))
        KLOG(Error) << "failure: no pattern colour group";

    make(ESection::CalibrationSetting, &Calibration_Control::m_button_CalibrationSetting_clicked);
    make(ESection::StepCalibration, &Calibration_Control::m_button_StepCalibration_clicked);
    make(ESection::Mechanical, &Calibration_Control::m_button_Mechanical_clicked);
    make(ESection::Horizontal, &Calibration_Control::m_button_Horizontal_clicked);
    if (axes.AxisCommon_z().zEnable)
        make(ESection::ZAxis, &Calibration_Control::m_button_ZAxis_clicked);
    if (lineLocation.LineLocationCommon().enable != 0 && GC_Helper::ActualHeadLayout().HeadCount() > 1)
        make(ESection::RowLocation, &Calibration_Control::m_button_RowLocation_clicked);
    if (lineLocation.HeadOverlapImage().value0 != 0 && Calibration_Control_ColourOnSeveralHeads(colours))
        make(ESection::HeadOverlap, &Calibration_Control::m_button_HeadOverlap_clicked);
    if (lineLocation.ColorPositionImage().flag0 && colours.ColorCount() > 1)
        make(ESection::ColorPosition, &Calibration_Control::m_button_ColorPosition_clicked);
    make(ESection::CheckNozzle, &Calibration_Control::m_button_CheckNozzle_clicked);
    make(ESection::NozzleAbandon, &Calibration_Control::m_button_NozzleAbandon_clicked);
    Initialize_Control_LeftButton_Test();
    std::error_code error;
    if (std::filesystem::exists(FileHelper::fs_path(GC_Helper::CaliConfig_OnePassLine().XmlFilePath_Get()), error))
        make(ESection::OnePassLine, &Calibration_Control::m_button_OnePassLine_clicked)->setVisible(false);
    make(ESection::LadderLine, &Calibration_Control::m_button_LadderLine_clicked);

    m_title_Label = new QLabel(LumbrelText::Join({49, 177}), this);
    m_title_Label->setAlignment(Qt::AlignCenter);
    // Yellow on a grey dark enough for it: on dark grey the title hardly showed.
    m_title_Label->setStyleSheet(QStringLiteral("QLabel{ background-color: dimGray;color: yellow }"));
}

void Calibration_Control::Initialize_Control_LeftButton_Test()
{
    KLOG_SCOPE();
    std::error_code error;
    const bool exists = std::filesystem::exists(DeveloperMarkerFile_Get(), error);
    if (error)
    {
        KLOG(Error) << error.message();
        return;
    }
    if (!exists)
        return;
    auto* button = new QPushButton(Calibration_Control_Texts(ESection::Test).caption, this);
    connect(button, &QPushButton::clicked, this, &Calibration_Control::m_button_Test_clicked);
    m_buttons[static_cast<int>(ESection::Test)] = button;
}

void Calibration_Control::Initialize_Layout()
{
    m_left_Layout = new QVBoxLayout();
    m_left_Layout->setAlignment(Qt::AlignCenter);
    m_left_Layout->setSpacing(4);
    for (QPushButton* button : m_buttons)
    {
        if (button != nullptr)
            m_left_Layout->addWidget(button);
    }
    auto* right = new QVBoxLayout();
    right->addWidget(m_title_Label);
    m_content_Grid = new QGridLayout();
    m_content_Grid->setAlignment(Qt::AlignCenter);
    right->addLayout(m_content_Grid, 1);
    auto* window = new QHBoxLayout(this);
    window->setSpacing(0);
    window->addLayout(m_left_Layout, 0);
    window->addLayout(right, 1);
}

void Calibration_Control::Raise_AccDistance_X()
{
    KLOG_SCOPE();
    if (GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm >= CalibrationAccDistance_mm)
        return;
    m_accDistanceRaised = DLL_Helper::AccDistance_X_mm_Set(CalibrationAccDistance_mm);
    if (!m_accDistanceRaised)
        KLOG(Error) << "failure: the X acceleration distance stays as it is";
}

void Calibration_Control::Restore_AccDistance_X()
{
    KLOG_SCOPE();
    // Runs from the destructor: a configured length the board conversion refuses (negative) must
    // not take the program down.
    try
    {
        if (!DLL_Helper::AccDistance_X_mm_Set(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm))
            KLOG(Error) << "failure";
    }
    catch (const std::exception& error)
    {
        KLOG(Error) << "failure: " << error.what();
    }
}

void Calibration_Control::Section_Enter(ESection section)
{
    if (m_currentPage != nullptr && m_currentSection == section)
        return;
    m_title_Label->setText(Calibration_Control_Texts(section).title);
    if (m_currentPage != nullptr)
    {
        m_content_Grid->removeWidget(m_currentPage);
        delete m_currentPage;
        m_currentPage = nullptr;
    }
    m_currentPage = Calibration_Control_PageMake(section, this);
    m_currentSection = section;
    m_content_Grid->addWidget(m_currentPage, 0, 0);
}

void Calibration_Control::m_button_CalibrationSetting_clicked()
{
    Section_Enter(ESection::CalibrationSetting);
}

void Calibration_Control::m_button_StepCalibration_clicked()
{
    Section_Enter(ESection::StepCalibration);
}

void Calibration_Control::m_button_Mechanical_clicked()
{
    Section_Enter(ESection::Mechanical);
}

void Calibration_Control::m_button_Horizontal_clicked()
{
    Section_Enter(ESection::Horizontal);
}

void Calibration_Control::m_button_ZAxis_clicked()
{
    Section_Enter(ESection::ZAxis);
}

void Calibration_Control::m_button_RowLocation_clicked()
{
    Section_Enter(ESection::RowLocation);
}

void Calibration_Control::m_button_NozzleAbandon_clicked()
{
    Section_Enter(ESection::NozzleAbandon);
}

void Calibration_Control::m_button_CheckNozzle_clicked()
{
    Section_Enter(ESection::CheckNozzle);
}

void Calibration_Control::m_button_Test_clicked()
{
    Section_Enter(ESection::Test);
}

bool Calibration_Control::m_button_HeadOverlap_clicked()
{
    Section_Enter(ESection::HeadOverlap);
    return true;
}

bool Calibration_Control::m_button_OnePassLine_clicked()
{
    Section_Enter(ESection::OnePassLine);
    return true;
}

bool Calibration_Control::m_button_LadderLine_clicked()
{
    Section_Enter(ESection::LadderLine);
    return true;
}

bool Calibration_Control::m_button_ColorPosition_clicked()
{
    Section_Enter(ESection::ColorPosition);
    return true;
}

void Calibration_Control::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    if (PageRules::Chord_Of(event) != PageRules::EChord::Reveal)
        return;
    for (ESection section : {ESection::OnePassLine, ESection::LadderLine})
    {
        if (QPushButton* button = SectionButton(section))
            button->setVisible(true);
    }
}

void Calibration_Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void Calibration_Control::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        Save_UIState_2_Config();
}

void Calibration_Control::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
}

bool Calibration_Control::Save_UIState_2_Config()
{
    KLOG_SCOPE();
    SUIRestoreData record = GC_Helper::GeneralConfig().UIRestoreData();
    const std::pair<int, int> size{width(), height()};
    if (record.calibrationControlSize == size)
        return true;
    record.calibrationControlSize = size;
    if (!GC_Helper::GeneralConfig().UIRestoreData(record, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
