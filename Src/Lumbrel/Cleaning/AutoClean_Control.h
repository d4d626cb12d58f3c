#pragma once
// The automatic-cleaning window: before print, while printing and the spit slot, one tab each.
#include <QWidget>

#include "Info_AutoClean.h"

class QTabWidget;

class AutoClean_Control : public QWidget
{
    Q_OBJECT

public:
    explicit AutoClean_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

private:
    bool Initialize_Control();

    Info_AutoClean::SDisplayData m_displayData;
    QTabWidget* m_tabWidget = nullptr;
};
