#pragma once
// Where the carriage goes in X after a print: stay, X origin or a target position (the position, in the
// current length unit, only for the last). The owner gives the texts, writes and reads the value and
// stores it when the widget reports a change.
#include <QWidget>

#include "Info_Advanced_Other.h"
#include "SPositionAfterPrint_X.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;

class X_PositionAfterPrint_Control : public QWidget
{
    Q_OBJECT
public:
    explicit X_PositionAfterPrint_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~X_PositionAfterPrint_Control() override;

    bool Initialize(const Info_Advanced_Other::SDisplayData::XPositionAfterPrint& display);
    SPositionAfterPrint_X Param_Get() const;
    // Shows the value without reporting a change.
    void Param_Set(const SPositionAfterPrint_X& param);
    bool Update_Enabled_by_Mode();

    QLabel* Title() const { return m_title; }
    QComboBox* Mode() const { return m_mode; }
    QLabel* PositionLabel() const { return m_positionLabel; }
    QDoubleSpinBox* Position() const { return m_position; }

signals:
    void UIData_Changed();

public slots:
    bool On_UIData_Changed();

private:
    Info_Advanced_Other::SDisplayData::XPositionAfterPrint m_display;
    QLabel* m_title = nullptr;
    QLabel* m_modeLabel = nullptr;
    QComboBox* m_mode = nullptr;
    QLabel* m_positionLabel = nullptr;
    QDoubleSpinBox* m_position = nullptr;
};
