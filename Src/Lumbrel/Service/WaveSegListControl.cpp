/*
 * Puts one waveform's values, segments and control signals on a page and edits them in a working
 * copy held in memory. Table contents come from that copy: a button changes the copy first, then
 * has the matching list refilled and a row selected. The refill drops the table's current row, so
 * selecting again counts as a row change and sends wave_changed even when the row number is the
 * same. A list that ends up empty has no row to select, so the delete handlers announce that case
 * themselves. The command word is the exception to editing in place: it is read from its field
 * only just before a save or a download.
 */
#include "WaveSegListControl.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "CCustomBoostLog.h"
#include "Ch7ParamEditControl.h"
#include "DownloadWaveData2_Worker.h"
#include "EGeneralUnit.h"
#include "FileHelper.h"
#include "GeneralUnitHelper.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "StringUtils.h"
#include "TolvUIHelper.h"
#include "WaveSegmentEditControl.h"

namespace
{
// Pixel width of the single column that both tables have.
constexpr int WaveSegListControl_ColumnWidth = 900;

// Makes a field for computed values: no typing, no arrows. The spin box limits what it shows to
// the range, so a total time above 9999.0 us appears as 9999.0 while the data behind it is
// unaffected.
QDoubleSpinBox* WaveSegListControl_ReadOnlyField(QWidget* parent, int decimals, double maximum)
{
    auto* box = StaticHelper_QT::doubleSpinBox_create(parent);
    box->setReadOnly(true);
    box->setDecimals(decimals);
    box->setRange(0.0, maximum);
    box->setAlignment(Qt::AlignCenter);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return box;
}

// Makes a row both selected and current. The row getters read the current index, so marking the
// row alone would not be enough for the buttons that work on it.
void WaveSegListControl_Select(QTableView* view, int row)
{
    // Callers may pass -1, or 0 for an empty list. Nothing is selected then, and no row change is
    // signalled.
    if (row < 0 || row >= view->model()->rowCount())
        return;
    view->selectRow(row);
    view->setCurrentIndex(view->model()->index(row, 0));
    view->scrollTo(view->model()->index(row, 0));
}

// Replaces the whole content of a table. The reset inside clear() makes the view's selection model
// forget its current row without a signal, so callers follow up with WaveSegListControl_Select.
void WaveSegListControl_Fill(QTableView* view, QStandardItemModel* model, const QStringList& rows)
{
    model->clear();
    for (const QString& text : rows)
        model->appendRow(new QStandardItem(text));
    // Comes after the rows because clear() removes the column too, and the first appended item
    // creates it again.
    view->setColumnWidth(0, WaveSegListControl_ColumnWidth);
}
} // namespace

// Builds the widgets first and arranges them second, since the layout step needs the pointers that
// the control step fills in.
WaveSegListControl::WaveSegListControl(QWidget* toolWindow) : QWidget(nullptr), m_toolWindow(toolWindow)
{
    // wave_changed carries its rows under this name (queued connections and spies need it known).
    qRegisterMetaType<int32_t>("int32_t");
    Initialize_Control();
    Initialize_Layout();
}

WaveSegListControl::~WaveSegListControl() = default;

