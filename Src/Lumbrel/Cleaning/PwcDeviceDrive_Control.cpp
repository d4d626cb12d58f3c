/*
 * Offers the configured drive outputs as check boxes and exchanges the checked ones with a step
 * record as a list of names. The boxes are made once, in the constructor, from the device-drive
 * settings. Reading and showing share one lookup that finds the name list in an opening or a
 * closing record.
 */
#include "PwcDeviceDrive_Control.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PWCParam_Steps.h"
#include "Serialize_DeviceDrive.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"

namespace
{
// The name list of either drive-output record; null for another record.
const std::vector<std::string>* PwcDeviceDrive_Names(const PWCParam_Base* record)
{
    // dynamic_cast turns a null pointer into null, so a null record ends at the last return too.
    if (const auto* open = dynamic_cast<const PWCParam_DeviceDrive_Open*>(record))
        return &open->m_displayNames;
    if (const auto* close = dynamic_cast<const PWCParam_DeviceDrive_Close*>(record))
        return &close->m_displayNames;
    return nullptr;
}
std::vector<std::string>* PwcDeviceDrive_Names(PWCParam_Base* record)
{
    // The static_cast selects the const overload; without it this function would call itself
    // endlessly. Removing const again is allowed because the caller passed a non-const record.
    return const_cast<std::vector<std::string>*>(PwcDeviceDrive_Names(static_cast<const PWCParam_Base*>(record)));
}
} // namespace

PwcDeviceDrive_Control::PwcDeviceDrive_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_groupBox = new QGroupBox(LumbrelText::Join({104, 114}), this);
    auto* boxes = new QGridLayout(m_groupBox);
    int row = 0;
    int column = 0;
    for (const SDeviceDrive_Output& output : GC_Helper::DeviceDrive().Output_list())
    {
        // The decoded text is only for display; the undecoded name is kept beside the box as the
        // key.
        auto* box =
            new QCheckBox(QString::fromStdWString(StringUtils::string_2_wstring(output.Name, CCharSetName::GBK)), this);
        m_deviceDrive_List.emplace_back(output.Name, box);
        StaticHelper_QT::GridLayout_AddWidget(boxes, box, row, column, 4);
    }
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_groupBox, 0, 0);
    setWindowTitle(QString::fromStdWString(Enum_2_String::from_EPWCOperationType(EPwcOperationType::DeviceDrive_Open)));
}

bool PwcDeviceDrive_Control::Param_Get(PWCParam_Base* record)
{
    KLOG_SCOPE();
    std::vector<std::string>* names = PwcDeviceDrive_Names(record);
    if (names == nullptr)
    {
        KLOG(Error) << "failure: not a drive-output step";
        return false;
    }
    // The list is rebuilt in the order of the settings: with outputs A, B, C, a record naming C, A
    // is read back as A, C.
    names->clear();
    for (const auto& [name, box] : m_deviceDrive_List)
    {
        if (box->isChecked())
            names->push_back(name);
    }
    return true;
}

bool PwcDeviceDrive_Control::Param_Set(const PWCParam_Base* record)
{
    KLOG_SCOPE();
    const std::vector<std::string>* names = PwcDeviceDrive_Names(record);
    if (names == nullptr)
    {
        KLOG(Error) << "failure: not a drive-output step";
        return false;
    }
    // Each box is set either way, which also clears ticks left from a step shown before.
    for (const auto& [name, box] : m_deviceDrive_List)
        box->setChecked(std::find(names->begin(), names->end(), name) != names->end());
    return true;
}
