#include "Cali_M_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CSerialize_CaliConfig_Mechanical.h"
#include "Cali_M_HeadAlignH_Control.h"
#include "Cali_M_HeadAlignV_Control.h"
#include "Cali_M_HeadVertical_Control.h"
#include "Cali_M_SurfaceParallel_Control.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "Serialize_HeadLayout.h"

Cali_M_Control::Cali_M_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    m_surfaceParallel = new Cali_M_SurfaceParallel_Control(this);
    m_tabWidget->addTab(m_surfaceParallel, LumbrelText::Join({413, 300}));
    m_headVertical = new Cali_M_HeadVertical_Control(this);
    m_tabWidget->addTab(m_headVertical, LumbrelText::Join({179, 462}));
    if (GC_Helper::CaliConfig_Mechanical().HACH_Config_Get().enable)
    {
        m_headAlignH = new Cali_M_HeadAlignH_Control(this);
        m_tabWidget->addTab(m_headAlignH, LumbrelText::Join({188, 179, 15}));
    }
    if (GC_Helper::HeadLayout().LineCount_Get() >= 2)
    {
        m_headAlignV = new Cali_M_HeadAlignV_Control(this);
        m_tabWidget->addTab(m_headAlignV, LumbrelText::Join({462, 179, 15}));
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_tabWidget, 0, 0, Qt::AlignCenter);
    layout->setAlignment(Qt::AlignCenter);
}

Cali_M_Control::~Cali_M_Control() = default;
