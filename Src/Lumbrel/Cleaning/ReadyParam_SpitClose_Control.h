#pragma once
// Where the heads park in the ready state with spitting off: the tray position above the Z position,
// each only on a machine with that axis (none: an empty page). It stores nothing.
#include <QWidget>

class PWCParam_Tray_Pos_Control;
class PWCParam_Z_Pos_Control;
struct PWCParam_Ready_SpitClose;

class ReadyParam_SpitClose_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ReadyParam_SpitClose_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // A position without its editor keeps the record's value.
    bool DataParam_Get(PWCParam_Ready_SpitClose& record);
    bool DataParam_Set(const PWCParam_Ready_SpitClose& record);

signals:
    void UIData_Changed();

public slots:
    void Invoke_UIData_Changed();

private:
    PWCParam_Z_Pos_Control* m_readyParam_Z_Control = nullptr;
    PWCParam_Tray_Pos_Control* m_readyParam_Tray_Control = nullptr;
};
