#pragma once
// The place of the second main window's navigation bar: a button with its name. The signal is the
// one the finished widget reports through; nothing emits it yet.
#include <QWidget>

#include "ENavigateButton.h"

class QCustom_NavigateBar : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_NavigateBar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_NavigateBar() override;

signals:
    void signal_navigate_button_changed(ENavigateButton curButton);
};
