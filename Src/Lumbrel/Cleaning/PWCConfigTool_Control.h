#pragma once
// The cleaning-procedure tool: the procedure list on top and the steps of the selected procedure
// below, in a vertical splitter. While it exists the idle head protection is off (when it was on).
// Exported for host programs.
#include <QWidget>

class QSplitter;
class PwcConfigEdit_Control;
class PwcOperationEdit_Control;

class PWCConfigTool_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PWCConfigTool_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PWCConfigTool_Control() override;
    PWCConfigTool_Control(const PWCConfigTool_Control&) = delete;
    PWCConfigTool_Control& operator=(const PWCConfigTool_Control&) = delete;

private:
    void Initialize();
    bool Initialize_Control();
    void Initialize_Layout();
    void UnInitialize();

    QSplitter* m_splitter = nullptr;
    PwcConfigEdit_Control* m_configEdit = nullptr;
    PwcOperationEdit_Control* m_operationEdit = nullptr;
    bool m_headProtect_WasEnabled = false;
};
