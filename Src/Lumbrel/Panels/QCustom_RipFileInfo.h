#pragma once
// The place of the second main window's RIP file information: a button with its name.
#include <QWidget>

class QCustom_RipFileInfo : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_RipFileInfo(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_RipFileInfo() override;
};
