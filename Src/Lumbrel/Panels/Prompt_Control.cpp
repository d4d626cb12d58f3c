#include "Prompt_Control.h"

#include <QByteArray>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <sstream>

#include "CSerialize_OptionBasic.h"
#include "EBrannochId.h"
#include "Kelmarsh.h"
#include "LocalStringEarlierMap.h"
#include "PageRules.h"
#include "TolvUIHelper.h"

Prompt_Control::Prompt_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Font();
    // Frameless over the main window: a border and a note colour of its own set it apart.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(
        QStringLiteral("Prompt_Control{background-color: rgb(255, 248, 214); border: 1px solid rgb(150, 150, 150);}"));
    m_text_Label = new QLabel(QString(), this);
    m_text_Label->setObjectName(QStringLiteral("Prompt_Control_Text"));
    m_text_Label->setAlignment(Qt::AlignCenter);
    m_grid = new QGridLayout(this);
    m_grid->addWidget(m_text_Label, 0, 0);
}

Prompt_Control::~Prompt_Control() = default;

void Prompt_Control::Initialize_Font()
{
    // The global font at twice its size, in points.
    QFont font = TolvUIHelper::GlobalFont_Get();
    font.setPointSize(Kelmarsh::OptionBasic().FontParam_Get().size * 2);
    setFont(font);
}

std::wstring Prompt_Control::Msg_Text(int32_t id)
{
    switch (id)
    {
    case 1:
        return LocalStringEarlierMap::StringConnect({465, 251, 382}) + L"...";
    case 2: {
        std::wstring text = LocalStringEarlierMap::StringConnect({465, 329, 402, 382}) + L"...";
        const std::wstring hint = LocalStringEarlierMap::StringResource(86);
        if (!hint.empty())
            text += L"\n" + hint;
        return text;
    }
    default:
        return {};
    }
}

void Prompt_Control::Brannoch_Handle(QPointer<Prompt_Control>& prompt, QWidget* mainWindow, int id,
                                     const QByteArray& payload)
{
    int32_t promptId = 0;
    if (id == static_cast<int>(EBrannochId::Media_Exist_Signal))
        promptId = 1;
    else if (id == static_cast<int>(EBrannochId::PrintStart_Signal))
        promptId = 2;
    if (promptId == 0 || payload.isEmpty())
        return;
    const bool waiting = payload.at(0) == 0;
    if (!waiting)
    {
        if (!prompt.isNull())
            prompt->Msg_Remove(promptId);
        return;
    }
    if (prompt.isNull())
    {
        prompt = new Prompt_Control(mainWindow, Qt::Dialog | Qt::FramelessWindowHint);
        PageRules::Window_Open(prompt, mainWindow, PageRules::EModality::Modeless);
    }
    prompt->Msg_Add(promptId);
}

bool Prompt_Control::Msg_Add(int32_t id)
{
    if (std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end())
        return true;
    m_ids.push_back(id);
    Refresh();
    return true;
}

bool Prompt_Control::Msg_Remove(int32_t id)
{
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end())
        return true;
    m_ids.erase(found);
    if (m_ids.empty())
        close();
    else
        Refresh();
    return true;
}

void Prompt_Control::Refresh()
{
    // One prompt a line: run together, the texts read as one garbled sentence.
    std::wostringstream text;
    bool first = true;
    for (const int32_t id : m_ids)
    {
        const std::wstring piece = Msg_Text(id);
        if (piece.empty())
            continue;
        if (!first)
            text << L'\n';
        text << piece;
        first = false;
    }
    m_text_Label->setText(QString::fromStdWString(text.str()));
    // A longer text grows the window; resizeEvent then centres it again.
    adjustSize();
}

void Prompt_Control::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PageRules::Window_Centre(this, parentWidget());
}
