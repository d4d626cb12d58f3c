/*
 * Runs a window that merges two RIP job files, either into a third file or to a print-data server.
 * The Merge and Print buttons both lead to Print_or_Merge_Start, which checks the inputs and hands
 * the paths to the one CMergeRipFile_Processor held in m_processor. Progress and texts come back
 * over the message bus: BrannochProc copies a message into a signal, and On_Brannoch acts on it.
 * Initialize connects that signal before it registers with the bus, and UnInitialize ends the
 * worker before it removes the registration.
 */
#include "Tolvar_RipFileMerge_Control.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <boost/filesystem/operations.hpp>

#include <cstring>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMergeRipFile_Processor.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "EBrannochId.h"
#include "Enum_2_String.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
// Columns of the window's grid: label, path and browse button for a file row. The spans given in
// Initialize_Layout are counted against it.
constexpr int Tolvar_RipFileMerge_Columns = 3;
constexpr int Tolvar_RipFileMerge_EditWidth = 300;
// Closing during a merge waits for the worker without a limit: its file or socket must be let go.
constexpr uint32_t Tolvar_RipFileMerge_WaitForever = 0xFFFFFFFFu;

// A job file opens as a RIP job: its reader is made, its header read and the reader let go again.
bool Tolvar_RipFileMerge_Readable(const std::wstring& path)
{
    // The reader belongs to the factory's care: what RipParser_Create returns goes back through
    // RipParser_Release, not through delete.
    CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(path);
    if (reader == nullptr)
    {
        KLOG(Error) << "failure: no RIP reader takes " << FileHelper::native_path_get(path);
        return false;
    }
    // The call is made for the reading itself; the values are not used, and the cast below keeps
    // the compiler from warning about that.
    const SRipJobInfo header = reader->JobInfo();
    static_cast<void>(header);
    // A reader that cannot be released counts as a failure too, so no merge starts on that file.
    if (!CRipParser_Factory::RipParser_Release(reader))
    {
        KLOG(Error) << "failure: the reader of " << FileHelper::native_path_get(path) << " is not released";
        return false;
    }
    return true;
}

// The two paths name one file as the file system resolves them (links, another spelling); a path that
// names no file yet matches none.
bool Tolvar_RipFileMerge_SameFile(const std::wstring& destination, const std::wstring& input)
{
    // An empty path names no file, so the answer is no without asking the file system.
    if (destination.empty() || input.empty())
        return false;
    boost::system::error_code error;
    // Compares the files rather than the texts, so "jobs/a.prn" and "jobs/../jobs/a.prn" are the
    // same. With the error code the call reports a path it cannot resolve instead of throwing.
    const bool same = boost::filesystem::equivalent(FileHelper::native_path_get(destination), FileHelper::native_path_get(input), error);
    return !error && same;
}
} // namespace

Tolvar_RipFileMerge_Control::Tolvar_RipFileMerge_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    Initialize();
}

Tolvar_RipFileMerge_Control::~Tolvar_RipFileMerge_Control()
{
    UnInitialize();
}

