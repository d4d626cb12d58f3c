/*
 * Declares a widget that holds its controls as plain pointers, exposes them through read accessors
 * and moves their values to and from the stored settings in its slots. The constructor runs the
 * private Initialize methods, which fill the pointers; until then, or if they stop early, the
 * pointers are null. The two Update slots are the opposite directions of one transfer, and a
 * parameter added to one has to be added to the other.
 */
#pragma once
// The head-overlap verify page: the parameters of the overlap verification pattern (scan mode, the
// overlap feathering, two counts, two lengths, the test image's font size), each stored as it
// changes, and the button that queues the pattern once the overlaps pass their check.
#include <QWidget>

#include "Info_Cali_HeadOverlap_Verify.h"

// Forward declarations are enough here, since the header uses these classes only through pointers.
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QKeyEvent;
class QLabel;
class QPushButton;
class QSpinBox;

class Cali_HeadOverlap_Verify_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_HeadOverlap_Verify_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_HeadOverlap_Verify_Control() override;

    // The accessors return the live, modifiable widgets: changing a value through one emits the
    // same signals as a user's edit and so stores it.
    QComboBox* scanMode_Control() const { return m_scanMode_Control; }
    QComboBox* featherMode_Control() const { return m_featherMode_Control; }
    QDoubleSpinBox* featherValue_Control() const { return m_featherValue_Control; }
    QSpinBox* countA_Control() const { return m_countA_Control; }
    QSpinBox* countB_Control() const { return m_countB_Control; }
    QDoubleSpinBox* lineWidth_Control() const { return m_lineWidth_Control; }
    QDoubleSpinBox* secondLength_Control() const { return m_secondLength_Control; }
    // A check box despite its name: it captions the font size and unlocks its box.
    QCheckBox* fontSize_TestImage_Label() const { return m_fontSize_TestImage_Label; }
    QSpinBox* fontSize_TestImage_Control() const { return m_fontSize_TestImage_Control; }
    QWidget* second_Panel() const { return m_container_2; }
    QPushButton* button_Test() const { return m_buttonTest; }

public slots:
    // Signals discard a slot's return value, so the bool results matter only to code that calls
    // these methods directly.
    bool m_buttonTest_clicked();
    bool m_featherMode_Control_currentTextChanged();
    bool m_fontSize_TestImage_Control_valueChanged();
    bool m_fontSize_TestImage_Label_toggled();
    bool On_UIData_Changed();
    bool Update_ConfigFile_2_UI();
    bool Update_UI_2_ConfigFile();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Initialize_Control();
    bool Initialize_Control_container_1();
    bool Initialize_Control_container_2();
    // Both factories connect the new box to this page's On_UIData_Changed, so they need the object
    // and cannot be static.
    QSpinBox* Count_Create(QWidget* panel);
    QDoubleSpinBox* Length_Create(QWidget* panel);

    // Filled first during initialization, as both panels and the button take their texts from it.
    Info_Cali_HeadOverlap_Verify::SDisplayData m_displayData;
    QWidget* m_container_1 = nullptr;
    QLabel* m_featherMode_Label = nullptr;
    QComboBox* m_featherMode_Control = nullptr;
    QLabel* m_featherValue_Label = nullptr;
    QDoubleSpinBox* m_featherValue_Control = nullptr;
    QLabel* m_scanMode_Label = nullptr;
    QComboBox* m_scanMode_Control = nullptr;
    QWidget* m_container_2 = nullptr;
    QLabel* m_countA_Label = nullptr;
    QSpinBox* m_countA_Control = nullptr;
    QLabel* m_countB_Label = nullptr;
    QSpinBox* m_countB_Control = nullptr;
    QLabel* m_lineWidth_Label = nullptr;
    QDoubleSpinBox* m_lineWidth_Control = nullptr;
    QLabel* m_secondLength_Label = nullptr;
    QDoubleSpinBox* m_secondLength_Control = nullptr;
    QCheckBox* m_fontSize_TestImage_Label = nullptr;
    QSpinBox* m_fontSize_TestImage_Control = nullptr;
    QPushButton* m_buttonTest = nullptr;
};
