#pragma once
// What the ready state does with spitting on: the spit parameters, the Z and tray positions (each only
// on a machine with that axis) and absorbing ink. It stores nothing; its parts' changes come out as
// UIData_Changed.
#include <QWidget>

class PWCParam_Tray_Pos_Control;
class PWCParam_Z_Pos_Control;
class ReadyParam_AbsorbInk_Control;
class ReadyParam_Spit_Control;
struct PWCParam_Ready_AbsorbInk;
struct PWCParam_Ready_SpitOpen;

class ReadyParam_SpitOpen_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ReadyParam_SpitOpen_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The store keeps the absorb-ink record beside the spit-on record, not inside it. A position
    // without its editor keeps the record's value.
    bool DataParam_Get(PWCParam_Ready_SpitOpen& spitOpen, PWCParam_Ready_AbsorbInk& absorbInk);
    bool DataParam_Set(const PWCParam_Ready_SpitOpen& spitOpen, const PWCParam_Ready_AbsorbInk& absorbInk);

signals:
    void UIData_Changed();

public slots:
    bool m_readyParam_Spit_Control_UIData_Changed();
    bool m_readyParam_Z_Control_UIData_Changed();
    bool m_readyParam_Tray_Control_UIData_Changed();
    bool m_readyParam_AbsorbInk_Control_UIData_Changed();

private:
    ReadyParam_Spit_Control* m_readyParam_Spit_Control = nullptr;
    PWCParam_Z_Pos_Control* m_readyParam_Z_Control = nullptr;
    PWCParam_Tray_Pos_Control* m_readyParam_Tray_Control = nullptr;
    ReadyParam_AbsorbInk_Control* m_readyParam_AbsorbInk_Control = nullptr;
};
