#include "SpitStatusControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <sstream>
#include <string>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CHeadProtect_Ve1.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPOption.h"
#include "DLL_Helper.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PWC_Helper.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"

SpitStatusControl::SpitStatusControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    if (Initialize_Control())
        Initialize_Layout();
}

bool SpitStatusControl::Initialize_Control()
{
    KLOG_SCOPE();
    std::wstring ready;
    if (PWC_Helper::HeadProtect_Get().IsMatchCondition(ready))
    {
        ready.clear();
        if (!GC_Helper::BasicConfig().pwcParam_Ready().enable_spit())
        {
            std::wostringstream text;
            text << L"ReadyParam().enable_spit = " << false;
            ready = text.str();
        }
    }
    KLOG(Info) << "ready: " << StringUtils::wstring_2_string(ready, CCharSetName::GBK);
    m_ready_Label = StaticHelper_QT::label_create(ready, this);

    m_spitCount_Title = new QLabel(LumbrelText::Join({395, 81}), this);
    const std::vector<SHeadBoardLocation>& boards = GC_Helper::DPOption().HeadBoardLocation_list();
    std::wstring counts;
    for (const SHeadBoardLocation& board : boards)
    {
        int count = 0;
        if (!DLL_Helper::Spit_Count_Get(board.DeviceIndex, board.HeadBoardIndex, count))
            KLOG(Error) << "failure: spit count of head board " << board.HeadBoardIndex << " of device " << board.DeviceIndex;
        counts += (counts.empty() ? L"" : L", ") + std::to_wstring(count);
    }
    m_spitCount_Label = StaticHelper_QT::label_create(counts, this);
    m_spitCount_Label->setAlignment(Qt::AlignCenter);

    m_spitState_Title = new QLabel(LumbrelText::Text(160), this);
    m_spitState_Indicator = new QLabel(this);
    m_spitState_Indicator->setMinimumWidth(100);
    bool spitting = true;
    for (const SHeadBoardLocation& board : boards)
    {
        int count = 0;
        if (!DLL_Helper::Spit_Count_Get(board.DeviceIndex, board.HeadBoardIndex, count) || count < 1)
        {
            spitting = false;
            break;
        }
    }
    m_spitState_Indicator->setStyleSheet(spitting ? QStringLiteral("QLabel{ background-color: green;}")
                                                  : QStringLiteral("QLabel{ background-color: red;}"));

    // The earlier table's close text is taken by another page's notice; the later one reads "Close".
    m_button_Close = StaticHelper_QT::button_create(CC_LocalString().StringResource(63), this);
    connect(m_button_Close, &QPushButton::clicked, this, &QWidget::close);
    return true;
}

void SpitStatusControl::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_ready_Label, row, column, 2, 1, 2, Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_spitCount_Title, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_spitCount_Label, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_spitState_Title, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_spitState_Indicator, row, column, 2);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Close, row, column, 2, 1, 2, Qt::AlignRight);
}
