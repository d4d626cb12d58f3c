#pragma once
// One drawn sub ink tank in its ink's colour, named by the colour: full while its head-board level
// sensor reads high, else a filling animation (10 percent more each second, then empty again).
#include <QSize>
#include <QString>
#include <QWidget>

#include <cstdint>

enum class EColorCode : int32_t;
class QTimer;

class InkTankControl : public QWidget
{
    Q_OBJECT

public:
    struct STank
    {
        int32_t sensorIndex = 0;
        EColorCode colorCode{};
        unsigned int colorValue = 0; // ARGB
    };
    enum EState
    {
        EState_None = 0,
        EState_Low = 2,
        EState_High = 3,
    };

    explicit InkTankControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Takes the tank, measures its name and starts the once-a-second reading.
    void Initialize(const STank& tank);
    const STank& Tank_Get() const { return m_tank; }
    int Level_Get() const { return m_level; }
    EState State_Get() const { return m_state; }

public slots:
    void timer_timeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    STank m_tank;
    QString m_name;
    QSize m_nameSize;
    int m_level = 0;
    EState m_state = EState_None;
    QTimer* m_timer = nullptr;
};
