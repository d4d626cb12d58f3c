#pragma once
// The working page of the Epson waveform tool: one custom waveform, chosen by name, loaded into a
// working copy; its common values, its segments (Fall, Hold, Rising, Wait) and its channel-7 control
// signals edited in memory; Save writes the copy back to its file, Download (a hidden button) writes
// it to the head boards on a worker thread. A change of the selected segment or control signal is
// announced with wave_changed, which the tool window hands to its curve view.
#include <QModelIndex>
#include <QWidget>

#include <cstdint>
#include <string>

#include "Serialize_Waveform_Epson.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QComboBox;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

class WaveSegListControl : public QWidget
{
    Q_OBJECT

public:
    // The tool window the page works for; the page is made without a parent (a layout adopts it).
    explicit WaveSegListControl(QWidget* toolWindow = nullptr);
    ~WaveSegListControl() override;

    Serialize_Waveform_Epson& Waveform_get() { return m_serialize_Waveform; }
    // The current rows of the segment and control-signal tables (-1: none).
    int SegmentRow_Get() const;
    int Ch7Row_Get() const;
    // Downloads started by this page whose threads have not ended yet.
    int Downloads_Running() const { return m_downloadsRunning; }

    // The full path of the current name's file (text: the store's reason when it refuses the name).
    bool current_waveform_file_path_get(std::wstring& fullPath, std::wstring& text);
    bool import_current_waveform_file(std::wstring& text);
    // A file that is not there returns false without a log line; one that does not read leaves the
    // page as it was.
    bool import_waveform_file(const std::wstring& fullPath);
    bool save_current_file();
    bool Update_DataParam_2_UI();
    bool Update_UI_2_DataParam();
    // The field's text as a hexadecimal word: 3 to 10 characters starting with "0x" (either case),
    // else false with value unchanged; digits the conversion refuses give 0 (logged).
    static bool UI_2_uint32(QLineEdit* field, unsigned int& value);
    static bool uint32_2_UI(QLineEdit* field, unsigned int value);
    bool Update_SegmentList(int selectIndex);
    bool Update_Ch7List(int selectIndex);

signals:
    void wave_changed(int32_t selectedIndex_segment, int32_t selectedIndex_samplingPeriodIndex);

public slots:
    void m_button_Add_clicked();
    bool m_button_Edit_clicked();
    bool m_button_Delete_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();
    bool m_button_Copy_clicked();
    void m_button_Add_ch7_clicked();
    bool m_button_Edit_ch7_clicked();
    bool m_button_Delete_ch7_Clicked();
    bool m_button_Save_clicked();
    bool m_button_Download_Clicked();
    bool m_StandardVoltage_Control_valueChanged(double curValue);
    bool m_samplingPeriod_ns_Control_valueChanged(int curValue);
    bool m_customWaveform_name_Control_currentTextChanged();
    bool TableView_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    bool m_tableView_ch7_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    QTableView* TableView_Create(QStandardItemModel*& model);
    QWidget* Dialog_Parent();
    void Rows_Emit();

    QWidget* m_toolWindow = nullptr;
    int m_downloadsRunning = 0;
    Serialize_Waveform_Epson m_serialize_Waveform;
    QLabel* m_customWaveform_Label = nullptr;
    QComboBox* m_customWaveform_name_Control = nullptr;
    QLabel* m_totalTime_Label = nullptr;
    QDoubleSpinBox* m_totalTime_Control = nullptr;
    QLabel* m_frequency_Label = nullptr;
    QDoubleSpinBox* m_frequency_Control = nullptr;
    QLabel* m_StandardVoltage_Label = nullptr;
    QDoubleSpinBox* m_StandardVoltage_Control = nullptr;
    QLabel* m_samplingPeriod_ns_Label = nullptr;
    QSpinBox* m_samplingPeriod_ns_Control = nullptr;
    QLabel* m_waveCmd_Label = nullptr;
    QLineEdit* m_waveCmd_Control = nullptr;
    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_Add = nullptr;
    QPushButton* m_button_Edit = nullptr;
    QPushButton* m_button_Delete = nullptr;
    QPushButton* m_button_MoveUp = nullptr;
    QPushButton* m_button_MoveDown = nullptr;
    QPushButton* m_button_Copy = nullptr;
    QLabel* m_filePath_Label = nullptr;
    QLineEdit* m_filePath_Control = nullptr;
    QPushButton* m_button_Save = nullptr;
    QPushButton* m_button_Download = nullptr;
    QTableView* m_tableView_ch7 = nullptr;
    QStandardItemModel* m_model_ch7 = nullptr;
    QPushButton* m_button_Add_ch7 = nullptr;
    QPushButton* m_button_Edit_ch7 = nullptr;
    QPushButton* m_button_Delete_ch7 = nullptr;
};
