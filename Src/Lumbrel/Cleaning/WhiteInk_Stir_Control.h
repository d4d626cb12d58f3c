#pragma once
// White-ink stirring: every change is stored at once and handed to the running procedure.
#include <QWidget>

#include "WhiteInkDrive_Common.h"

class WhiteInk_Stir_Control : public QWidget
{
    Q_OBJECT

public:
    explicit WhiteInk_Stir_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    bool Config_UI_2_File();

private:
    WhiteInkDrive_Common m_common;
};
