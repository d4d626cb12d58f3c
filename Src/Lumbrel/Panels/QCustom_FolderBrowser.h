#pragma once
// The place of the second main window's folder browser: a button with its name. The signal is the
// one the finished widget reports through; nothing emits it yet.
#include <QWidget>

#include <string>

class QCustom_FolderBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_FolderBrowser(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_FolderBrowser() override;

signals:
    void signal_dir_changed(std::wstring currentDir);
};
