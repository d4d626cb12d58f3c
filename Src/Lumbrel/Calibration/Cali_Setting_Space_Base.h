#pragma once
// What the head-space and group-space pages share: a titled box of rows, each a check box that
// unlocks a spacing box, the spacing read from the head layout and shown in the operator's unit.
#include <QWidget>

#include <string>
#include <vector>

#include "Info_Base.h"

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;

class Cali_Setting_Space_Base : public QWidget
{
    Q_OBJECT

public:
    struct SRow
    {
        int groupIndex = 0;
        QCheckBox* check = nullptr;
        QDoubleSpinBox* value = nullptr;
    };
    const std::vector<SRow>& Rows() const { return m_rows; }
    QGroupBox* GroupBox() const { return m_groupBox; }

protected:
    using SpacingRead = bool (*)(int groupIndex, double& mm);
    using SpacingWrite = bool (*)(int groupIndex, double mm);

    Cali_Setting_Space_Base(QWidget* parent, Qt::WindowFlags flags);
    ~Cali_Setting_Space_Base() override;

    // Builds the rows until a spacing cannot be read ("failure"); each row is wired by Row_Connect.
    void Rows_Build(const std::wstring& title, const Info_OptionList& rows, SpacingRead read, bool helperCheckBoxes);
    virtual void Row_Connect(const SRow& row) = 0;
    // The row of the sending check box or spacing box; null when none is.
    const SRow* Row_ByCheck(const QObject* sender) const;
    const SRow* Row_ByValue(const QObject* sender) const;
    // The box's value in millimetres to the row's group; false ("failure") when refused.
    static bool Row_Write(const SRow& row, SpacingWrite write);

private:
    QGroupBox* m_groupBox = nullptr;
    std::vector<SRow> m_rows;
};