// Hands back the view and, through the reference, its model. The model is a child of the view and
// goes away with it.
QTableView* WaveSegListControl::TableView_Create(QStandardItemModel*& model)
{
    auto* view = new QTableView(this);
    model = new QStandardItemModel(view);
    view->setModel(model);
    view->horizontalHeader()->hide();
    // With in-place editing off, a double click is free to open the edit dialog instead.
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

// Creates the widgets, fills them from the working copy and loads the file of the current name.
// Fields get their start values before their signals are connected, so filling them does not run
// the change handlers.
bool WaveSegListControl::Initialize_Control()
{
    KLOG_SCOPE();
    m_customWaveform_Label = new QLabel(LumbrelText::Join({85, 468}) + "(Custom_Waveform)", this);
    std::vector<std::wstring> names;
    // Without names the function stops here with just the label made. Both tables and the other
    // controls stay null, which Initialize_Layout and the row getters check for.
    if (!Serialize_Waveform_Epson::Custom_Waveform_Name_get(names, true))
    {
        KLOG(Error) << "failure: the custom waveform names";
        return false;
    }
    m_customWaveform_name_Control = StaticHelper_QT::comboBox_create(names, this);
    m_customWaveform_name_Control->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_customWaveform_name_Control->setMinimumContentsLength(16);
    // Connected after the box has been filled: the handler loads a file, and that needs fields and
    // tables which are created further down.
    connect(m_customWaveform_name_Control, &QComboBox::currentTextChanged, this,
            &WaveSegListControl::m_customWaveform_name_Control_currentTextChanged);

    std::wstring totalTime = LumbrelText::Join({16, 420}).toStdWString();
    GeneralUnitHelper::AddCertainUnitAbbreviation(EGeneralUnit::Microsecond, totalTime);
    m_totalTime_Label = new QLabel(QString::fromStdWString(totalTime), this);
    m_totalTime_Control = WaveSegListControl_ReadOnlyField(this, 1, 9999.0);
    m_frequency_Label = new QLabel(LumbrelText::Text(393) + "(KHz)", this);
    m_frequency_Control = WaveSegListControl_ReadOnlyField(this, 2, 999.0);
    const SWaveformCommon_Epson& common = m_serialize_Waveform.WaveformCommon();
    m_StandardVoltage_Label = new QLabel(LumbrelText::Join({400, 464}) + "(V)", this);
    m_StandardVoltage_Control = StaticHelper_QT::doubleSpinBox_create(this);
    m_StandardVoltage_Control->setAlignment(Qt::AlignCenter);
    StaticHelper_QT::float_2_doubleSpinBox(common.standardVoltage, m_StandardVoltage_Control);
    connect(m_StandardVoltage_Control, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &WaveSegListControl::m_StandardVoltage_Control_valueChanged);
    m_samplingPeriod_ns_Label = new QLabel(LumbrelText::Join({260, 107}) + "(ns)", this);
    m_samplingPeriod_ns_Control = StaticHelper_QT::spinBox_create(this);
    m_samplingPeriod_ns_Control->setReadOnly(true);
    m_samplingPeriod_ns_Control->setAlignment(Qt::AlignCenter);
    m_samplingPeriod_ns_Control->setButtonSymbols(QAbstractSpinBox::NoButtons);
    StaticHelper_QT::int32_2_spinBox(common.samplingPeriod_ns, m_samplingPeriod_ns_Control);
    connect(m_samplingPeriod_ns_Control, qOverload<int>(&QSpinBox::valueChanged), this,
            &WaveSegListControl::m_samplingPeriod_ns_Control_valueChanged);
    m_waveCmd_Label = new QLabel(LumbrelText::Text(67), this);
    m_waveCmd_Control = new QLineEdit(this);
    m_waveCmd_Control->setAlignment(Qt::AlignCenter);

    m_tableView = TableView_Create(m_model);
    // Filled before the connection below, so this first selection sends no wave_changed.
    Update_SegmentList(0);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &WaveSegListControl::TableView_currentRowChanged);
    // The slot takes no argument. It asks for the current row itself, which lets the double click
    // and the Edit button share it.
    connect(m_tableView, &QTableView::doubleClicked, this, &WaveSegListControl::m_button_Edit_clicked);
    m_button_Add = new QPushButton(LumbrelText::Text(9), this);
    m_button_Edit = new QPushButton(LumbrelText::Text(123), this);
    m_button_Delete = new QPushButton(LumbrelText::Text(98), this);
    m_button_MoveUp = new QPushButton(LumbrelText::Text(274), this);
    m_button_MoveDown = new QPushButton(LumbrelText::Text(270), this);
    m_button_Copy = new QPushButton(LumbrelText::Text(78), this);
    connect(m_button_Add, &QPushButton::clicked, this, &WaveSegListControl::m_button_Add_clicked);
    connect(m_button_Edit, &QPushButton::clicked, this, &WaveSegListControl::m_button_Edit_clicked);
    connect(m_button_Delete, &QPushButton::clicked, this, &WaveSegListControl::m_button_Delete_clicked);
    connect(m_button_MoveUp, &QPushButton::clicked, this, &WaveSegListControl::m_button_MoveUp_clicked);
    connect(m_button_MoveDown, &QPushButton::clicked, this, &WaveSegListControl::m_button_MoveDown_clicked);
    connect(m_button_Copy, &QPushButton::clicked, this, &WaveSegListControl::m_button_Copy_clicked);

    m_filePath_Label = new QLabel(LumbrelText::Join({153, 305}), this);
    m_filePath_Control = new QLineEdit(this);
    m_filePath_Control->setReadOnly(true);
    m_filePath_Control->setMinimumWidth(480);

    m_button_Save = new QPushButton(LumbrelText::Text(370), this);
    m_button_Download = new QPushButton(LumbrelText::Text(113) + "_2", this);
    m_button_Download->hide();
    connect(m_button_Save, &QPushButton::clicked, this, &WaveSegListControl::m_button_Save_clicked);
    connect(m_button_Download, &QPushButton::clicked, this, &WaveSegListControl::m_button_Download_Clicked);

    m_tableView_ch7 = TableView_Create(m_model_ch7);
    Update_Ch7List(0);
    connect(m_tableView_ch7->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &WaveSegListControl::m_tableView_ch7_currentRowChanged);
    connect(m_tableView_ch7, &QTableView::doubleClicked, this, &WaveSegListControl::m_button_Edit_ch7_clicked);
    m_button_Add_ch7 = new QPushButton(LumbrelText::Text(9), this);
    m_button_Edit_ch7 = new QPushButton(LumbrelText::Text(123), this);
    m_button_Delete_ch7 = new QPushButton(LumbrelText::Text(98), this);
    connect(m_button_Add_ch7, &QPushButton::clicked, this, &WaveSegListControl::m_button_Add_ch7_clicked);
    connect(m_button_Edit_ch7, &QPushButton::clicked, this, &WaveSegListControl::m_button_Edit_ch7_clicked);
    connect(m_button_Delete_ch7, &QPushButton::clicked, this, &WaveSegListControl::m_button_Delete_ch7_Clicked);

    // Comes last because a load writes to the fields, both tables and the path. Its result is not
    // passed on: if the load fails, the page still opens with what was filled in above.
    std::wstring text;
    import_current_waveform_file(text);
    return true;
}

