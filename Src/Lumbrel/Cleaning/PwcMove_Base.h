#pragma once
// What the X, Y, Z and tray move editors share: the move style (a distance or a target position) and
// one row for each, of which only the style's row shows. Both values are kept and written whatever
// the style. X, Y and Z show millimetres in the operator's length unit, the tray pulses.
#include <QWidget>

#include <cstdint>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
enum class EAxisPosition : int32_t;
enum class EPwcOperationType : int32_t;

class PwcMove_Base : public QWidget
{
    Q_OBJECT

public slots:
    // Shows the distance row for a distance, the target row for a target position.
    bool m_moveStyle_Control_currentTextChanged();

protected:
    // pulses: the tray's boxes (QSpinBox); else boxes in the length unit, distances from distanceMin.
    PwcMove_Base(QWidget* parent, Qt::WindowFlags flags, EPwcOperationType type, bool pulses, double distanceMin);

    // Selects the style's item by its name (signals out, so the rows follow); another style leaves it.
    void MoveStyle_Show(EAxisPosition style);
    EAxisPosition MoveStyle_Get() const;
    // The lengths in millimetres (X, Y, Z).
    void Lengths_Show(float distance_mm, float target_mm);
    float Distance_mm() const;
    float Target_mm() const;
    // The tray's pulses.
    void Pulses_Show(int32_t distance, int32_t target);
    int32_t Distance_pulse() const;
    int32_t Target_pulse() const;

    QLabel* m_moveStyle_Label = nullptr;
    QComboBox* m_moveStyle_Control = nullptr;
    QLabel* m_distance_Label = nullptr;
    QLabel* m_targetPos_Label = nullptr;
    // One pair of the two is made, after the editor's unit.
    QDoubleSpinBox* m_distance_Control = nullptr;
    QDoubleSpinBox* m_targetPos_Control = nullptr;
    QSpinBox* m_distance_pulse_Control = nullptr;
    QSpinBox* m_targetPos_pulse_Control = nullptr;
};
