#pragma once
// The sub-tank ink sensor list: per sub-tank its ink colour and the head-board sensor reporting its
// level, with Add, Edit, Delete and the two moves. Every change stores the whole list at once.
#include <QDialog>
#include <QWidget>

#include <string>

#include "CSerialize_InkSensor_SubTank.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// The value in the base, filled with "0" in front up to width characters (0: no fill); base 16 with
// showBase puts "0x" in front of it.
std::wstring Int32_2_WString_ZeroFill(int value, int width, int base, bool showBase);

// The modal editor of one entry of the list.
class InkSensorConfigControl_Single : public QDialog
{
    Q_OBJECT

public:
    explicit InkSensorConfigControl_Single(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkSensorConfigControl_Single() override;

    SInkTankParam InkTankParam_Get() const;
    // Selects the entry's colour and sensor; one the boxes do not offer is added as their last item.
    void InkTankParam_Set(const SInkTankParam& param);

    QComboBox* colorCode_ComboBox() const { return m_colorCode_ComboBox; }
    QComboBox* sensorIndex_ComboBox() const { return m_sensorIndex_ComboBox; }
    QPushButton* ok_Button() const { return m_button_OK; }

private:
    void Initialize_Control();

    QLabel* m_colorCode_Label = nullptr;
    QComboBox* m_colorCode_ComboBox = nullptr;
    QLabel* m_sensorIndex_Label = nullptr;
    QComboBox* m_sensorIndex_ComboBox = nullptr;
    QPushButton* m_button_OK = nullptr;
};

class InkSensorConfigControl : public QWidget
{
    Q_OBJECT

public:
    explicit InkSensorConfigControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~InkSensorConfigControl() override;

    void Update_ConfigFile_2_UI(int row);

    QTableView* tableView() const { return m_tableView; }
    QStandardItemModel* model() const { return m_model; }
    QPushButton* add_Button() const { return m_button_Add; }
    QPushButton* edit_Button() const { return m_button_Edit; }
    QPushButton* delete_Button() const { return m_button_Delete; }
    QPushButton* moveUp_Button() const { return m_button_MoveUp; }
    QPushButton* moveDown_Button() const { return m_button_MoveDown; }

public slots:
    void button_Add_clicked();
    void button_Edit_clicked();
    void button_Delete_clicked();
    void button_MoveUp_clicked();
    void button_MoveDown_clicked();

private:
    void Initialize_Control();
    int CurrentRow() const;
    // Stores the list; true: the table is refilled with row selected. False: "failure", nothing else.
    bool List_Store(const std::vector<SInkTankParam>& list, int row);

    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_Add = nullptr;
    QPushButton* m_button_Edit = nullptr;
    QPushButton* m_button_Delete = nullptr;
    QPushButton* m_button_MoveUp = nullptr;
    QPushButton* m_button_MoveDown = nullptr;
};
