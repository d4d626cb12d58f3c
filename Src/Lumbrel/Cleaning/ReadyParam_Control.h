#pragma once
// The ready-state window: whether the heads spit while the printer stands ready, what they do with
// spitting on and where they park with it off. No Apply: every change stores the whole record at
// once and tells the idle head protection.
#include <QWidget>

#include "Info_ReadyParam.h"

class QCheckBox;
class ReadyParam_SpitClose_Control;
class ReadyParam_SpitOpen_Control;

class ReadyParam_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ReadyParam_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool Initialize_Control();
    // The widgets over the record: parts no widget edits keep the record's values.
    bool DataParam_Get(CPWCParam_Ready& record);
    // The stored record with the page's widgets over it.
    bool CommonData_get(Info_ReadyParam::SCommonData& data);
    bool Update_UI_2_ConfigFile();

signals:
    void UIData_Changed();

public slots:
    bool On_UIData_Changed();

private:
    void Initialize_Layout();
    void Enable_Apply();

    Info_ReadyParam::SDisplayData m_displayData;
    QCheckBox* m_enableSpit_CheckBox = nullptr;
    ReadyParam_SpitOpen_Control* m_readyParam_SpitOpen_Control = nullptr;
    ReadyParam_SpitClose_Control* m_readyParam_SpitClose_Control = nullptr;
};
