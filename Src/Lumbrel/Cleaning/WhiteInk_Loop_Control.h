#pragma once
// White-ink circulation: filled by its owner; every change afterwards is stored at once and handed to
// the running procedure.
#include <QWidget>

#include "WhiteInkDrive_Common.h"

class WhiteInk_Loop_Control : public QWidget
{
    Q_OBJECT

public:
    explicit WhiteInk_Loop_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // Shows the record with the page's own signals blocked: filling stores nothing. True.
    bool Update_ConfigFile_2_UI(const SWhiteInk_loop& record);
    bool Config_UI_2_File();

signals:
    void DataChanged();

public slots:
    void Invoke_Event_DataChanged();
    bool DataChanged_Process();

private:
    WhiteInkDrive_Common m_common;
};
