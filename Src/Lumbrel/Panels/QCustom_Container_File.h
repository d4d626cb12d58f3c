#pragma once
// The place of the second main window's file container; empty until it comes. The signal is the one
// the finished widget reports through; nothing emits it yet.
#include <QWidget>

#include "SToolButtonTriggerParam.h"

class QCustom_Container_File : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_Container_File(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_Container_File() override;

signals:
    void signal_triggered(SToolButtonTriggerParam param);
};
