/*
 * Builds one Drive_Control for each configured drive output and places them in a grid inside a
 * group box. Creation and placement are separate passes over the same order, with m_drives as the
 * link between them. An empty output list leaves an empty group.
 */
#include "DriveCollection_Control.h"

#include <QGridLayout>
#include <QGroupBox>

#include "Drive_Control.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"
#include "StaticHelper_QT.h"

DriveCollection_Control::DriveCollection_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    const Serialize_DeviceDrive& drives = GC_Helper::DeviceDrive();
    m_group = StaticHelper_QT::groupBox_create(L"Drive", this);
    for (const SDeviceDrive_Output& output : drives.Output_list())
    {
        auto* drive = new Drive_Control(m_group);
        drive->Initialize(output);
        m_drives.push_back(drive);
    }
    auto* grid = new QGridLayout(m_group);
    grid->setSpacing(4);
    int row = 0;
    int column = 0;
    // The column count comes from the same settings object as the outputs, so both are fixed for
    // this page's lifetime.
    const int columns = drives.DD_CommonData().driveColumnCount;
    for (Drive_Control* drive : m_drives)
        StaticHelper_QT::GridLayout_AddWidget(grid, drive, row, column, columns);
    auto* outer = new QGridLayout(this);
    outer->addWidget(m_group, 0, 0);
}

DriveCollection_Control::~DriveCollection_Control() = default;