// Arranges the page in six grid rows: name, common values, command word, the two tables with their
// buttons beside them, file path, and the save and download buttons.
bool WaveSegListControl::Initialize_Layout()
{
    auto* grid = new QGridLayout(this);
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(m_customWaveform_Label);
    // The combo box is the first control made after the names are read, so a null here means that
    // none of the later ones exist either.
    if (m_customWaveform_name_Control == nullptr)
    {
        // No names: only the label.
        grid->addLayout(nameRow, 0, 0, Qt::AlignLeft);
        return true;
    }
    nameRow->addWidget(m_customWaveform_name_Control);
    nameRow->setSizeConstraint(QLayout::SetFixedSize);
    grid->addLayout(nameRow, 0, 0, Qt::AlignLeft);

    auto* values = new QHBoxLayout();
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_totalTime_Label, m_totalTime_Control, m_frequency_Label, m_frequency_Control, m_StandardVoltage_Label,
             m_StandardVoltage_Control, m_samplingPeriod_ns_Label, m_samplingPeriod_ns_Control})
        values->addWidget(widget);
    values->setSizeConstraint(QLayout::SetFixedSize);
    grid->addLayout(values, 1, 0);

    auto* command = new QHBoxLayout();
    command->addWidget(m_waveCmd_Label);
    command->addWidget(m_waveCmd_Control);
    grid->addLayout(command, 2, 0);

    auto* tables = new QHBoxLayout();
    tables->addWidget(m_tableView_ch7);
    auto* ch7Buttons = new QVBoxLayout();
    for (QPushButton* button : {m_button_Add_ch7, m_button_Edit_ch7, m_button_Delete_ch7})
        ch7Buttons->addWidget(button);
    ch7Buttons->addStretch();
    tables->addLayout(ch7Buttons);
    tables->addWidget(m_tableView);
    auto* segmentButtons = new QVBoxLayout();
    for (QPushButton* button :
         {m_button_Add, m_button_Edit, m_button_Delete, m_button_MoveUp, m_button_MoveDown, m_button_Copy})
        segmentButtons->addWidget(button);
    segmentButtons->addStretch();
    tables->addLayout(segmentButtons);
    grid->addLayout(tables, 3, 0);

    auto* file = new QGridLayout();
    file->addWidget(m_filePath_Label, 0, 0);
    file->addWidget(m_filePath_Control, 0, 1);
    grid->addLayout(file, 4, 0, Qt::AlignLeft);

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(m_button_Save);
    buttons->addWidget(m_button_Download);
    grid->addLayout(buttons, 5, 0, Qt::AlignLeft);
    return true;
}

