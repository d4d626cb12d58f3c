#pragma once
// The purge units a step switches on: one check box per configured purge unit, four per row. Also a
// part of the spit and absorb-ink editors; reports every toggle by run-action 1.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "IPwcBase_Control.h"
#include "ISignal_RunAction_T.h"
#include "Info_PwcPurgeInk.h"

class QCheckBox;
class QGroupBox;

class PwcPurgeInk_Control : public QWidget, public ISignal_RunAction, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcPurgeInk_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    bool Param_Get(PWCParam_Base* record) override;
    // Fires nothing while it shows the record.
    bool Param_Set(const PWCParam_Base* record) override;

public slots:
    bool checkBox_toggled();

private:
    bool Initialize_Control();

    QGroupBox* m_groupBox = nullptr;
    std::vector<std::pair<std::wstring, QCheckBox*>> m_purgeUnit_List;
    Info_PwcPurgeInk::SDisplayData m_displayData;
};
