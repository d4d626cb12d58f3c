/*
 * Puts a parameter reader, an empty write page and a printer-status panel into one widget. A click
 * on Read splits the typed list, turns the parts into numbers, fetches their values through
 * DLL_Helper::EEprom_Get and replaces the result text with one line per value. Nothing is kept
 * between clicks except the text in the two edits.
 */
#include "Tolvar_EEprom.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "CCustomBoostLog.h"
#include "DLL_Helper.h"
#include "FallowmereControl.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"

EEprom_MainBoard_Read::EEprom_MainBoard_Read(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    m_address_Label = StaticHelper_QT::label_create(L"Address", this);
    m_address_Control = new QTextEdit(this);
    // The sample shows both accepted forms, decimal 45 and hexadecimal 0x30, which is 48. The
    // comma at the end leaves an empty part, which the split drops.
    m_address_Control->setPlainText(QStringLiteral("45,0x30,"));
    m_button_Read = StaticHelper_QT::button_create(L"Read", this);
    m_result_Label = StaticHelper_QT::label_create(L"Result", this);
    m_result_Control = new QTextEdit(this);
    // Shows the form of a result line until the first completed read replaces it.
    m_result_Control->setPlainText(QStringLiteral("address = 0x30(48);  value = 0x21(33)"));
    m_result_Control->setMinimumWidth(500);
    connect(m_button_Read, &QPushButton::clicked, this, &EEprom_MainBoard_Read::m_button_Read_clicked);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_address_Label, 0, 0);
    grid->addWidget(m_address_Control, 0, 1);
    grid->addWidget(m_button_Read, 1, 0, 1, 2);
    grid->addWidget(m_result_Label, 2, 0);
    grid->addWidget(m_result_Control, 2, 1);
}

void EEprom_MainBoard_Read::m_button_Read_clicked()
{
    KLOG_SCOPE();
    const std::string text =
        StringUtils::wstring_2_string(m_address_Control->toPlainText().toStdWString(), CCharSetName::GBK);
    // The parameters between commas, blanks and colons; empty parts are dropped.
    std::vector<std::string> parts;
    if (!StringUtils::Split_CharSeparator(text, ", :", parts, false, true))
    {
        KLOG(Error) << "failure: the address list";
        return;
    }
    std::ostringstream lines;
    for (std::string part : parts)
    {
        // Lower case makes "0X1F" read like "0x1f". The unsigned char cast is needed because
        // tolower is undefined for negative values other than EOF.
        for (char& c : part)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const std::optional<uint32_t> read = TolvUIHelper::TypedNumber_Read(part, TolvUIHelper::ETypedNumber::HexOrDecimal);
        if (!read)
        {
            KLOG(Error) << "failure: no unsigned 32-bit number \"" << part << "\"";
            continue; // no number, so no parameter to read for it
        }
        const unsigned int number = *read;
        unsigned value = 0;
        if (!DLL_Helper::EEprom_Get(static_cast<ERegAddress_Motion>(number), value))
        {
            KLOG(Error) << "failure: parameter " << number;
            // A failed read ends the click and leaves the previous result on screen, whereas text
            // that is no number costs just its own line: "45,abc,0x30" still shows 45 and 48.
            return;
        }
        // A number base set on a stream stays set, so each number names its own: 48 comes out as
        // 0x30(48).
        lines << "address = 0x" << std::hex << number << "(" << std::dec << number << "); value = 0x" << std::hex
              << value << "(" << std::dec << value << ");\n";
    }
    m_result_Control->setPlainText(QString::fromStdString(lines.str()));
}

EEprom_MainBoard_Write::EEprom_MainBoard_Write(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    new QGridLayout(this);
}

Tolvar_EEprom::Tolvar_EEprom(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize();
}

// The constructor already calls this. A second call would make a second set of controls, and a
// widget keeps its first layout.
bool Tolvar_EEprom::Initialize()
{
    Initialize_Control();
    Initialize_Layout();
    return true;
}

bool Tolvar_EEprom::UnInitialize()
{
    // The tabs and the panel are child widgets, which Qt deletes with their parent.
    return true;
}

bool Tolvar_EEprom::Initialize_Control()
{
    m_fallowmereControl = new FallowmereControl(this, Qt::WindowFlags());
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setDocumentMode(true);
    m_tabWidget->setUsesScrollButtons(false);
    m_tabWidget->addTab(new EEprom_MainBoard_Read(this), QStringLiteral("MainBoard_Read"));
    m_tabWidget->addTab(new EEprom_MainBoard_Write(this), QStringLiteral("MainBoard_Write"));
    return true;
}

bool Tolvar_EEprom::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_tabWidget, 0, 0);
    grid->addWidget(m_fallowmereControl, 1, 0);
    return true;
}
