#pragma once
// The manual purge panel: one check box per purge unit; a checked unit's drive output is on, an
// unchecked one's off. Destroying the panel switches the outputs it turned on off.
#include <QWidget>

#include <string>
#include <vector>

#include "CSerialize_PurgeInk.h"

class QCheckBox;

class ManualPurgeInk_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ManualPurgeInk_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ManualPurgeInk_Control() override;

    // The checked units' outputs on, every other unit's output off; outputs of no purge unit stay.
    bool AbsorbInk_Start();
    // With a box checked: every unit's output off; the boxes stay as they are.
    bool AbsorbInk_Stop();

public slots:
    bool checkBox_stateChanged();

private:
    struct SPurgeCheck
    {
        QCheckBox* box = nullptr;
        SPurgeInfo info;
    };

    bool Initialize_Control();
    bool Initialize_Layout();
    bool Outputs_Write(bool allOff);

    std::vector<SPurgeCheck> m_purgeCheck_list;
};
