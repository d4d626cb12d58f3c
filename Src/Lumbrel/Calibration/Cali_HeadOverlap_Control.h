#pragma once
// The head-overlap section: the print page that corrects the overlaps of a base colour's heads, and
// the verify page that prints their verification pattern.
#include <QWidget>

class Cali_HeadOverlap_Print_Control;
class Cali_HeadOverlap_Verify_Control;
class QTabWidget;

class Cali_HeadOverlap_Control : public QWidget
{
    Q_OBJECT

public:
    explicit Cali_HeadOverlap_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~Cali_HeadOverlap_Control() override;

    QTabWidget* tabWidget() const { return m_tabWidget; }
    Cali_HeadOverlap_Print_Control* printPage() const { return m_printPage; }
    Cali_HeadOverlap_Verify_Control* verifyPage() const { return m_verifyPage; }

private:
    QTabWidget* m_tabWidget = nullptr;
    Cali_HeadOverlap_Print_Control* m_printPage = nullptr;
    Cali_HeadOverlap_Verify_Control* m_verifyPage = nullptr;
};
