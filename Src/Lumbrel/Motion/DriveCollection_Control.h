#pragma once
// One push button per configured drive output, in the settings' order, in a grid of the configured
// number of columns. The list is read once, when the collection is built.
#include <QWidget>

#include <vector>

class Drive_Control;
class QGroupBox;

class DriveCollection_Control : public QWidget
{
    Q_OBJECT
public:
    explicit DriveCollection_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DriveCollection_Control() override;

    const std::vector<Drive_Control*>& Drives() const { return m_drives; }
    QGroupBox* Group() const { return m_group; }

private:
    std::vector<Drive_Control*> m_drives;
    QGroupBox* m_group = nullptr;
};
