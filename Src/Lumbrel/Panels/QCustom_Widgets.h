#pragma once
// The places of the second main window's file container, folder browser, navigation bar, RIP file
// information, RIP file list, status lamp and tool bar. Each already declares the signal through which
// the finished widget reports to the main window; none emits it yet.
#include <QWidget>

#include <cstdint>
#include <string>

class QPushButton;

// A tool button of the tool bar was triggered: which one, and its checked state after the trigger.
struct SToolButtonTriggerParam
{
    int32_t buttonId = 0;
    bool checked = false;
};

// The navigation bar's buttons.
enum class ENavigateButton : int32_t
{
    None = 0,
    Calibration = 1,
    Settings = 2,
    Cleaning = 3,
};

class QCustom_Container_File : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_Container_File(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_Container_File() override;

signals:
    void signal_triggered(SToolButtonTriggerParam param);
};

class QCustom_FolderBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_FolderBrowser(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_FolderBrowser() override;

signals:
    void signal_dir_changed(std::wstring currentDir);
};

class QCustom_NavigateBar : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_NavigateBar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_NavigateBar() override;

signals:
    void signal_navigate_button_changed(ENavigateButton curButton);
};

class QCustom_RipFileInfo : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_RipFileInfo(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_RipFileInfo() override;
};

class QCustom_RipFileListView : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_RipFileListView(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_RipFileListView() override;

signals:
    void signal_add_file_2_print_queue(std::wstring fileFullPath);
};

class QCustom_StatusLamp : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_StatusLamp(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_StatusLamp() override;
};

class QCustom_ToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit QCustom_ToolBar(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~QCustom_ToolBar() override;

signals:
    void signal_triggered(SToolButtonTriggerParam param);
};
