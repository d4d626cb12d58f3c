#include "KeyBoardTestControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimer>

#include "AutoPacket_Parser.h"
#include "AutoReportValue.h"

namespace
{
struct KeyBoardTestControl_Key
{
    const char* text;
    int row;
    int column;
    int bit; // of the key word; 0 while the key is held
};

// In the order the labels are made.
constexpr std::array<KeyBoardTestControl_Key, KeyBoardTestControl::KeyCount> KeyBoardTestControl_Keys{{
    {"Quality", 0, 0, 3},
    {"Cancel", 0, 2, 1},
    {"Clean", 1, 0, 7},
    {"Pause", 1, 2, 0},
    {"Cut", 2, 0, 4},
    {"Base", 2, 2, 8},
    {"Up", 3, 1, 6},
    {"Left", 4, 0, 10},
    {"Right", 4, 2, 9},
    {"Down", 5, 1, 5},
    {"Menu", 6, 0, 2},
    {"Enter", 6, 2, 11},
}};

// The order of the updates in a tick, as indices into the table.
constexpr std::array<size_t, KeyBoardTestControl::KeyCount> KeyBoardTestControl_TickOrder{9, 7, 8, 6, 5, 1,
                                                                                          2, 4, 11, 10, 3, 0};

constexpr int KeyBoardTestControl_TickMs = 10;
} // namespace

KeyBoardTestControl::KeyBoardTestControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &KeyBoardTestControl::timer_timeout);
    m_timer->start(KeyBoardTestControl_TickMs);
}

void KeyBoardTestControl::Initialize_Control()
{
    for (size_t i = 0; i < KeyCount; ++i)
    {
        m_labels[i] = new QLabel(QString::fromLatin1(KeyBoardTestControl_Keys[i].text), this);
        m_labels[i]->setAlignment(Qt::AlignCenter);
        m_labels[i]->setFrameShape(QFrame::Box); // a released key still reads as a key
    }
}

void KeyBoardTestControl::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    for (size_t i = 0; i < KeyCount; ++i)
        grid->addWidget(m_labels[i], KeyBoardTestControl_Keys[i].row, KeyBoardTestControl_Keys[i].column);
}

void KeyBoardTestControl::timer_timeout()
{
    const uint32_t word = AutoReportValue::AutoPacket_Parser_Get().key_status_Get().value;
    for (const size_t i : KeyBoardTestControl_TickOrder)
    {
        const bool released = (word >> KeyBoardTestControl_Keys[i].bit) & 1u;
        m_labels[i]->setStyleSheet(released ? QStringLiteral("QLabel{ background-color: transparent;}")
                                            : QStringLiteral("QLabel{ background-color: red;}"));
    }
}
