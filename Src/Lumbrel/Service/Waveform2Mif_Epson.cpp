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
    m_srcFile_Label = StaticHelper_QT::label_create(L"Src File", this);
    m_srcFile_Control = new QLineEdit(this);
    m_srcFile_Browser = StaticHelper_QT::button_create(L"...", this);
    m_dstFile_Label = StaticHelper_QT::label_create(L"Dst File", this);
    m_dstFile_Control = new QLineEdit(this);
    m_dstFile_Browser = StaticHelper_QT::button_create(L"...", this);
    // Room for a whole path.
    m_srcFile_Control->setMinimumWidth(360);
    m_dstFile_Control->setMinimumWidth(360);
    m_startAddress_Label = StaticHelper_QT::label_create(L"Start Address", this);
    m_startAddress_Control = new QSpinBox(this);
    m_startAddress_Control->setRange(0, 99999);
    m_startAddress_Control->setValue(0);
    m_startAddress_Control->setAlignment(Qt::AlignCenter);
    m_button_Convert = new QPushButton(LumbrelText::Text(77), this);
    connect(m_srcFile_Browser, &QPushButton::clicked, this, &Waveform2Mif_Epson::srcFile_Browser_clicked);
    connect(m_dstFile_Browser, &QPushButton::clicked, this, &Waveform2Mif_Epson::dstFile_Browser_clicked);
    connect(m_button_Convert, &QPushButton::clicked, this, &Waveform2Mif_Epson::m_button_Convert_clicked);

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_srcFile_Label, 0, 0);
    grid->addWidget(m_srcFile_Control, 0, 1);
    grid->addWidget(m_srcFile_Browser, 0, 2);
    grid->addWidget(m_dstFile_Label, 1, 0);
    grid->addWidget(m_dstFile_Control, 1, 1);
    grid->addWidget(m_dstFile_Browser, 1, 2);
    grid->addWidget(m_startAddress_Label, 2, 0);
    grid->addWidget(m_startAddress_Control, 2, 1);
    grid->addWidget(m_button_Convert, 2, 2);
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
