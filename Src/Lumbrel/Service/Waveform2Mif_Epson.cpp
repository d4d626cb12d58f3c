#include "Waveform2Mif_Epson.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "DLL_Helper.h"
#include "LumbrelText.h"
#include "Serialize_Waveform_Epson.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

Waveform2Mif_Epson::Waveform2Mif_Epson(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    auto* grid = new QGridLayout(this);
    // A path row: its caption, the path as typed (wide enough for a whole one) and its browse button.
    const auto pathRow = [this, grid](int row, const wchar_t* caption, QLabel*& label, QLineEdit*& path,
                                      QPushButton*& browse) {
        label = StaticHelper_QT::label_create(caption, this);
        path = new QLineEdit(this);
        path->setMinimumWidth(400);
        browse = StaticHelper_QT::button_create(L"...", this);
        grid->addWidget(label, row, 0);
        grid->addWidget(path, row, 1);
        grid->addWidget(browse, row, 2);
    };
    pathRow(0, L"Src File", m_srcFile_Label, m_srcFile_Control, m_srcFile_Browser);
    pathRow(1, L"Dst File", m_dstFile_Label, m_dstFile_Control, m_dstFile_Browser);
    m_startAddress_Label = StaticHelper_QT::label_create(L"Start Address", this);
    m_startAddress_Control = StaticHelper_QT::spinBox_create(this);
    m_startAddress_Control->setRange(0, 99999);
    m_startAddress_Control->setValue(0);
    m_startAddress_Control->setAlignment(Qt::AlignCenter);
    m_button_Convert = new QPushButton(LumbrelText::Text(77), this);
    grid->addWidget(m_startAddress_Label, 2, 0);
    grid->addWidget(m_startAddress_Control, 2, 1);
    grid->addWidget(m_button_Convert, 2, 2);
    connect(m_srcFile_Browser, &QPushButton::clicked, this, &Waveform2Mif_Epson::srcFile_Browser_clicked);
    connect(m_dstFile_Browser, &QPushButton::clicked, this, &Waveform2Mif_Epson::dstFile_Browser_clicked);
    connect(m_button_Convert, &QPushButton::clicked, this, &Waveform2Mif_Epson::m_button_Convert_clicked);
}

Waveform2Mif_Epson::~Waveform2Mif_Epson() = default;

void Waveform2Mif_Epson::srcFile_Browser_clicked()
{
    QString selected = QStringLiteral("Xml File(*.xml)");
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Select Src File"), QString(),
                                                      QStringLiteral("All File(*)") + ";;" + selected, &selected);
    if (!path.isEmpty())
        m_srcFile_Control->setText(path);
}

void Waveform2Mif_Epson::dstFile_Browser_clicked()
{
    QString selected = QStringLiteral("Mif File(*.mif)");
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Select Dst File"), QString(),
                                                      QStringLiteral("All File(*)") + ";;" + selected, &selected);
    if (!path.isEmpty())
        m_dstFile_Control->setText(path);
}

void Waveform2Mif_Epson::m_button_Convert_clicked()
{
    KLOG_SCOPE();
    const std::wstring source = m_srcFile_Control->text().toStdWString();
    Serialize_Waveform_Epson waveform;
    if (source.empty() || !waveform.Deserialize(source))
    {
        KLOG(Error) << "failure: the source is no waveform file";
        TolvUIHelper::MsgBox_Failure(this);
        return;
    }
    const std::wstring destination = m_dstFile_Control->text().toStdWString();
    if (!DLL_Helper::WaveData_2_Mif(waveform, destination, m_startAddress_Control->value()))
    {
        KLOG(Error) << "failure";
        TolvUIHelper::MsgBox_Failure(this);
        return;
    }
    TolvUIHelper::MsgBox_Success(this);
}
