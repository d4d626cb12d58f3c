/*
 * Builds the About window once, in its constructor: the data is fetched, turned into labels and a
 * close button, and these are placed in a grid of two columns. Caption and button span both
 * columns, and each name stands beside its value. When the data cannot be read, no labels or
 * button are made and the row list stays empty.
 */
#include "About_Control.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "CCustomBoostLog.h"
#include "Info_About.h"
#include "LumbrelText.h"
#include "StaticHelper_QT.h"
#include "TolvUIHelper.h"

namespace
{
constexpr const char* About_Control_CaptionStyle = "QLabel{ color: red }";
constexpr int About_Control_Columns = 2;
} // namespace

// Defined here so that the header needs only the name. The unique_ptr needs the full type to
// delete it, which is why the destructor is defaulted in this file.
struct About_Control::SDisplay
{
    Info_About::SDisplayData data;
};

About_Control::About_Control(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_displayData(std::make_unique<SDisplay>())
{
    setWindowTitle(LumbrelText::Text(3));
    // Without the data the page still opens with its title, to be closed by its own frame.
    Initialize_Control();
    auto* grid = new QGridLayout;
    int row = 0;
    int column = 0;
    StaticHelper_QT::GridLayout_AddWidget(grid, m_label_Caption, row, column, About_Control_Columns, 1, 2,
                                          Qt::AlignLeft);
    for (const auto& [name, value] : m_rows)
    {
        StaticHelper_QT::GridLayout_AddWidget(grid, name, row, column, About_Control_Columns);
        StaticHelper_QT::GridLayout_AddWidget(grid, value, row, column, About_Control_Columns);
    }
    StaticHelper_QT::GridLayout_AddWidget(grid, m_button_Close, row, column, About_Control_Columns, 1, 2,
                                          Qt::AlignRight);
    setLayout(grid);
}

About_Control::~About_Control() = default;

bool About_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_About::DisplayData_get(m_displayData->data))
    {
        KLOG(Error) << "failure: the About data is not read";
        return false;
    }
    m_label_Caption = new QLabel(QString::fromStdWString(m_displayData->data.productName), this);
    m_label_Caption->setStyleSheet(QString::fromLatin1(About_Control_CaptionStyle));
    // Twice the global font, in the unit it is given in (the global font is set in pixels).
    QFont font = TolvUIHelper::GlobalFont_Get();
    // Qt gives -1 as the point size of a font set in pixels, so such a font takes the other
    // branch: 14 pixels become 28.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 2);
    else
        font.setPixelSize(font.pixelSize() * 2);
    m_label_Caption->setFont(font);
    // The labels belong to the window; m_rows only points to them, in the order of the data.
    for (const auto& [name, value] : m_displayData->data.infoList)
        m_rows.emplace_back(new QLabel(QString::fromStdWString(name), this),
                            new QLabel(QString::fromStdWString(value), this));
    m_button_Close = new QPushButton(LumbrelText::Text(63), this);
    connect(m_button_Close, &QPushButton::clicked, this, &QWidget::close);
    return true;
}

