#include "HeadPlugConfigControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

namespace
{
QString HeadPlugConfigControl_Gbk(const std::string& text)
{
    return QString::fromStdWString(StringUtils::string_2_wstring(text, CCharSetName::GBK));
}
} // namespace

HeadPlugConfigControl_Board::HeadPlugConfigControl_Board(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

HeadPlugConfigControl_Board::~HeadPlugConfigControl_Board() = default;

bool HeadPlugConfigControl_Board::Initialize(int index)
{
    KLOG_SCOPE();
    m_index = index;
    const std::vector<SHeadPlugSelect>& list = GC_Helper::HeadDataChannel().HeadPlugSelect_List();
    if (index < 0 || static_cast<size_t>(index) >= list.size())
    {
        KLOG(Error) << "failure: no head board " << index;
        return false;
    }
    m_headPlugSelect = list[static_cast<size_t>(index)];
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_enable_CheckBox, row, column, 1, Qt::AlignLeft);
    StaticHelper_QT::GridLayout_AddWidget(grid, m_plug_Widget, row, column, 1);
    return true;
}

bool HeadPlugConfigControl_Board::Initialize_Control()
{
    KLOG_SCOPE();
    m_enable_CheckBox = new QCheckBox(HeadPlugConfigControl_Gbk(m_headPlugSelect.boardName), this);
    m_enable_CheckBox->setChecked(m_headPlugSelect.enable);
    connect(m_enable_CheckBox, &QCheckBox::toggled, this, &HeadPlugConfigControl_Board::m_enable_CheckBox_toggled);
    m_plug_Widget = new QWidget(this);
    for (const SHeadPlugSlot& plug : m_headPlugSelect.plugList)
    {
        auto* check = new QCheckBox(HeadPlugConfigControl_Gbk(plug.name), m_plug_Widget);
        check->setChecked(plug.enable);
        QComboBox* box = nullptr;
        if (!Head_Control_Create(plug.head, box))
        {
            KLOG(Error) << "failure: plug position " << plug.name << " holds head " << plug.head;
            return false;
        }
        m_plugControlList.emplace_back(check, box);
    }
    m_plug_Widget->setEnabled(m_headPlugSelect.enable);
    auto* grid = new QGridLayout(m_plug_Widget);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    // Four plug positions a row.
    for (const auto& [check, box] : m_plugControlList)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, check, row, column, 8);
        StaticHelper_QT::GridLayout_AddWidget(grid, box, row, column, 8);
    }
    return true;
}

bool HeadPlugConfigControl_Board::Head_Control_Create(const std::string& head, QComboBox*& box)
{
    KLOG_SCOPE();
    box = new QComboBox(m_plug_Widget);
    const std::vector<SHeadPlugOption>& options = m_headPlugSelect.headOptionList;
    for (size_t i = 0; i < options.size(); ++i)
        box->addItem(HeadPlugConfigControl_Gbk(options[i].name), static_cast<int>(i));
    for (size_t i = 0; i < options.size(); ++i)
    {
        if (options[i].key == head)
        {
            // By position: two options may share a name, and the item shown must be the stored one.
            box->setCurrentIndex(static_cast<int>(i));
            return true;
        }
    }
    KLOG(Error) << "failure: no head option " << head;
    return false;
}

bool HeadPlugConfigControl_Board::m_enable_CheckBox_toggled()
{
    m_plug_Widget->setEnabled(m_enable_CheckBox->isChecked());
    return true;
}

bool HeadPlugConfigControl_Board::SHeadPlugSelect_Get(SHeadPlugSelect& out)
{
    KLOG_SCOPE();
    m_headPlugSelect.enable = m_enable_CheckBox->isChecked();
    const std::vector<SHeadPlugOption>& options = m_headPlugSelect.headOptionList;
    std::set<std::string> heads;
    for (size_t j = 0; j < m_plugControlList.size() && j < m_headPlugSelect.plugList.size(); ++j)
    {
        const auto& [check, box] = m_plugControlList[j];
        SHeadPlugSlot& plug = m_headPlugSelect.plugList[j];
        const int option = box->currentIndex() < 0 ? -1 : box->currentData().toInt();
        if (option >= 0 && static_cast<size_t>(option) < options.size())
            plug.head = options[static_cast<size_t>(option)].key;
        plug.enable = check->isChecked();
        heads.insert(plug.head);
    }
    if (heads.size() != options.size())
    {
        KLOG(Error) << "failure: board " << m_headPlugSelect.boardName << " assigns " << heads.size() << " of "
                    << options.size() << " heads";
        return false;
    }
    out = m_headPlugSelect;
    return true;
}

HeadPlugConfigControl::HeadPlugConfigControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

HeadPlugConfigControl::~HeadPlugConfigControl() = default;

bool HeadPlugConfigControl::Initialize()
{
    KLOG_SCOPE();
    setWindowTitle(LumbrelText::Join({179, 71}));
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    for (HeadPlugConfigControl_Board* board : m_boardList)
        layout->addWidget(board);
    layout->addWidget(m_button_Set, 0, Qt::AlignRight);
    return true;
}

bool HeadPlugConfigControl::Initialize_Control()
{
    KLOG_SCOPE();
    const int count = static_cast<int>(GC_Helper::HeadDataChannel().HeadPlugSelect_List().size());
    for (int i = 0; i < count; ++i)
    {
        auto* board = new HeadPlugConfigControl_Board(this);
        if (!board->Initialize(i))
        {
            KLOG(Error) << "failure: head board " << i;
            return false;
        }
        m_boardList.push_back(board);
    }
    m_button_Set = new QPushButton(LumbrelText::Text(377), this);
    connect(m_button_Set, &QPushButton::clicked, this, &HeadPlugConfigControl::button_Set_clicked);
    return true;
}

bool HeadPlugConfigControl::Update_Config_UI_2_File()
{
    KLOG_SCOPE();
    std::vector<SHeadPlugSelect> list;
    for (HeadPlugConfigControl_Board* board : m_boardList)
    {
        SHeadPlugSelect record;
        if (!board->SHeadPlugSelect_Get(record))
        {
            KLOG(Error) << "failure";
            return false;
        }
        list.push_back(record);
    }
    if (!GC_Helper::HeadDataChannel().HeadPlugSelect_List(list, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool HeadPlugConfigControl::button_Set_clicked()
{
    if (Update_Config_UI_2_File())
        TolvUIHelper::MsgBox_RestartPrinter(this);
    else
        TolvUIHelper::MsgBox_Failure(this);
    return true;
}
