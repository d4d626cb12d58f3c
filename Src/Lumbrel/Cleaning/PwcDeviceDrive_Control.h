#pragma once
// The editor of a drive-output step: one check box per configured drive output, four per row; the
// step names the checked ones, byte for byte as the settings keep their names.
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

#include "IPwcBase_Control.h"

class QCheckBox;
class QGroupBox;

class PwcDeviceDrive_Control : public QWidget, public IPwcBase_Control
{
    Q_OBJECT

public:
    explicit PwcDeviceDrive_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Also takes the record that closes outputs, which shares the open record's fields.
    bool Param_Get(PWCParam_Base* record) override;
    bool Param_Set(const PWCParam_Base* record) override;

private:
    QGroupBox* m_groupBox = nullptr;
    std::vector<std::pair<std::string, QCheckBox*>> m_deviceDrive_List;
};
