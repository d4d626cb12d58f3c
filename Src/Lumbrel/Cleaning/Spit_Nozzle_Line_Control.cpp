#include "Spit_Nozzle_Line_Control.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "BandEnums.h"
#include "CCustomBoostLog.h"
#include "Spit_Epson_5113.h"
#include "TolvUIHelper.h"

Spit_Nozzle_Line_Control::Spit_Nozzle_Line_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    // The radio buttons of one group box are one exclusive group.
    auto* lines = new QGroupBox(this);
    auto* linesLayout = new QVBoxLayout(lines);
    for (int line = 0; line < 8; ++line)
    {
        auto* radio = new QRadioButton(QStringLiteral("Nozzle_Line_%1").arg(line), lines);
        linesLayout->addWidget(radio);
        m_nozzleLine_list.push_back(radio);
    }
    m_nozzleLine_list.front()->setChecked(true);

    auto* sizes = new QGroupBox(this);
    auto* sizesLayout = new QHBoxLayout(sizes);
    m_big_Radio = new QRadioButton(QStringLiteral("Big"), sizes);
    m_middle_Radio = new QRadioButton(QStringLiteral("Middle"), sizes);
    m_small_Radio = new QRadioButton(QStringLiteral("Small"), sizes);
    for (QRadioButton* radio : {m_big_Radio, m_middle_Radio, m_small_Radio})
        sizesLayout->addWidget(radio);
    m_big_Radio->setChecked(true);

    m_button_Apply = new QPushButton(QStringLiteral("Apply"), this);
    connect(m_button_Apply, &QPushButton::clicked, this, &Spit_Nozzle_Line_Control::m_button_Apply_clicked);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lines, 0, 0);
    grid->addWidget(sizes, 1, 0);
    grid->addWidget(m_button_Apply, 2, 0, Qt::AlignRight);
}

bool Spit_Nozzle_Line_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    int dotSize = 0;
    if (m_big_Radio->isChecked())
        dotSize = 3;
    else if (m_middle_Radio->isChecked())
        dotSize = 2;
    else if (m_small_Radio->isChecked())
        dotSize = 1;
    int nozzleLine = 0;
    for (int line = 0; line < static_cast<int>(m_nozzleLine_list.size()); ++line)
    {
        if (m_nozzleLine_list[line]->isChecked())
        {
            nozzleLine = line;
            break;
        }
    }
    if (!Spit_Epson_5113::Spit_Control(static_cast<EDotSizeMode>(dotSize), nozzleLine))
    {
        KLOG(Error) << "failure: Spit_Epson_5113::Spit_Control, dot size " << dotSize << ", nozzle line " << nozzleLine;
        return false;
    }
    TolvUIHelper::MsgBox_Success(this);
    return true;
}
