#pragma once
// The panel key test page: one label per key of the operator panel, red while the key is held, from
// the key word of the latest automatic report, polled every 10 ms; nothing goes to the board.
#include <QWidget>

#include <array>

class QLabel;
class QTimer;

class KeyBoardTestControl : public QWidget
{
    Q_OBJECT

public:
    explicit KeyBoardTestControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KeyBoardTestControl() override = default;

    static constexpr size_t KeyCount = 12;
    QTimer* Timer() const { return m_timer; }

public slots:
    void timer_timeout();

private:
    void Initialize_Control();
    void Initialize_Layout();

    std::array<QLabel*, KeyCount> m_labels{};
    QTimer* m_timer = nullptr;
};