bool Tolvar_RipFileMerge_Control::Initialize()
{
    KLOG_SCOPE();
    Initialize_Icon();
    Initialize_Control();
    Initialize_Layout();
    // Connected before the registration below, so a message that arrives at once already finds its
    // slot. When the signal is emitted from another thread, Qt queues it and On_Brannoch runs in
    // the window's own thread, where widgets may be touched.
    connect(this, &Tolvar_RipFileMerge_Control::Signal_Brannoch, this, &Tolvar_RipFileMerge_Control::On_Brannoch);
    if (!CM_Helper::Callback_Add(this, &Tolvar_RipFileMerge_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the merge window is not registered with the message bus";
        return false;
    }
    // Set after the registration has succeeded, so that UnInitialize removes just what was added.
    m_callbackAdded = true;
    return true;
}

void Tolvar_RipFileMerge_Control::Initialize_Icon()
{
    // initial_path keeps the working folder of its first call in the process, so a later change of
    // folder does not move the icon path.
    const boost::filesystem::path icon = boost::filesystem::initial_path() / "AssemblyData" / "Image" / "AppTitle.ico";
    setWindowIcon(QIcon(QString::fromStdWString(FileHelper::wide_path_get(icon.native()))));
}

void Tolvar_RipFileMerge_Control::Initialize_Control()
{
    // Both inputs share this text; the "(1)" and "(2)" added below tell them apart.
    const QString jobFile = LumbrelText::Join({153, 305});
    auto edit = [this] {
        auto* line = new QLineEdit(this);
        line->setMinimumWidth(Tolvar_RipFileMerge_EditWidth);
        return line;
    };
    auto browser = [this] { return new QPushButton(QStringLiteral("..."), this); };
    m_label_1 = new QLabel(jobFile + QStringLiteral("(1)"), this);
    m_ripFilePath_1 = edit();
    m_ripFilePath_1_Browser = browser();
    m_label_2 = new QLabel(jobFile + QStringLiteral("(2)"), this);
    m_ripFilePath_2 = edit();
    m_ripFilePath_2_Browser = browser();
    m_radioButton_Merge = new QRadioButton(LumbrelText::Text(255), this);
    m_button_Merge = new QPushButton(LumbrelText::Text(255), this);
    m_label_dst = new QLabel(LumbrelText::Join({102, 153}), this);
    m_ripFilePath_dst = edit();
    m_ripFilePath_dst_Browser = browser();
    m_radioButton_Print = new QRadioButton(LumbrelText::Text(329), this);
    m_button_Print = new QPushButton(LumbrelText::Text(329), this);
    m_label_Progress = new QLabel(LumbrelText::Text(341), this);
    m_progressBar = new QProgressBar(this);
    // The range matches the whole percent values that On_Brannoch emits.
    m_progressBar->setRange(0, 100);
    m_progressBar->setTextVisible(false);
    m_button_Stop = new QPushButton(LumbrelText::Text(411), this);
    m_label_Language = StaticHelper_QT::label_create(LumbrelText::Text(224).toStdWString(), this);
    m_languageType_Control = new QComboBox(this);
    // The language's number is kept as item data, so languageType_set and the change slot work
    // with the number and do not depend on the shown name.
    for (const ELanguageType language : Kelmarsh::NoneImportProperty().languageParam().languages)
        m_languageType_Control->addItem(QString::fromStdWString(Enum_2_String::from_ELanguageType(language)),
                                        QVariant(static_cast<int>(language)));
    languageType_set(Kelmarsh::NoneImportProperty().LanguageType_Get());

    using W = Tolvar_RipFileMerge_Control;
    connect(m_ripFilePath_1_Browser, &QPushButton::clicked, this, &W::m_ripFilePath_1_Browser_clicked);
    connect(m_ripFilePath_2_Browser, &QPushButton::clicked, this, &W::m_ripFilePath_2_Browser_clicked);
    connect(m_ripFilePath_dst_Browser, &QPushButton::clicked, this, &W::m_ripFilePath_dst_Browser_clicked);
    // The radio buttons share a parent and so exclude each other. A switch toggles both, and
    // UpdateUI_By_RadioButton then runs twice; it looks at the current states alone, so the second
    // run does no harm.
    connect(m_radioButton_Merge, &QRadioButton::toggled, this, &W::m_radioButton_Merge_toggled);
    connect(m_radioButton_Print, &QRadioButton::toggled, this, &W::m_radioButton_Print_toggled);
    connect(m_button_Merge, &QPushButton::clicked, this, &W::m_button_Merge_clicked);
    connect(m_button_Print, &QPushButton::clicked, this, &W::m_button_Print_clicked);
    connect(m_button_Stop, &QPushButton::clicked, this, &W::m_button_Stop_clicked);
    connect(this, &W::Progress_Changed, m_progressBar, &QProgressBar::setValue);
    // Connected after the list is filled and set. The first item added to an empty combo box
    // becomes current and emits this signal, which would store a language and show the restart
    // message as the window opens.
    connect(m_languageType_Control, &QComboBox::currentTextChanged, this,
            &W::m_languageType_Control_currentTextChanged);
    // Neither radio button is checked yet, so Merge, Print and the destination row start disabled
    // until the user picks a mode.
    UpdateUI_By_RadioButton();
}

void Tolvar_RipFileMerge_Control::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    int row = 0;
    int column = 0;
    // The calls below give no position, so their order is what places the widgets. A row is full
    // when its spans reach three, as 2 + 1 for a radio button and the button beside it.
    const auto add = [&](QWidget* widget, int span = 1, Qt::Alignment alignment = Qt::Alignment()) {
        StaticHelper_QT::GridLayout_AddWidget(grid, widget, row, column, Tolvar_RipFileMerge_Columns, 1, span,
                                              alignment);
    };
    add(m_label_1);
    add(m_ripFilePath_1);
    add(m_ripFilePath_1_Browser);
    add(m_label_2);
    add(m_ripFilePath_2);
    add(m_ripFilePath_2_Browser);
    add(m_radioButton_Merge, 2);
    add(m_button_Merge);
    add(m_label_dst);
    add(m_ripFilePath_dst);
    add(m_ripFilePath_dst_Browser);
    add(m_radioButton_Print, 2, Qt::AlignLeft);
    add(m_button_Print);
    add(m_label_Progress);
    add(m_progressBar, 2);
    add(m_button_Stop, 3, Qt::AlignRight);
    add(m_label_Language);
    add(m_languageType_Control);
}

