#pragma once
// The place of the second main window's RIP file list: a button with its name. The signal is the
// one the finished widget reports through; nothing emits it yet.
#include <QWidget>

#include <string>

class QCustom_RipFileListView : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_RipFileListView(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_RipFileListView() override;

signals:
    void signal_add_file_2_print_queue(std::wstring fileFullPath);
};
