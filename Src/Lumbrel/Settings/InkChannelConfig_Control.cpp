#include "InkChannelConfig_Control.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "InkChannelConfig.h"
#include "Serialize_InkChannel.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

InkChannelConfig_Line_Control::InkChannelConfig_Line_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

InkChannelConfig_Line_Control::~InkChannelConfig_Line_Control() = default;

bool InkChannelConfig_Line_Control::Initialize(int index)
{
    KLOG_SCOPE();
    m_index = index;
    if (!Initizlie_InkChannelKey() || !Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure: ink channel configuration " << index;
        return false;
    }
    return true;
}

bool InkChannelConfig_Line_Control::Initizlie_InkChannelKey()
{
    KLOG_SCOPE();
    if (!Info_InkChannelConfig_Line::InkChannelKey_list_get(m_index, m_inkChannelKeyList))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

std::wstring InkChannelConfig_Line_Control::InkChannelKey_2_WString(const SCartUnit& key)
{
    return Info_InkChannelConfig_Line::InkChannelKey_2_WString(key);
}

bool InkChannelConfig_Line_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_InkChannelConfig_Line::DisplayData_get(m_index, m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    for (const Info_InkChannelConfig_Line::SHeadItem& head : m_displayData.heads)
    {
        auto* box = new QComboBox(this);
        box->setMinimumWidth(100);
        for (size_t k = 0; k < m_inkChannelKeyList.size(); ++k)
            box->addItem(QString::fromStdWString(InkChannelKey_2_WString(m_inkChannelKeyList[k])), static_cast<int>(k));
        // Each head starts with its own key (among equal texts the first is shown).
        if (head.headIndex >= 0 && static_cast<size_t>(head.headIndex) < m_inkChannelKeyList.size())
            box->setCurrentText(
                QString::fromStdWString(InkChannelKey_2_WString(m_inkChannelKeyList[static_cast<size_t>(head.headIndex)])));
        QLabel* label = StaticHelper_QT::label_create(head.unitNames, this);
        m_headControlList.emplace_back(head.headIndex, label, box);
    }
    return true;
}

bool InkChannelConfig_Line_Control::Initialize_Layout()
{
    QGroupBox* group = StaticHelper_QT::groupBox_create(m_displayData.lineName, this);
    auto* grid = new QGridLayout(group);
    int column = 0;
    for (const auto& [head, label, box] : m_headControlList)
    {
        grid->addWidget(label, 0, column, Qt::AlignHCenter | Qt::AlignBottom);
        grid->addWidget(box, 1, column);
        ++column;
    }
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(group, 0, 0);
    return true;
}

bool InkChannelConfig_Line_Control::LineInkMapInfo_Generate(std::vector<std::pair<int, SCartUnit>>& out)
{
    KLOG_SCOPE();
    std::vector<std::pair<int, int>> choice;
    for (const auto& [head, label, box] : m_headControlList)
        choice.emplace_back(head, StaticHelper_QT::comboBox_2_int32(box, -1));
    if (!Info_InkChannelConfig_Line::LineInkMapInfo_Generate(m_index, choice, m_inkChannelKeyList, out))
    {
        KLOG(Error) << "failure: ink channel configuration " << m_index;
        return false;
    }
    return true;
}

InkChannelConfig_Control::InkChannelConfig_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

InkChannelConfig_Control::~InkChannelConfig_Control() = default;

bool InkChannelConfig_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool InkChannelConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_InkChannelConfig::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));
    const int count = static_cast<int>(GC_Helper::InkChannel().InkChannelConfig_list().size());
    for (int i = 0; i < count; ++i)
    {
        auto* line = new InkChannelConfig_Line_Control(this);
        if (!line->Initialize(i))
        {
            KLOG(Error) << "failure: configuration " << i;
            return false;
        }
        m_lineList.push_back(line);
    }
    m_button_Set = StaticHelper_QT::button_create(m_displayData.buttonText, this);
    connect(m_button_Set, &QPushButton::clicked, this, &InkChannelConfig_Control::m_button_Set_clicked);
    return true;
}

bool InkChannelConfig_Control::Initialize_Layout()
{
    auto* inner = new QWidget();
    auto* lines = new QVBoxLayout(inner);
    lines->setSpacing(4);
    for (InkChannelConfig_Line_Control* line : m_lineList)
    {
        line->setParent(inner);
        lines->addWidget(line);
    }
    m_button_Set->setParent(inner);
    lines->addWidget(m_button_Set, 0, Qt::AlignRight);
    auto* scroll = new QScrollArea(this);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* grid = new QGridLayout(this);
    grid->addWidget(scroll, 0, 0);
    return true;
}

bool InkChannelConfig_Control::InkChannelMapInfo_Generate(std::vector<std::pair<int, SCartUnit>>& out)
{
    KLOG_SCOPE();
    out.clear();
    for (InkChannelConfig_Line_Control* line : m_lineList)
    {
        std::vector<std::pair<int, SCartUnit>> lineMap;
        if (!line->LineInkMapInfo_Generate(lineMap))
        {
            KLOG(Error) << "failure";
            return false;
        }
        out.insert(out.end(), lineMap.begin(), lineMap.end());
    }
    return true;
}

bool InkChannelConfig_Control::Update_ColorMap_2_ConfigFile()
{
    KLOG_SCOPE();
    std::vector<std::pair<int, SCartUnit>> map;
    if (!InkChannelMapInfo_Generate(map))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!InkChannelConfig::InkChannelKey_update(map))
    {
        KLOG(Error) << "failure: the keys were not stored";
        return false;
    }
    return true;
}

bool InkChannelConfig_Control::m_button_Set_clicked()
{
    if (Update_ColorMap_2_ConfigFile())
        TolvUIHelper::MsgBox_Success(this);
    else
        TolvUIHelper::MsgBox_Failure(this);
    return true;
}

void InkChannelConfig_Control::UnInitialize() {}
