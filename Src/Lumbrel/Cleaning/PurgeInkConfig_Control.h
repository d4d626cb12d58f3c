#pragma once
// The purge settings page: for each purge unit the drive output that switches it, two units to a grid
// row. Every choice stores the whole list at once.
#include <QWidget>

#include <string>
#include <vector>

#include "Info_PurgeInkConfig.h"

class QComboBox;
class QLabel;

class PurgeInkConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PurgeInkConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    bool Initialize_Control();
    bool Initialize_UnitRows();
    bool Initialize_Layout();
    // A unit's stored output not among the device drives is added as the last item of its list and
    // shown; a unit without a stored pair, or with an empty output, shows the empty first item.
    bool Update_ConfigFile_2_UI();
    bool CommonData_get(Info_PurgeInkConfig::SCommonData& data);
    bool Update_UI_2_ConfigFile();

signals:
    void signal_UIData_Changed();

public slots:
    bool On_UIData_Changed();

private:
    struct SUnitRow
    {
        std::wstring name;
        QLabel* label = nullptr;
        QComboBox* drive = nullptr;
    };

    Info_PurgeInkConfig::SDisplayData m_displayData;
    std::vector<SUnitRow> m_purgeUnit_list;
};
