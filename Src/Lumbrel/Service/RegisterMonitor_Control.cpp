#include "RegisterMonitor_Control.h"

#include <QGridLayout>
#include <QTabWidget>

#include "CCustomBoostLog.h"
#include "RegisterMonitor_Board_Control.h"
#include "StringUtils.h"

RegisterMonitor_Control::RegisterMonitor_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* grid = new QGridLayout(this);
    if (m_tabWidget != nullptr)
        grid->addWidget(m_tabWidget, 0, 0);
}

bool RegisterMonitor_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_RegisterMonitor::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the boards to monitor";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    for (const SRegParam_Board& board : m_displayData.boardList)
    {
        auto* page = new RegisterMonitor_Board_Control(this);
        if (!page->Initialize(board))
        {
            KLOG(Error) << "failure: the page of board " << board.name;
            return false;
        }
        m_tabWidget->addTab(page,
                            QString::fromStdWString(StringUtils::string_2_wstring(board.name, CCharSetName::GBK)));
    }
    return true;
}
