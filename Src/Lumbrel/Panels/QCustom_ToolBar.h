#pragma once
// The place of the second main window's tool bar: a button with its name, no margins. The signal is
// the one the finished widget reports through; nothing emits it yet.
#include <QWidget>

#include "SToolButtonTriggerParam.h"

class QCustom_ToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_ToolBar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_ToolBar() override;

signals:
    void signal_triggered(SToolButtonTriggerParam param);
};
