#pragma once
// The RIP-file merge window: two RIP jobs merged into one by the merge worker, written to a file or
// sent to the print-data server on this machine. Progress and the worker's messages come over the
// message bus. Also the language of the next start. Not modal; opened from the main window's menu or
// by an outside host.
#include <QWidget>

#include <cstdint>
#include <memory>

class CMergeRipFile_Processor;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
enum class EBrannochId : int32_t;
enum class ELanguageType : int32_t;

class Tolvar_RipFileMerge_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Tolvar_RipFileMerge_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Tolvar_RipFileMerge_Control() override;


    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    // The window's parts, for the tests.
    QLineEdit* RipFilePath_1_Get() const { return m_ripFilePath_1; }
    QLineEdit* RipFilePath_2_Get() const { return m_ripFilePath_2; }
    QLineEdit* RipFilePath_dst_Get() const { return m_ripFilePath_dst; }
    QPushButton* RipFilePath_dst_Browser_Get() const { return m_ripFilePath_dst_Browser; }
    QLabel* Label_dst_Get() const { return m_label_dst; }
    QRadioButton* RadioButton_Merge_Get() const { return m_radioButton_Merge; }
    QRadioButton* RadioButton_Print_Get() const { return m_radioButton_Print; }
    QPushButton* Button_Merge_Get() const { return m_button_Merge; }
    QPushButton* Button_Print_Get() const { return m_button_Print; }
    QPushButton* Button_Stop_Get() const { return m_button_Stop; }
    QProgressBar* ProgressBar_Get() const { return m_progressBar; }
    QComboBox* LanguageType_Get() const { return m_languageType_Control; }
    // The worker of the last start; null before the first.
    CMergeRipFile_Processor* Processor_Get() const { return m_processor.get(); }

signals:
    void Progress_Changed(int value);
    void Signal_Brannoch(int id, const QByteArray& payload);

public slots:
    void On_Brannoch(int id, const QByteArray& payload);
    bool m_ripFilePath_1_Browser_clicked();
    bool m_ripFilePath_2_Browser_clicked();
    bool m_ripFilePath_dst_Browser_clicked();
    bool m_button_Merge_clicked();
    bool m_button_Print_clicked();
    bool m_button_Stop_clicked();
    bool m_radioButton_Merge_toggled();
    bool m_radioButton_Print_toggled();
    bool m_languageType_Control_currentTextChanged();

private:
    bool Initialize();
    void Initialize_Icon();
    void Initialize_Control();
    void Initialize_Layout();
    bool UnInitialize();
    bool On_Message(const QByteArray& payload);
    bool Print_or_Merge_Start(bool isPrint);
    bool UpdateUI_By_RadioButton();
    void languageType_set(ELanguageType language);
    // An input's open dialog (false) or the destination's save dialog (true); the chosen path or empty.
    QString RipFile_Choose(bool save);
    // A browse button: the chosen path remembered (the destination apart from the inputs) and put into the edit.
    bool RipFile_Browse(QLineEdit* edit, bool destination);

    QLabel* m_label_1 = nullptr;
    QLineEdit* m_ripFilePath_1 = nullptr;
    QPushButton* m_ripFilePath_1_Browser = nullptr;
    QLabel* m_label_2 = nullptr;
    QLineEdit* m_ripFilePath_2 = nullptr;
    QPushButton* m_ripFilePath_2_Browser = nullptr;
    QRadioButton* m_radioButton_Merge = nullptr;
    QPushButton* m_button_Merge = nullptr;
    QLabel* m_label_dst = nullptr;
    QLineEdit* m_ripFilePath_dst = nullptr;
    QPushButton* m_ripFilePath_dst_Browser = nullptr;
    QRadioButton* m_radioButton_Print = nullptr;
    QPushButton* m_button_Print = nullptr;
    QLabel* m_label_Progress = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_button_Stop = nullptr;
    QLabel* m_label_Language = nullptr;
    QComboBox* m_languageType_Control = nullptr;
    std::unique_ptr<CMergeRipFile_Processor> m_processor;
    bool m_callbackAdded = false;
};
