/*
 * Shows a window that turns a chosen source file into an update file for the selected board type.
 * The two browse slots share one helper, which opens the dialog, remembers the path in the general
 * configuration and writes it into the line edit. Convert reads the line edits, so a typed path
 * counts as much as a browsed one, and passes both paths to UF_Helper::RawFirmwareFile2UpdateFile
 * with a header that carries the board type.
 */
#include "Tolvar_FWFileConvert.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <filesystem>

#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "EBoardType_Names.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"
#include "UF_Helper.h"

namespace
{
// The working folder the process started in, taken when the library loads: the icon's path is
// relative to it, whatever the folder is when a window opens.
const std::filesystem::path Tolvar_FWFileConvert_StartFolder = [] {
    // With an error code the call does not throw, which matters because an exception during static
    // initialization would end the program. On failure the folder is empty and the icon path stays
    // relative.
    std::error_code error;
    return std::filesystem::current_path(error);
}();

// A file dialog of the conversion window: started in the remembered folder, the chosen path stored
// back as it. An empty result is a cancel; a path that cannot be stored is not taken.
bool Tolvar_FWFileConvert_Browse(QWidget* parent, bool save, const QString& caption, const QString& filter,
                                 QLineEdit* edit)
{
    KLOG_SCOPE();
    CSerialize_GeneralConfig& config = GC_Helper::GeneralConfig();
    // Selects the specific filter when the dialog opens, although "All File(*)" stands first in
    // the list. The dialog writes the user's choice back here, where it is not used further.
    QString selected = filter;
    const QString start = QString::fromStdWString(config.PreviousFilePath());
    const QString filters = QStringLiteral("All File(*)") + ";;" + filter;
    // The open dialog accepts existing files; the save dialog also takes a new name and asks
    // before an existing file is replaced.
    const QString path = save ? QFileDialog::getSaveFileName(parent, caption, start, filters, &selected)
                              : QFileDialog::getOpenFileName(parent, caption, start, filters, &selected);
    if (path.isEmpty())
        return false;
    // Without arguments PreviousFilePath reads the remembered path; with a path it stores it. The
    // line edit changes after the store has succeeded, so a false result leaves its text alone.
    if (!config.PreviousFilePath(path.toStdWString(), true))
    {
        KLOG(Error) << "failure: the chosen path was not stored";
        return false;
    }
    edit->setText(path);
    return true;
}
} // namespace

Tolvar_FWFileConvert::Tolvar_FWFileConvert(QWidget* parent) : QMainWindow(parent)
{
    Initialize();
}

// The constructor runs this once. The controls must precede the layout, which is set on the
// central widget they create.
bool Tolvar_FWFileConvert::Initialize()
{
    Initialize_Icon();
    Initialize_Control();
    Initialize_Layout();
    return true;
}

bool Tolvar_FWFileConvert::Initialize_Icon()
{
    const std::filesystem::path file = Tolvar_FWFileConvert_StartFolder / "AssemblyData" / "Image" / "AppTitle.ico";
    // An icon file that cannot be loaded gives a null pixmap and so an empty icon; the window
    // opens all the same.
    setWindowIcon(QIcon(QPixmap(QString::fromStdWString(FileHelper::wide_path_get(file)))));
    return true;
}

