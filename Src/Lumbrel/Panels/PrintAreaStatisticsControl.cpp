#include "PrintAreaStatisticsControl.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include "CConfigContentConvert.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "GC_Helper.h"
#include "LumbrelText.h"

namespace
{
constexpr int PrintAreaStatisticsControl_ColumnWidth = 200;

QStandardItem* PrintAreaStatisticsControl_Cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}
} // namespace

PrintAreaStatisticsControl::PrintAreaStatisticsControl(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    Initialize_Layout();
    Header_Fill();
    Rows_Fill();
    // Opened at a width that shows the four columns whole.
    m_tableView->resizeRowsToContents();
    const int frame = 2 * m_tableView->frameWidth();
    resize(m_tableView->verticalHeader()->sizeHint().width() + 4 * PrintAreaStatisticsControl_ColumnWidth + frame +
               m_tableView->verticalScrollBar()->sizeHint().width(),
           320);
}

PrintAreaStatisticsControl::~PrintAreaStatisticsControl() = default;

void PrintAreaStatisticsControl::Initialize_Layout()
{
    setWindowTitle(LumbrelText::Text(330));
    m_model = new QStandardItemModel(this);
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("PrintAreaStatisticsControl_Table"));
    m_tableView->setModel(m_model);
    m_tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tableView->setStyleSheet(QStringLiteral("QTableView{background-color: rgb(240, 240, 240);selection-color: "
                                              "black;selection-background-color: rgb(144, 238, 144);}"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_tableView, 0, 0);
}

void PrintAreaStatisticsControl::Header_Fill()
{
    const QString area = QStringLiteral("(") + LumbrelText::Text(399) + QStringLiteral(")");
    const QStringList headers = {LumbrelText::Text(357) + QStringLiteral("(X)"),
                                 LumbrelText::Text(357) + QStringLiteral("(Y)"), LumbrelText::Join({69, 22}) + area,
                                 LumbrelText::Join({50, 22}) + area};
    m_model->setColumnCount(static_cast<int>(headers.size()));
    m_model->setHorizontalHeaderLabels(headers);
    for (int column = 0; column < headers.size(); ++column)
        m_tableView->setColumnWidth(column, PrintAreaStatisticsControl_ColumnWidth);
}

// The completed area under the "Complete" heading (69), the part-way area under "Cancel" (50): the ids
// read so in the job list too, so the columns follow the headings.
void PrintAreaStatisticsControl::Rows_Fill()
{
    m_model->removeRows(0, m_model->rowCount());
    for (const SPrintAreaParam& record : GC_Helper::PrintAreaStatistic().PrintAreaParam_list())
    {
        m_model->appendRow({PrintAreaStatisticsControl_Cell(QString::number(record.xResolution)),
                            PrintAreaStatisticsControl_Cell(QString::number(record.yResolution)),
                            PrintAreaStatisticsControl_Cell(
                                QString::fromStdWString(CConfigContentConvert::T_as_wstring(record.area1_m2))),
                            PrintAreaStatisticsControl_Cell(
                                QString::fromStdWString(CConfigContentConvert::T_as_wstring(record.area2_m2)))});
    }
}
