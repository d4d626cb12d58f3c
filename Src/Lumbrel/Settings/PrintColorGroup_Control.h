#pragma once
// The colour-group page: for the chosen colour group its X and Y flags and, per colour, whether it is
// enabled and the nozzles of each head left out at the back and at the front. A used-nozzle fraction
// fills the counts; nothing is stored before Apply, which checks the counts and saves the group.
#include <QWidget>

#include <vector>

#include "Info_PrintColorGroup.h"

class CColorGroupInfo;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;

class PrintColorGroup_Control : public QWidget
{
    Q_OBJECT

public:
    // One colour of the group: its index within the group and its widgets.
    struct SColorRow
    {
        int colorIndex = 0;
        QCheckBox* enable = nullptr;
        QLabel* backLabel = nullptr;
        QSpinBox* back = nullptr;
        QLabel* frontLabel = nullptr;
        QSpinBox* front = nullptr;
    };

    explicit PrintColorGroup_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PrintColorGroup_Control() override;

    bool Update_UI_2_ConfigFile();

    QComboBox* colorGroupKey_Control() const { return m_colorGroupKey_Control; }
    QComboBox* usedNozzle_fractionIndex_Control() const { return m_usedNozzle_fractionIndex_Control; }
    QCheckBox* xFlag_CheckBox() const { return m_xFlag_CheckBox; }
    QCheckBox* yFlag_CheckBox() const { return m_yFlag_CheckBox; }
    QGridLayout* colorRow_Grid() const { return m_colorRow_Grid; }
    const std::vector<SColorRow>& colorRows() const { return m_colorRows; }
    QPushButton* button_Apply() const { return m_button_Apply; }

public slots:
    bool m_colorGroupKey_Control_currentTextChanged();
    bool m_button_Apply_clicked();
    bool m_usedNozzle_fractionIndex_Control_currentTextChanged();

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Reload_SubControl();
    bool SubControlList_Create();
    // The group of the current key, or false ("failure").
    bool Group_Current(CColorGroupInfo*& group) const;

    Info_PrintColorGroup::SDisplayData m_displayData;
    QLabel* m_colorGroupKey_Label = nullptr;
    QComboBox* m_colorGroupKey_Control = nullptr;
    QLabel* m_usedNozzle_fractionIndex_Label = nullptr;
    QComboBox* m_usedNozzle_fractionIndex_Control = nullptr;
    QCheckBox* m_xFlag_CheckBox = nullptr;
    QCheckBox* m_yFlag_CheckBox = nullptr;
    QGridLayout* m_colorRow_Grid = nullptr;
    QPushButton* m_button_Apply = nullptr;
    std::vector<SColorRow> m_colorRows;
};