bool Tolvar_FWFileConvert::Initialize_Control()
{
    KLOG_SCOPE();
    m_centralWidget = new QWidget(this);
    setCentralWidget(m_centralWidget);

    m_srcFile_Label = StaticHelper_QT::label_create(L"Src File", m_centralWidget);
    m_srcFile_Control = new QLineEdit(m_centralWidget);
    m_srcFile_Browser = StaticHelper_QT::button_create(L"...", m_centralWidget);
    m_dstFile_Label = StaticHelper_QT::label_create(L"Dst File", m_centralWidget);
    m_dstFile_Control = new QLineEdit(m_centralWidget);
    m_dstFile_Browser = StaticHelper_QT::button_create(L"...", m_centralWidget);
    // Room for a whole path.
    m_srcFile_Control->setMinimumWidth(360);
    m_dstFile_Control->setMinimumWidth(360);
    m_boardType_Label = StaticHelper_QT::label_create(L"Board Type", m_centralWidget);
    std::vector<std::pair<int, std::wstring>> types;
    // Each entry pairs the type's number with its English name. A further board type is added to
    // this list.
    for (const EBoardType type : {BoardType_Main, BoardType_Motion, BoardType_Head})
        types.emplace_back(type, EnumHelper::Enum2WString_Eng(type));
    m_boardType_Control = StaticHelper_QT::comboBox_create(types, m_centralWidget);
    // Nothing is selected at first, so the user has to choose. The index -1 is what
    // button_Convert_clicked tests for.
    m_boardType_Control->setCurrentIndex(-1);
    m_button_Convert = StaticHelper_QT::button_create(L"Convert", m_centralWidget);

    connect(m_srcFile_Browser, &QPushButton::clicked, this, &Tolvar_FWFileConvert::srcFile_Browser_clicked);
    connect(m_dstFile_Browser, &QPushButton::clicked, this, &Tolvar_FWFileConvert::dstFile_Browser_clicked);
    connect(m_button_Convert, &QPushButton::clicked, this, &Tolvar_FWFileConvert::button_Convert_clicked);
    return true;
}

bool Tolvar_FWFileConvert::Initialize_Layout()
{
    // The grid goes on the central widget because a QMainWindow already has a layout of its own.
    auto* grid = new QGridLayout(m_centralWidget);
    grid->addWidget(m_srcFile_Label, 0, 0);
    grid->addWidget(m_srcFile_Control, 0, 1);
    grid->addWidget(m_srcFile_Browser, 0, 2);
    grid->addWidget(m_dstFile_Label, 1, 0);
    grid->addWidget(m_dstFile_Control, 1, 1);
    grid->addWidget(m_dstFile_Browser, 1, 2);
    grid->addWidget(m_boardType_Label, 2, 0);
    grid->addWidget(m_boardType_Control, 2, 1);
    grid->addWidget(m_button_Convert, 2, 2);
    return true;
}

void Tolvar_FWFileConvert::button_Convert_clicked()
{
    KLOG_SCOPE();
    if (m_boardType_Control->currentIndex() < 0)
    {
        TolvUIHelper::MsgBox(this, L"Please Select Board Type!");
        return;
    }
    SFirmwareFileHeader header;
    // The header field is one byte wide, so a board type number has to lie within 0 to 255 to
    // survive the cast.
    header.boardType = static_cast<uint8_t>(StaticHelper_QT::comboBox_2_int32(m_boardType_Control, 0));
    const std::wstring source = m_srcFile_Control->text().toStdWString();
    const std::wstring destination = m_dstFile_Control->text().toStdWString();
    if (!UF_Helper::RawFirmwareFile2UpdateFile(header, source, destination.c_str()))
    {
        KLOG(Error) << "failure: conversion";
        return;
    }
    TolvUIHelper::MsgBox_Success(this);
}

bool Tolvar_FWFileConvert::srcFile_Browser_clicked()
{
    // The result is false when the dialog is cancelled or the path is not stored; the source edit
    // then keeps its text.
    return Tolvar_FWFileConvert_Browse(this, false, QStringLiteral("Select Src File"),
                                       QStringLiteral("Pof File(*.rbf)"), m_srcFile_Control);
}

bool Tolvar_FWFileConvert::dstFile_Browser_clicked()
{
    // Opened as a save dialog, because the destination need not exist yet.
    return Tolvar_FWFileConvert_Browse(this, true, QStringLiteral("Select Dst File"), QStringLiteral("Dat File(*.dat)"),
                                       m_dstFile_Control);
}
