#include "PWCConfigTool_Control.h"

#include <QGridLayout>
#include <QSplitter>

#include "CCustomBoostLog.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"
#include "PwcConfigEdit_Control.h"
#include "PwcOperationEdit_Control.h"

PWCConfigTool_Control::PWCConfigTool_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

PWCConfigTool_Control::~PWCConfigTool_Control()
{
    UnInitialize();
}

void PWCConfigTool_Control::Initialize()
{
    KLOG_SCOPE();
    // The idle head protection must not move the heads while procedures are edited and run here.
    m_headProtect_WasEnabled = PWC_Helper::HeadProtect_Enable_Get();
    if (m_headProtect_WasEnabled)
        PWC_Helper::HeadProtect_Enable_Set(false);
    if (!Initialize_Control())
        KLOG(Error) << "failure: Initialize_Control";
    Initialize_Layout();
    setWindowTitle(LumbrelText::Join({57, 71}));
}

bool PWCConfigTool_Control::Initialize_Control()
{
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setStyleSheet(QStringLiteral("QSplitter::handle { background-color: darkGray }"));
    m_splitter->setHandleWidth(10);
    m_configEdit = new PwcConfigEdit_Control(this);
    m_operationEdit = new PwcOperationEdit_Control(this);
    m_operationEdit->InputParam_Set(m_configEdit->CurrentCleanType_Get(), m_configEdit->CurrentItemIndex_Get());
    connect(m_configEdit, &PwcConfigEdit_Control::CurrentCleanParam_Changed, m_operationEdit,
            &PwcOperationEdit_Control::InputParam_Set);
    m_splitter->addWidget(m_configEdit);
    m_splitter->addWidget(m_operationEdit);
    return true;
}

void PWCConfigTool_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_splitter, 0, 0);
}

void PWCConfigTool_Control::UnInitialize()
{
    if (m_headProtect_WasEnabled)
        PWC_Helper::HeadProtect_Enable_Set(true);
}
