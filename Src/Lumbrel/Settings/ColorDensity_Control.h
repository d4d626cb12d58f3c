#pragma once
// The density of every ink colour of the carriage, one row each: the colour's name, a spin box and a
// slider that follow each other. Every change stores that colour's density at once.
#include <QWidget>

#include <vector>

#include "EColorCode.h"

class QLabel;
class QSlider;
class QSpinBox;

class ColorDensity_Single_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ColorDensity_Single_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ColorDensity_Single_Control() override;

    bool Initialize(EColorCode colour);
    EColorCode Colour() const { return m_colour; }
    QLabel* Name() const { return m_colorName_Label; }
    QSpinBox* SpinBox() const { return m_colorDensity_SpinBox; }
    QSlider* Slider() const { return m_colorDensity_Slider; }

public slots:
    bool m_colorDensity_SpinBox_valueChanged(int value);
    bool m_colorDensity_Slider_valueChanged(int value);
    bool On_UIData_Changed();

private:
    bool Initialize_Control();
    bool Update_UI_2_ConfigFile();

    EColorCode m_colour{};
    QLabel* m_colorName_Label = nullptr;
    QSpinBox* m_colorDensity_SpinBox = nullptr;
    QSlider* m_colorDensity_Slider = nullptr;
};

class ColorDensity_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ColorDensity_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ColorDensity_Control() override;

    const std::vector<ColorDensity_Single_Control*>& Rows() const { return m_rows; }

private:
    bool Initialize_Control();

    std::vector<ColorDensity_Single_Control*> m_rows;
};
