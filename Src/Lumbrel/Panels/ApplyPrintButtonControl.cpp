/*
 * Lays out up to three buttons in one row and passes their clicks on as signals of the row. The
 * constructor leaves the widget empty; Initialize fills it, and the layout it installs also marks
 * the row as built.
 */
#include "ApplyPrintButtonControl.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "LumbrelText.h"

ApplyPrintButtonControl::ApplyPrintButtonControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

ApplyPrintButtonControl::~ApplyPrintButtonControl() = default;

void ApplyPrintButtonControl::Initialize(bool showApply, bool showPrint, bool showApplyAndPrint)
{
    // A second call would stack a second row of buttons under a layout Qt refuses to replace.
    if (layout() != nullptr)
        return;
    m_showApply = showApply;
    m_showPrint = showPrint;
    m_showApplyAndPrint = showApplyAndPrint;
    // From here on layout() is no longer null, even when no button is asked for, so a later call
    // changes nothing.
    auto* row = new QHBoxLayout(this);
    if (m_showApply)
    {
        m_apply_Button = new QPushButton(LumbrelText::Text(20), this);
        m_apply_Button->setObjectName(QStringLiteral("ApplyPrintButtonControl_Apply"));
        // Signal to signal: the row needs no slot, and the page never has to connect to a button
        // that may be null.
        connect(m_apply_Button, &QPushButton::clicked, this, &ApplyPrintButtonControl::clicked_Apply);
        row->addWidget(m_apply_Button);
    }
    if (m_showPrint)
    {
        m_print_Button = new QPushButton(LumbrelText::Text(329), this);
        m_print_Button->setObjectName(QStringLiteral("ApplyPrintButtonControl_Print"));
        connect(m_print_Button, &QPushButton::clicked, this, &ApplyPrintButtonControl::clicked_Print);
        row->addWidget(m_print_Button);
    }
    if (m_showApplyAndPrint)
    {
        m_applyAndPrint_Button = new QPushButton(LumbrelText::Text(21), this);
        m_applyAndPrint_Button->setObjectName(QStringLiteral("ApplyPrintButtonControl_ApplyAndPrint"));
        connect(m_applyAndPrint_Button, &QPushButton::clicked, this, &ApplyPrintButtonControl::clicked_Apply_and_Print);
        row->addWidget(m_applyAndPrint_Button);
    }
}
