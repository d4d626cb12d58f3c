#pragma once
// The white-ink window: stirring above circulation, each page storing its own settings.
#include <QWidget>

class WhiteInkAssistControl : public QWidget
{
    Q_OBJECT

public:
    explicit WhiteInkAssistControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

private:
    bool Initialize_Layout();
};
