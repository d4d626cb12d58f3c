#include "FileVersionControl.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
constexpr int FileVersionControl_MaxVersion = 999999;

QSpinBox* FileVersionControl_SpinBox(QWidget* parent)
{
    auto* box = StaticHelper_QT::spinBox_create(parent);
    box->setAlignment(Qt::AlignCenter);
    box->setRange(0, FileVersionControl_MaxVersion);
    box->setMinimumWidth(120);
    return box;
}
} // namespace

FileVersionControl::FileVersionControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    Initialize_Layout();
}

bool FileVersionControl::Initialize_Control()
{
    m_filePath_Label = StaticHelper_QT::label_create(L"File Path", this);
    m_filePath_Control = new QLineEdit(QStringLiteral("e:/SRC/Repository/Tolvarwick/AssemblyData/Variable/"), this);
    m_filePath_Control->setAlignment(Qt::AlignCenter);
    // Wide enough for the default folder to read whole.
    m_filePath_Control->setMinimumWidth(
        m_filePath_Control->fontMetrics().horizontalAdvance(m_filePath_Control->text()) + 40);
    m_fileName_Label = StaticHelper_QT::label_create(L"File Name", this);
    m_fileName_Control = new QLineEdit(this);
    m_fileName_Control->setAlignment(Qt::AlignCenter);
    m_maxVersion_Label = StaticHelper_QT::label_create(L"Max Version", this);
    m_maxVersion_Control = FileVersionControl_SpinBox(this);
    m_maxVersion_Get = StaticHelper_QT::button_create(L"Get", this);
    m_newVersion_Label = StaticHelper_QT::label_create(L"New Version", this);
    m_newVersion_Control = FileVersionControl_SpinBox(this);
    m_newVersion_Set = StaticHelper_QT::button_create(L"Set", this);
    connect(m_maxVersion_Get, &QPushButton::clicked, this, &FileVersionControl::m_maxVersion_Get_clicked);
    connect(m_newVersion_Set, &QPushButton::clicked, this, &FileVersionControl::m_newVersion_Set_clicked);
    return true;
}

bool FileVersionControl::Initialize_Layout()
{
    auto* files = new QGridLayout();
    files->addWidget(m_filePath_Label, 0, 0);
    files->addWidget(m_filePath_Control, 0, 1);
    files->addWidget(m_fileName_Label, 1, 0);
    files->addWidget(m_fileName_Control, 1, 1);
    auto* versions = new QGridLayout();
    versions->addWidget(m_maxVersion_Label, 0, 0);
    versions->addWidget(m_maxVersion_Control, 0, 1);
    versions->addWidget(m_maxVersion_Get, 0, 3);
    versions->addWidget(m_newVersion_Label, 1, 0);
    versions->addWidget(m_newVersion_Control, 1, 1);
    versions->addWidget(m_newVersion_Set, 1, 3);
    auto* grid = new QGridLayout(this);
    grid->addLayout(files, 0, 0);
    grid->addLayout(versions, 1, 0);
    return true;
}

bool FileVersionControl::m_maxVersion_Get_clicked()
{
    KLOG_SCOPE();
    int version = 0;
    if (!GC_Helper::FileVersion_Get_Max(m_filePath_Control->text().toStdString(),
                                        m_fileName_Control->text().toStdString(), version))
    {
        KLOG(Error) << "failure: the highest version";
        return false;
    }
    m_maxVersion_Control->setValue(version);
    TolvUIHelper::MsgBox_Success(this);
    return true;
}

bool FileVersionControl::m_newVersion_Set_clicked()
{
    KLOG_SCOPE();
    if (!GC_Helper::FileVersion_Set(m_filePath_Control->text().toStdString(), m_fileName_Control->text().toStdString(),
                                    m_newVersion_Control->value()))
    {
        KLOG(Error) << "failure: the new version";
        return false;
    }
    TolvUIHelper::MsgBox_Success(this);
    return true;
}
