/*
 * Builds a read-only six-column table from the stored print history and sizes the window so that
 * the columns fit. The constructor runs Initialize_Control first and then lays out whatever
 * widgets that call made, so every pointer is tested there. Initialize_Control and a confirmed
 * Clear both fill the table through Rows_Fill, which reads the whole history again. The Clear
 * button is made hidden, and keyPressEvent shows it once the chord is recognised.
 */
#include "PrintJobHistory_Control.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CConfigContentConvert.h"
#include "CSerialize_PrintHistory.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "PageRules.h"
#include "TolvUIHelper.h"

namespace
{
// The item has no owner until appendRow hands it to the model, which then deletes it with its row.
QStandardItem* PrintJobHistory_Control_Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

// The result of Initialize_Control is not used: when it fails, the window opens with margins and
// an empty button row only.
PrintJobHistory_Control::PrintJobHistory_Control(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Control();
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    if (m_tableView)
        layout->addWidget(m_tableView, 0, 0);
    auto* buttons = new QHBoxLayout();
    buttons->setAlignment(Qt::AlignRight);
    if (m_button_Clear)
        buttons->addWidget(m_button_Clear);
    if (m_button_Close)
        buttons->addWidget(m_button_Close);
    layout->addLayout(buttons, 1, 0, Qt::AlignRight);
}

PrintJobHistory_Control::~PrintJobHistory_Control() = default;

bool PrintJobHistory_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The texts come first because the captions need them. On failure the table, model and buttons
    // all stay null, which the constructor and keyPressEvent allow for.
    if (!Info_PrintJobHistory::DisplayData_get(m_displayData))
    {
        KLOG(Error) << "failure: the history page's texts are not available";
        return false;
    }
    setWindowTitle(QString::fromStdWString(m_displayData.title));

    m_tableView = new QTableView(this);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setStyleSheet(
        "QTableView{background-color: rgb(240, 240, 240);selection-color: black;selection-background-color: rgb(144, "
        "238, 144);}");
    m_model = new QStandardItemModel(0, 6, this);
    m_tableView->setModel(m_model);
    m_model->setHorizontalHeaderLabels({QString::fromStdWString(m_displayData.column1Text),
                                        QString::fromStdWString(m_displayData.column2Text),
                                        QString::fromStdWString(m_displayData.column3Text),
                                        QString::fromStdWString(m_displayData.column4Text),
                                        QString::fromStdWString(m_displayData.column5Text),
                                        QString::fromStdWString(m_displayData.column6Text)});
    m_tableView->setColumnWidth(0, 200);
    m_tableView->setColumnWidth(1, 400);
    // The figures' columns are narrow by default and their captions long: wide enough for the caption.
    for (int column = 2; column < 6; ++column)
        m_tableView->setColumnWidth(column, std::max(m_tableView->columnWidth(column),
                                                     m_tableView->horizontalHeader()->sectionSizeHint(column)));
    // The rows must be in the model before the next loop, since resizeColumnToContents measures
    // what the cells hold.
    Rows_Fill();
    // The figures are written with all their digits: wide enough for the longest, not elided.
    for (int column = 2; column < 6; ++column)
    {
        // resizeColumnToContents may also shrink a column, so the width reached for the caption is
        // kept aside first. With a caption of 120 pixels and figures of 90 the column ends at 120;
        // with figures of 150 it ends at 150.
        const int caption = m_tableView->columnWidth(column);
        m_tableView->resizeColumnToContents(column);
        m_tableView->setColumnWidth(column, std::max(caption, m_tableView->columnWidth(column)));
    }
    // Opened wide enough to show every column, within the screen: the operator reads a record whole.
    int width = m_tableView->verticalHeader()->sizeHint().width() + 2 * m_tableView->frameWidth() +
                m_tableView->verticalScrollBar()->sizeHint().width() + 40;
    for (int column = 0; column < 6; ++column)
        width += m_tableView->columnWidth(column);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        width = std::min(width, screen->availableGeometry().width());
    // The constructor gets here before it makes the layout. A plain widget without a layout has an
    // invalid size hint of -1 by -1, so the computed width and the height of 480 win.
    resize(std::max(width, sizeHint().width()), std::max(480, sizeHint().height()));

    m_button_Clear = new QPushButton(this);
    // An explicitly hidden child stays hidden when its window is shown, so the button waits for
    // the chord.
    m_button_Clear->hide();
    m_button_Clear->setText(LumbrelText::Text(58));
    connect(m_button_Clear, &QPushButton::clicked, this, &PrintJobHistory_Control::m_button_Clear_clicked);
    m_button_Close = new QPushButton(this);
    m_button_Close->setText(LumbrelText::Text(63));
    connect(m_button_Close, &QPushButton::clicked, this, &PrintJobHistory_Control::m_button_Close_clicked);
    return true;
}

void PrintJobHistory_Control::Rows_Fill()
{
    // Only the rows are removed. The model's clear() would drop the header captions and the
    // columns as well.
    m_model->removeRows(0, m_model->rowCount());
    for (const SPrintHistoryRecord& record : GC_Helper::PrintHistory().printHistory_list())
    {
        // The cells follow the order of the six header captions; a column moved in one place has
        // to move in the other.
        m_model->appendRow({
            PrintJobHistory_Control_Cell(QString::fromStdWString(record.printTime())),
            PrintJobHistory_Control_Cell(QString::fromStdWString(record.jobFullPath())),
            PrintJobHistory_Control_Cell(QString::number(record.passNum())),
            PrintJobHistory_Control_Cell(record.jobCancel() ? QStringLiteral("Y") : QStringLiteral("N")),
            PrintJobHistory_Control_Cell(QString::fromStdWString(
                CConfigContentConvert::T_as_wstring(static_cast<double>(record.printedArea_m2())))),
            PrintJobHistory_Control_Cell(QString::fromStdWString(
                CConfigContentConvert::T_as_wstring(static_cast<double>(record.printedLength_m())))),
        });
    }
}

// False means that nothing was deleted, either because the answer was not Yes or because the store
// reported a failure. The table is read again only after a successful clear, so until then it
// keeps showing the records.
bool PrintJobHistory_Control::m_button_Clear_clicked()
{
    KLOG_SCOPE();
    const QString question = LumbrelText::Join({58, 16, 329, 186}) + QStringLiteral("?");
    if (QMessageBox::question(this, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) !=
        QMessageBox::Yes)
        return false;
    if (!GC_Helper::PrintHistory().PrintHistoryRecord_ClearAll())
    {
        KLOG(Error) << "failure: the history was not cleared";
        TolvUIHelper::MsgBox_Failure(this);
        return false;
    }
    Rows_Fill();
    return true;
}

bool PrintJobHistory_Control::m_button_Close_clicked()
{
    close();
    return true;
}

// The base handler runs first because it normally marks the event as ignored; run last, it could
// undo what the chord handling decided about the event.
void PrintJobHistory_Control::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    // The button is null when the texts were missing, hence the test. Once shown, it stays visible
    // for the life of the window.
    PageRules::Chord_Handle(event, this, [this] {
        if (m_button_Clear)
            m_button_Clear->show();
    });
}
