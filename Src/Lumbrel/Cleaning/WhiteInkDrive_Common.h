#pragma once
// The widgets both white-ink pages share: in one group box the enable switch, the interval and the
// run time (seconds) and the drive output, shown from and read into one record. They store nothing.
#include <QString>

#include "Serialize_DeviceDrive.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QSpinBox;
class QWidget;

class WhiteInkDrive_Common
{
public:
    // Builds the group box as the page's only grid item.
    void Create(QWidget* page, const QString& title, const QString& runTimeText);
    // Sets the widgets (their signals as they are, the output box's blocked). A stored output no
    // longer listed is added as an item of its own and an empty name selects none, so that the next
    // change does not store another output in its place.
    void Show(const SWhiteInk_Drive& record);
    SWhiteInk_Drive Read() const;

    QCheckBox* m_enable_CheckBox = nullptr;
    QSpinBox* m_interval_SpinBox = nullptr;
    QSpinBox* m_runTime_SpinBox = nullptr;
    QComboBox* m_drive_ComboBox = nullptr;
};
