#pragma once
// The operator's preferences: the application font, the language, the length unit, the maximum X
// firing resolution and the configuration type in use. Every change is stored at once; the font goes
// to the basic options and is applied to the whole application at once. The configuration types are
// edited in their own window, after which the list is read again.
#include <QPointer>
#include <QWidget>

#include <string>

#include "Info_Preference.h"

class ConfigTypeEdit_Control;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
enum class EGeneralUnit : int32_t;
enum class ELanguageType : int32_t;

class Preference_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Preference_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Preference_Control() override;

    bool Initialize();
    void Initialize_Variable();
    void Initialize_Control_title();
    bool CommonData_get(Info_Preference::SCommonData& data) const;
    bool CommonData_set(const Info_Preference::SCommonData& data);
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();
    // The font record as "family;style;<size>pt" followed by the set flags.
    bool UpdateUI_FontParam();
    bool Reload_ConfigType_2_Control();

    ELanguageType languageType_get() const;
    void languageType_set(ELanguageType value);
    EGeneralUnit lengthUnit_get() const;
    void lengthUnit_set(EGeneralUnit value);
    int xFireResolution_Max_get() const;
    void xFireResolution_Max_set(int value);
    std::wstring configType_get() const;
    void configType_set(const std::wstring& value);

    QLineEdit* font_Edit() const { return m_font_Edit; }
    QPushButton* font_Button() const { return m_font_Browser; }
    QComboBox* language_ComboBox() const { return m_language_Control; }
    QComboBox* unit_ComboBox() const { return m_unit_Control; }
    QComboBox* resolution_ComboBox() const { return m_xFireResolution_Control; }
    QComboBox* configType_ComboBox() const { return m_configType_Control; }
    QPushButton* configType_Button() const { return m_configType_Edit; }
    ConfigTypeEdit_Control* configTypeEditor() const { return m_configTypeEditor; }

signals:
    void UIData_Changed();

public slots:
    bool m_font_Browser_clicked();
    bool m_configType_Edit_clicked();
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Initialize_Control_Font();
    bool Initialize_Control_Language();
    bool Initialize_Control_Unit();
    bool Initialize_Control_Resolution();
    bool Initialize_Control_ConfigType();
    bool Initialize_Layout();

    Info_Preference::SDisplayData m_displayData;
    QGridLayout* m_layout = nullptr;
    QLabel* m_font_Label = nullptr;
    QLineEdit* m_font_Edit = nullptr;
    QPushButton* m_font_Browser = nullptr;
    QLabel* m_language_Label = nullptr;
    QComboBox* m_language_Control = nullptr;
    QLabel* m_unit_Label = nullptr;
    QComboBox* m_unit_Control = nullptr;
    QLabel* m_xFireResolution_Label = nullptr;
    QComboBox* m_xFireResolution_Control = nullptr;
    QLabel* m_configType_Label = nullptr;
    QComboBox* m_configType_Control = nullptr;
    QPushButton* m_configType_Edit = nullptr;
    QPointer<ConfigTypeEdit_Control> m_configTypeEditor;
};