// May run more than once: the processor is reset and the flag cleared, so a later call, such as
// the destructor's after an earlier one, finds nothing left to do.
bool Tolvar_RipFileMerge_Control::UnInitialize()
{
    KLOG_SCOPE();
    if (m_processor)
    {
        // The wait comes before the reset, so the worker is not left running on a destroyed
        // object. It blocks the calling thread until the worker has ended.
        m_processor->StopAndWaitExit(Tolvar_RipFileMerge_WaitForever);
        m_processor.reset();
    }
    if (!m_callbackAdded)
        return true;
    // Cleared before the removal is tried, so a failed removal is reported once and not repeated
    // by the next call.
    m_callbackAdded = false;
    if (!CM_Helper::Callback_Remove(this, &Tolvar_RipFileMerge_Control::BrannochProc))
    {
        KLOG(Error) << "failure: the merge window's message bus registration is not removed";
        return false;
    }
    return true;
}

// Static, because the bus calls a plain function; the window comes back as the context pointer
// given to Callback_Add.
bool Tolvar_RipFileMerge_Control::BrannochProc(void* context, EBrannochId id, const unsigned char* data,
                                               unsigned int length)
{
    if (context == nullptr)
        return true;
    // The payload travels as a copy, since a queued signal is handled after this call has returned
    // and the caller's buffer may be gone by then. The id goes as an int, a type Qt can queue
    // without registration.
    emit static_cast<Tolvar_RipFileMerge_Control*>(context)->Signal_Brannoch(static_cast<int>(id),
                                                                             TolvUIHelper::BusPayload_Copy(data, length));
    return true;
}

void Tolvar_RipFileMerge_Control::On_Brannoch(int id, const QByteArray& payload)
{
    switch (static_cast<EBrannochId>(id))
    {
    case EBrannochId::Progress_Value: {
        // A shorter payload carries no value to read.
        if (payload.size() < static_cast<int>(sizeof(float)))
        {
            KLOG(Error) << "failure: a progress message of " << payload.size() << " bytes";
            return;
        }
        float percent = 0.0f;
        // The payload is plain bytes with no promise of float alignment, so the value is copied
        // out and not read through a cast pointer.
        std::memcpy(&percent, payload.constData(), sizeof(percent));
        // The merge counts as finished at 100 percent or above; 99.9 shows no box.
        if (percent >= 100.0f)
            TolvUIHelper::MsgBox_Success(this);
        // The cast drops the fraction: 57.9 moves the bar to 57.
        emit Progress_Changed(static_cast<int>(percent));
        break;
    }
    case EBrannochId::Text_Message:
        On_Message(payload);
        break;
    // Other message ids that arrive through the callback do not concern this window and are
    // dropped.
    default:
        break;
    }
}