// The page starts without a parent, so a dialog opened before a layout adopts it hangs on the page
// itself.
QWidget* WaveSegListControl::Dialog_Parent()
{
    return parentWidget() != nullptr ? parentWidget() : this;
}

// Gives -1 both when no row is current and when the table was not created.
int WaveSegListControl::SegmentRow_Get() const
{
    return m_tableView != nullptr && m_tableView->currentIndex().isValid() ? m_tableView->currentIndex().row() : -1;
}

int WaveSegListControl::Ch7Row_Get() const
{
    return m_tableView_ch7 != nullptr && m_tableView_ch7->currentIndex().isValid()
               ? m_tableView_ch7->currentIndex().row()
               : -1;
}

// Sends both rows together, as they are at this moment. A change in one table therefore repeats
// the unchanged row of the other, and receivers need to remember neither.
void WaveSegListControl::Rows_Emit()
{
    emit wave_changed(SegmentRow_Get(), Ch7Row_Get());
}

bool WaveSegListControl::current_waveform_file_path_get(std::wstring& fullPath, std::wstring& text)
{
    KLOG_SCOPE();
    const std::wstring name = StaticHelper_QT::comboBox_2_str_userData(m_customWaveform_name_Control, L"");
    if (!Serialize_Waveform_Epson::Custom_Waveform_Name_2_FullPath(name, fullPath, text))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Turns the current name into a path, then loads that path. Only the first step can write to text;
// when the load itself fails, the reason is in the log and not in text.
bool WaveSegListControl::import_current_waveform_file(std::wstring& text)
{
    KLOG_SCOPE();
    std::wstring fullPath;
    if (!current_waveform_file_path_get(fullPath, text))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!import_waveform_file(fullPath))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Loads a file into the working copy and then refreshes everything that shows it. Fields, lists
// and path are touched only after Deserialize has succeeded.
bool WaveSegListControl::import_waveform_file(const std::wstring& fullPath)
{
    KLOG_SCOPE();
    std::error_code error;
    // The overload with an error code reports a path that can't be queried through error, where
    // the other one would throw.
    const std::filesystem::file_status status = std::filesystem::status(FileHelper::fs_path(fullPath), error);
    if (error || !std::filesystem::exists(status))
        return false;
    if (!m_serialize_Waveform.Deserialize(fullPath))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Shown without storing back: a stored value beyond a field's range stays as the file has it.
    const SWaveformCommon_Epson& common = m_serialize_Waveform.WaveformCommon();
    StaticHelper_QT::float_2_doubleSpinBox(common.standardVoltage, m_StandardVoltage_Control);
    StaticHelper_QT::int32_2_spinBox(common.samplingPeriod_ns, m_samplingPeriod_ns_Control);
    if (!Update_DataParam_2_UI())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Each refill that finds a row to select already sends wave_changed through the table's
    // signal, the first one still with the old control-signal data in its table.
    Update_SegmentList(0);
    Update_Ch7List(0);
    // save_current_file writes to the path in this field and not to the name in the combo box, so
    // it changes only once that file's data is in the working copy.
    m_filePath_Control->setText(QString::fromStdWString(fullPath));
    // Needed for a file with empty lists, where no row gets selected and the new content would
    // otherwise go unannounced.
    emit wave_changed(0, 0);
    return true;
}

// Fetches the command word and writes the working copy out. The other edits are already in the
// copy, because their handlers and dialogs store each change as it happens. Nothing is written
// when the command can't be read.
bool WaveSegListControl::save_current_file()
{
    KLOG_SCOPE();
    if (!Update_UI_2_DataParam())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_serialize_Waveform.Serialize(m_filePath_Control->text().toStdWString()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Covers just the command word, despite the general name. The voltage and the sampling period are
// shown by import_waveform_file.
bool WaveSegListControl::Update_DataParam_2_UI()
{
    return uint32_2_UI(m_waveCmd_Control, m_serialize_Waveform.WaveformCommon().command);
}

// Writes the value as "0x" and eight digits: 26 becomes "0x0000001A", ten characters, which is the
// longest text UI_2_uint32 takes back. A null field counts as success because there is nothing to
// show.
bool WaveSegListControl::uint32_2_UI(QLineEdit* field, unsigned int value)
{
    if (field == nullptr)
        return true;
    const QSignalBlocker blocker(field);
    field->setText(QString::asprintf("0x%08X", value));
    return true;
}

// The counterpart of uint32_2_UI, but a null field is a failure here, since there would be no
// value to return.
bool WaveSegListControl::UI_2_uint32(QLineEdit* field, unsigned int& value)
{
    if (field == nullptr)
        return false;
    const std::string text = StringUtils::wstring_2_string(field->text().toStdWString(), CCharSetName::GBK);
    const std::optional<uint32_t> read = TolvUIHelper::TypedNumber_Read(text, TolvUIHelper::ETypedNumber::Hex);
    if (!read)
        return false;
    value = *read;
    return true;
}

bool WaveSegListControl::Update_UI_2_DataParam()
{
    KLOG_SCOPE();
    unsigned int command = 0;
    // Checked before the working copy is touched, so unreadable text leaves the stored command as
    // it was. The message names the field at fault; the button handlers add their own failure box
    // after it.
    if (!UI_2_uint32(m_waveCmd_Control, command))
    {
        TolvUIHelper::MsgBox(this, L"waveCmd");
        return false;
    }
    // The common values are changed on a copy and handed back as a whole, so those not edited here
    // keep what they had.
    SWaveformCommon_Epson common = m_serialize_Waveform.WaveformCommon();
    common.command = command;
    if (!m_serialize_Waveform.WaveformCommon(common, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Refills the segment table, selects selectIndex and works out the two computed fields again. A
// selectIndex outside the list leaves nothing selected. The rows all carry the same text, so a
// segment is known by its position alone.
bool WaveSegListControl::Update_SegmentList(int selectIndex)
{
    const std::vector<SWaveform_Segment>& segments = m_serialize_Waveform.VecWaveform_Segment();
    QStringList rows;
    for (size_t i = 0; i < segments.size(); ++i)
        rows << QStringLiteral("SWaveform_Segment");
    WaveSegListControl_Fill(m_tableView, m_model, rows);
    WaveSegListControl_Select(m_tableView, selectIndex);
    // Each point lasts one sampling period, and the division by 1000 turns ns into us. With 250 ns
    // and 40 points over all lines the total is 250 * 40 / 1000 = 10 us.
    const float period = static_cast<float>(m_serialize_Waveform.WaveformCommon().samplingPeriod_ns);
    float total = 0.0f;
    for (const SWaveform_Segment& segment : segments)
        for (const SWaveform_Line& line : segment.lines)
            total += period * static_cast<float>(line.pointCount) / 1000.0f;
    StaticHelper_QT::float_2_doubleSpinBox(total, m_totalTime_Control);
    // 10 us gives 1e6 / 10 / 1000 = 100 kHz. Below 1 us the field shows 0, which also keeps an
    // empty list from dividing by zero.
    StaticHelper_QT::float_2_doubleSpinBox(total < 1.0f ? 0.0f : 1e6f / total / 1000.0f, m_frequency_Control);
    return true;
}

// Refills the control-signal table in the same way. A newly added entry, for example, reads
// "Control Signal : 0,1": its first value, then its count.
bool WaveSegListControl::Update_Ch7List(int selectIndex)
{
    QStringList rows;
    for (const SCh7Param& param : m_serialize_Waveform.VecCh7Param())
        rows << QStringLiteral("Control Signal : %1,%2").arg(param.first).arg(param.count);
    WaveSegListControl_Fill(m_tableView_ch7, m_model_ch7, rows);
    WaveSegListControl_Select(m_tableView_ch7, selectIndex);
    return true;
}

void WaveSegListControl::m_button_Add_clicked()
{
    KLOG_SCOPE();
    // The number of rows before the addition is the index of the new one: with three rows present,
    // the added segment is selected as row 3.
    const int rows = m_model->rowCount();
    if (!m_serialize_Waveform.SegmentData_Add())
    {
        KLOG(Error) << "failure";
        return;
    }
    Update_SegmentList(rows);
}

// Opens the edit dialog on the current segment. The dialog writes into the working copy while the
// user types, so the result tells how it was closed and not whether anything changed.
bool WaveSegListControl::m_button_Edit_clicked()
{
    const int row = SegmentRow_Get();
    if (row < 0)
        return false;
    WaveSegmentEditControl dialog(Dialog_Parent());
    dialog.Initialize(&m_serialize_Waveform, row);
    // Every stored edit refills the list and selects the row again, which updates the totals and
    // sends wave_changed while the dialog is still open. The row stays valid because the modal
    // dialog blocks the page's buttons.
    connect(&dialog, &WaveSegmentEditControl::data_changed, this, [this, row] { Update_SegmentList(row); });
    return dialog.exec() == QDialog::Accepted;
}

bool WaveSegListControl::m_button_Delete_clicked()
{
    const int row = SegmentRow_Get();
    if (row < 0)
        return false;
    m_serialize_Waveform.SegmentData_RemoveAt(row);
    const int left = static_cast<int>(m_serialize_Waveform.VecWaveform_Segment().size());
    // The selection stays at the same position, or moves to the new last row: deleting row 2 of
    // three leaves two, so min(2, 1) selects row 1. With none left this passes -1.
    Update_SegmentList(std::min(row, left - 1));
    // An emptied table selects nothing and so signals nothing. This tells the receivers that the
    // segment row is now -1.
    if (left == 0)
        Rows_Emit();
    return true;
}

bool WaveSegListControl::m_button_MoveUp_clicked()
{
    KLOG_SCOPE();
    const int row = SegmentRow_Get();
    // Row 0 has nowhere to go, and -1 means that no row is current.
    if (row <= 0 || m_serialize_Waveform.VecWaveform_Segment().size() <= 1)
        return false;
    if (!m_serialize_Waveform.SegmentData_MoveUp(row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The selection follows the moved segment, so pressing the button again moves the same one
    // further.
    return Update_SegmentList(row - 1);
}

bool WaveSegListControl::m_button_MoveDown_clicked()
{
    KLOG_SCOPE();
    const int row = SegmentRow_Get();
    const int count = static_cast<int>(m_serialize_Waveform.VecWaveform_Segment().size());
    if (row < 0 || row >= count - 1)
        return false;
    if (!m_serialize_Waveform.SegmentData_MoveDown(row))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_SegmentList(row + 1);
}

// Adds a duplicate of the current segment and selects it. The count from before the addition
// serves as its index.
bool WaveSegListControl::m_button_Copy_clicked()
{
    KLOG_SCOPE();
    const int row = SegmentRow_Get();
    const int count = static_cast<int>(m_serialize_Waveform.VecWaveform_Segment().size());
    if (row < 0 || count == 0)
        return false;
    // Taken by value, because adding to the list may move its storage and a reference into it
    // would then dangle.
    const SWaveform_Segment copy = m_serialize_Waveform.VecWaveform_Segment()[static_cast<size_t>(row)];
    if (!m_serialize_Waveform.SegmentData_Add(copy))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Update_SegmentList(count);
}

void WaveSegListControl::m_button_Add_ch7_clicked()
{
    const int rows = m_model_ch7->rowCount();
    // A new control signal starts at 0 with a count of 1, ready to be changed in its dialog.
    m_serialize_Waveform.VecCh7Param().push_back(SCh7Param{0, 1});
    Update_Ch7List(rows);
}

bool WaveSegListControl::m_button_Edit_ch7_clicked()
{
    const int row = Ch7Row_Get();
    if (row < 0 || static_cast<size_t>(row) >= m_serialize_Waveform.VecCh7Param().size())
        return false;
    Ch7ParamEditControl dialog(Dialog_Parent());
    // The dialog gets the list element itself, not a copy made here, so the list must not grow or
    // shrink before exec() returns.
    dialog.Initialize(m_serialize_Waveform.VecCh7Param()[static_cast<size_t>(row)]);
    connect(
        &dialog, &Ch7ParamEditControl::data_changed, this, [this, row] { Update_Ch7List(row); }, Qt::DirectConnection);
    return dialog.exec() == QDialog::Accepted;
}

bool WaveSegListControl::m_button_Delete_ch7_Clicked()
{
    const int row = Ch7Row_Get();
    std::vector<SCh7Param>& list = m_serialize_Waveform.VecCh7Param();
    if (row < 0 || static_cast<size_t>(row) >= list.size())
        return false;
    // list refers to the working copy's own vector, so the entry is gone from there at once; the
    // file changes only with the next save.
    list.erase(list.begin() + row);
    const int left = static_cast<int>(list.size());
    Update_Ch7List(std::min(row, left - 1));
    // As for segments, an emptied table sends no row change of its own.
    if (left == 0)
        Rows_Emit();
    return true;
}

bool WaveSegListControl::m_button_Save_clicked()
{
    const bool saved = save_current_file();
    if (saved)
        TolvUIHelper::MsgBox_Success(this);
    else
        TolvUIHelper::MsgBox_Failure(this);
    return saved;
}

// Starts the download on a thread of its own. A return of true means that the thread was started;
// how the download ends is not known here.
bool WaveSegListControl::m_button_Download_Clicked()
{
    KLOG_SCOPE();
    if (!Update_UI_2_DataParam())
    {
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    // Made without a parent, because Qt refuses to move an object that has one to another thread.
    // Until it is moved nothing else deletes it, hence the delete on failure.
    auto* worker = new DownloadWaveData2_Worker();
    if (!worker->Initialize(&m_serialize_Waveform, true))
    {
        KLOG(Error) << "failure";
        delete worker;
        return false;
    }
    // The thread has no parent either, so destroying the page does not destroy a thread that is
    // still running. The chain is started, run, the worker's finished, quit, the thread's
    // finished, with worker and thread each released through deleteLater.
    auto* thread = new QThread();
    worker->moveToThread(thread);
    connect(thread, &QThread::started, worker, &DownloadWaveData2_Worker::run);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(worker, &DownloadWaveData2_Worker::finished, thread, &QThread::quit);
    connect(worker, &DownloadWaveData2_Worker::finished, worker, &QObject::deleteLater);
    // With the page as context the lambda runs in the page's thread, so the counter needs no lock,
    // and it is dropped if the page is gone by then.
    connect(thread, &QThread::finished, this, [this] { --m_downloadsRunning; });
    ++m_downloadsRunning;
    thread->start(QThread::InheritPriority);
    return true;
}

// Stores each change of the voltage in the working copy at once. The file is not written until
// Save.
bool WaveSegListControl::m_StandardVoltage_Control_valueChanged(double curValue)
{
    KLOG_SCOPE();
    SWaveformCommon_Epson common = m_serialize_Waveform.WaveformCommon();
    common.standardVoltage = static_cast<float>(curValue);
    if (!m_serialize_Waveform.WaveformCommon(common, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The field is read-only, so a user can't trigger this by typing; it answers changes made to the
// value by code.
bool WaveSegListControl::m_samplingPeriod_ns_Control_valueChanged(int curValue)
{
    KLOG_SCOPE();
    SWaveformCommon_Epson common = m_serialize_Waveform.WaveformCommon();
    common.samplingPeriod_ns = curValue;
    if (!m_serialize_Waveform.WaveformCommon(common, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// A successful load replaces the working copy, including edits that were not saved under the
// previous name. The reason text of a failed load is not shown.
bool WaveSegListControl::m_customWaveform_name_Control_currentTextChanged()
{
    std::wstring text;
    return import_current_waveform_file(text);
}

// The arguments are not needed: the selection model has already moved to the new row when it
// signals, so Rows_Emit reads the right one.
bool WaveSegListControl::TableView_currentRowChanged(const QModelIndex& /*current*/, const QModelIndex& /*previous*/)
{
    Rows_Emit();
    return true;
}

bool WaveSegListControl::m_tableView_ch7_currentRowChanged(const QModelIndex& /*current*/,
                                                           const QModelIndex& /*previous*/)
{
    Rows_Emit();
    return true;
}
