#pragma once
// The About window of the Qt front end: a large red caption over the rows of name and value that the
// About page procedure supplies, and a close button. The data is read once, when the page is built.
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QPushButton;

class About_Control : public QWidget
{
    Q_OBJECT

public:
    explicit About_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~About_Control() override;


    QLabel* Caption_Get() const { return m_label_Caption; }
    const std::vector<std::pair<QLabel*, QLabel*>>& Rows_Get() const { return m_rows; }
    QPushButton* CloseButton_Get() const { return m_button_Close; }

private:
    bool Initialize_Control();

    QLabel* m_label_Caption = nullptr;
    std::vector<std::pair<QLabel*, QLabel*>> m_rows;
    QPushButton* m_button_Close = nullptr;
    struct SDisplay;
    std::unique_ptr<SDisplay> m_displayData;
};
