#pragma once
// The first main window's tool bar: a vertical gradient of the UI colours under the tool buttons and
// the product logo at its right end.
#include <QToolBar>

class QToolBar_Custom : public QToolBar
{
    Q_OBJECT

public:
    explicit QToolBar_Custom(QWidget* parent = nullptr);
    ~QToolBar_Custom() override;

    // Where the logo of that size goes on a bar of that size: scaled to the bar's height, aspect kept,
    // top right; an empty rectangle for an image without area.
    static QRect Logo_Rect(const QSize& image, const QSize& bar);

protected:
    void paintEvent(QPaintEvent* event) override;
};
