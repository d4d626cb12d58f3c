#pragma once
// Every wired sensor input as a live indicator, six to a row, followed by the X emergency-stop
// indicator. Read-only: nothing is written anywhere.
#include <QWidget>

#include <string>
#include <vector>

class SensorStatus_Control;

class SensorStatusCollection_Control : public QWidget
{
    Q_OBJECT

public:
    explicit SensorStatusCollection_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~SensorStatusCollection_Control() override;

    const std::vector<SensorStatus_Control*>& Indicators() const { return m_indicators; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    std::wstring m_title;
    std::vector<SensorStatus_Control*> m_indicators;
};
