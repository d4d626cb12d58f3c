#pragma once
// The head settings window: a tab widget holding the head waveform settings page when waveform
// editing is enabled in the head settings.
#include <QWidget>

#include "Info_HeadSetting.h"

class QTabWidget;

class HeadSetting_Control : public QWidget
{
    Q_OBJECT

public:
    explicit HeadSetting_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HeadSetting_Control() override;

    QTabWidget* tabWidget() const { return m_tabWidget; }

private:
    QTabWidget* m_tabWidget = nullptr;
    Info_HeadSetting::SDisplayData m_displayData;
};
