#pragma once
// The clean choice of an automatic-cleaning page: one of the cleaning procedures of clean type 3,
// its change reported by run-action 1.
#include <QWidget>

#include "ISignal_RunAction_T.h"
#include "Info_AutoClean_Clean.h"

class QComboBox;
class QLabel;

class AutoClean_Clean_Control : public QWidget, public ISignal_RunAction
{
    Q_OBJECT

public:
    explicit AutoClean_Clean_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // The current procedure's index; 0 when none.
    int SubItemIndex_Get() const;
    // Selects that procedure, signals blocked; an index without an item changes nothing.
    void SubItemIndex_Set(int index);

public slots:
    bool m_mode_Control_currentTextChanged();

private:
    Info_AutoClean_Clean::SDisplayData m_displayData;
    QLabel* m_label = nullptr;
    QComboBox* m_mode_Control = nullptr;
};
