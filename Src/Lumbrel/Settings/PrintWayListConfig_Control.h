#pragma once
// The order of the print ways of one colour combination: the combination's print ways in their
// stored order, the selected one moved up or down; each move is stored and saved at once.
#include <QModelIndex>
#include <QWidget>

#include <cstdint>
#include <string>

#include "Info_PrintWayListConfig.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class PrintWayListConfig_Control : public QWidget
{
    Q_OBJECT

public:
    explicit PrintWayListConfig_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintWayListConfig_Control() override;

    // Fills the table with the current combination's print ways and selects row (clamped to the
    // table); an empty table reports -1. False ("failure") for a combination of no print-way type.
    bool update_tableView_model(int row);
    bool Update_UI_2_ConfigFile();

    QComboBox* colorInfoString_Control() const { return m_colorInfoString_Control; }
    QTableView* tableView() const { return m_tableView; }
    QStandardItemModel* model() const { return m_model; }
    QPushButton* button_MoveUp() const { return m_button_MoveUp; }
    QPushButton* button_MoveDown() const { return m_button_MoveDown; }

signals:
    void signal_DataChanged(std::wstring colorInfoString, int32_t selected_item_index);

public slots:
    void TableView_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    bool m_colorInfoString_Control_currentTextChanged();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    std::wstring ColorInfo_Current() const;

    Info_PrintWayListConfig::SDisplayData m_displayData;
    QLabel* m_colorInfoString_Label = nullptr;
    QComboBox* m_colorInfoString_Control = nullptr;
    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_MoveUp = nullptr;
    QPushButton* m_button_MoveDown = nullptr;
};
