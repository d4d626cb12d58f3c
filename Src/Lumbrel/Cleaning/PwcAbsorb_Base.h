#pragma once
// What the two absorb-ink editors share: the duration, the purge units, the tray height (where the
// machine has a tray axis) and the step's own Z height (where it has a Z axis). Reports a change of the
// duration, of the purge units and of the Z choice by DataChanged.
#include <QWidget>

#include <cstdint>

#include "ISignal_RunAction_T.h"

class PwcPurgeInk_Control;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
struct SPWCParam_Absorb;
enum class EPwcOperationType : int32_t;

class PwcAbsorb_Base : public QWidget
{
    Q_OBJECT

signals:
    void DataChanged();

public slots:
    bool m_pwc_PurgeInk_Control_RunAction(ISignal_RunAction::EActionType type);
    bool m_duration_Control_valueChanged();
    bool m_zHeight_CheckBox_toggled();
    void Invoke_DataChanged();

protected:
    PwcAbsorb_Base(QWidget* parent, Qt::WindowFlags flags, EPwcOperationType type);
    // Without a tray axis the tray height is written as 0, without a Z axis no Z height (false, 0).
    bool Absorb_Get(SPWCParam_Absorb& record);
    void Absorb_Show(const SPWCParam_Absorb& record);

    QLabel* m_duration_Label = nullptr;
    QSpinBox* m_duration_Control = nullptr;
    PwcPurgeInk_Control* m_pwc_PurgeInk_Control = nullptr;
    QLabel* m_inkTrayHeight_Label = nullptr;
    QSpinBox* m_inkTrayHeight_Control = nullptr;
    QCheckBox* m_zHeight_CheckBox = nullptr;
    QDoubleSpinBox* m_zHeight_Control = nullptr;

private:
    bool Initialize_Control();
};