bool Tolvar_RipFileMerge_Control::On_Message(const QByteArray& payload)
{
    // The payload is UTF-16 text of two bytes per unit, so 10 bytes give 5 units and an odd last
    // byte is left out. The length is passed along, so no terminator is needed.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(payload.constData()), payload.size() / 2);
    TolvUIHelper::MsgBox(this, text.toStdWString());
    return true;
}

// Asks for a path and changes nothing else; a cancel gives an empty string. Both kinds of dialog
// start at the general remembered path, and storing the choice is left to RipFile_Browse.
QString Tolvar_RipFileMerge_Control::RipFile_Choose(bool save)
{
    const QString prn = QStringLiteral("Prn File(*.prn)");
    // Opens the dialog on the *.prn filter, although "All File(*)" is listed first.
    QString selected = prn;
    const QString filters = QStringLiteral("All File(*)") + QStringLiteral(";;") + prn;
    const QString folder = QString::fromStdWString(GC_Helper::GeneralConfig().PreviousFilePath());
    const QString caption = QStringLiteral("Select Rip File");
    if (save)
        return QFileDialog::getSaveFileName(this, caption, folder, filters, &selected);
    return QFileDialog::getOpenFileName(this, caption, folder, filters, &selected);
}

bool Tolvar_RipFileMerge_Control::m_ripFilePath_1_Browser_clicked()
{
    return RipFile_Browse(m_ripFilePath_1, false);
}

bool Tolvar_RipFileMerge_Control::m_ripFilePath_2_Browser_clicked()
{
    return RipFile_Browse(m_ripFilePath_2, false);
}

bool Tolvar_RipFileMerge_Control::m_ripFilePath_dst_Browser_clicked()
{
    return RipFile_Browse(m_ripFilePath_dst, true);
}

bool Tolvar_RipFileMerge_Control::RipFile_Browse(QLineEdit* edit, bool destination)
{
    KLOG_SCOPE();
    const QString path = RipFile_Choose(destination);
    // A cancelled dialog leaves both the line edit and the remembered paths as they were.
    if (path.isEmpty())
        return false;
    // The destination is remembered apart, so that it does not move where every other file dialog starts.
    CSerialize_GeneralConfig& config = GC_Helper::GeneralConfig();
    // The flag picks which of the two remembered paths is written. A failed store is logged and
    // the path is used all the same, because the merge reads it from the line edit.
    const bool stored = destination ? config.PreviousFilePath_file(path.toStdWString(), true)
                                    : config.PreviousFilePath(path.toStdWString(), true);
    if (!stored)
        KLOG(Error) << "failure: the chosen path " << path.toStdString() << " is not remembered";
    edit->setText(path);
    return true;
}

// Starts a merge in this order: no worker may still be running, the destination may not be an
// input, and both inputs must open as jobs. The processor is created after these checks, so a
// refusal starts nothing.
bool Tolvar_RipFileMerge_Control::Print_or_Merge_Start(bool isPrint)
{
    KLOG_SCOPE();
    if (m_processor && m_processor->joinable())
    {
        // A limit of 0 collects a worker that has already ended without holding up the window. If
        // the processor is still joinable afterwards, the worker is running.
        m_processor->Wait_Exit(0);
        // The previous merge still runs: it is left alone.
        if (m_processor->joinable())
        {
            TolvUIHelper::MsgBox_Failure(this);
            return false;
        }
    }
    // Reached when no thread is left to join, so the old processor can be dropped.
    m_processor.reset();
    SMergeRipParam param;
    param.Job_1_FilePath = m_ripFilePath_1->text().toStdWString();
    param.Job_2_FilePath = m_ripFilePath_2->text().toStdWString();
    param.Output_FilePath = m_ripFilePath_dst->text().toStdWString();
    // Chooses where the result goes. The destination path is passed in both modes, but it is
    // checked against the inputs only for a merge to a file.
    param.IsSendToServer = isPrint;
    // The worker truncates its destination before it reads a line: a destination that is one of the inputs
    // would lose that job.
    if (!isPrint && (Tolvar_RipFileMerge_SameFile(param.Output_FilePath, param.Job_1_FilePath) ||
                     Tolvar_RipFileMerge_SameFile(param.Output_FilePath, param.Job_2_FilePath)))
    {
        KLOG(Error) << "failure: the merge destination " << FileHelper::native_path_get(param.Output_FilePath)
                    << " is one of the jobs to merge";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    // The second job is not opened when the first one fails. The log entry names the file
    // concerned.
    if (!Tolvar_RipFileMerge_Readable(param.Job_1_FilePath) || !Tolvar_RipFileMerge_Readable(param.Job_2_FilePath))
        return false;
    // Held in the member before Create, so Stop and UnInitialize can reach it from the start.
    // After a failed Create it stays there until the next start or UnInitialize drops it.
    m_processor = std::make_unique<CMergeRipFile_Processor>();
    if (!m_processor->Create(param))
    {
        KLOG(Error) << "failure: the merge does not start";
        return false;
    }
    return true;
}

bool Tolvar_RipFileMerge_Control::m_button_Merge_clicked()
{
    if (!Print_or_Merge_Start(false))
    {
        KLOG(Error) << "failure: no merge to a file";
        return false;
    }
    return true;
}

bool Tolvar_RipFileMerge_Control::m_button_Print_clicked()
{
    if (!Print_or_Merge_Start(true))
    {
        KLOG(Error) << "failure: no merge to the print-data server";
        return false;
    }
    return true;
}

bool Tolvar_RipFileMerge_Control::m_button_Stop_clicked()
{
    // There is no processor before the first start, and a click then does nothing. After a stop
    // the object is kept; the next start or UnInitialize collects it.
    if (m_processor)
        m_processor->Stop();
    return true;
}

bool Tolvar_RipFileMerge_Control::UpdateUI_By_RadioButton()
{
    // The destination row belongs to the merge mode alone, since printing writes no file. The two
    // input rows are usable in both modes.
    const bool merge = m_radioButton_Merge->isChecked();
    for (QWidget* widget : {static_cast<QWidget*>(m_button_Merge), static_cast<QWidget*>(m_label_dst),
                            static_cast<QWidget*>(m_ripFilePath_dst), static_cast<QWidget*>(m_ripFilePath_dst_Browser)})
        widget->setEnabled(merge);
    m_button_Print->setEnabled(m_radioButton_Print->isChecked());
    return true;
}

bool Tolvar_RipFileMerge_Control::m_radioButton_Merge_toggled()
{
    return UpdateUI_By_RadioButton();
}

bool Tolvar_RipFileMerge_Control::m_radioButton_Print_toggled()
{
    return UpdateUI_By_RadioButton();
}

void Tolvar_RipFileMerge_Control::languageType_set(ELanguageType language)
{
    // A language missing from the list gives -1, and the selection then stays as it is.
    const int index = m_languageType_Control->findData(QVariant(static_cast<int>(language)));
    if (index < 0)
        return;
    // Keeps this change from passing for the user's choice, which would store the language and ask
    // for a restart. Signals resume when the blocker leaves scope.
    const QSignalBlocker quiet(m_languageType_Control);
    m_languageType_Control->setCurrentIndex(index);
}

bool Tolvar_RipFileMerge_Control::m_languageType_Control_currentTextChanged()
{
    KLOG_SCOPE();
    const QVariant data = m_languageType_Control->currentData();
    // With no item selected the data is invalid, and the number 0 is used.
    const auto language = static_cast<ELanguageType>(data.isValid() ? data.toInt() : 0);
    // Stored for the next start, because the texts on screen were fetched when the widgets were
    // built. The restart message appears after the store has succeeded.
    if (!Kelmarsh::NoneImportProperty().language_next_set(language, true))
    {
        KLOG(Error) << "failure: the next start's language is not stored";
        return false;
    }
    TolvUIHelper::MsgBox_RestartApplication(this);
    return true;
}
