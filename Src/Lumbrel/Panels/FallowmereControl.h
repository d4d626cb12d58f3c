#pragma once
// The printer status as text with a refresh button in front of it (the left end of the status bar).
// The text is composed on whichever thread reports a change (the bus poster, the print queue thread,
// the element's change signal) and reaches the label on the UI thread through a queued signal.
#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QToolButton;
class PrintElement_Base;
enum class EBrannochId : int32_t;

class FallowmereControl : public QWidget
{
    Q_OBJECT

public:
    explicit FallowmereControl(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FallowmereControl() override;

    // Composes the text for the stored status and element and sends it to the label; false ("failure")
    // when it cannot be composed, the label then keeps its text.
    bool Update_Printer_Status();

    QToolButton* Refresh_Button() const { return m_refresh_Button; }
    QLabel* Status_Label() const { return m_status_Label; }

signals:
    void signal_update_status_Label_text(const QString& curText);

public slots:
    // The element the print queue works on (empty for none); the text follows its changes from then on.
    void PrintElement_Set(const std::shared_ptr<PrintElement_Base>& printElement);
    void printElement_DataChanged();
    void m_refresh_Button_clicked();

private:
    struct SShared;

    void CommonMsgCallback_Add();
    void CommonMsgCallback_Remove();
    // Update_Printer_Status with the element lock held.
    bool Update_Locked();
    static bool CommonMsgCallback(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    QToolButton* m_refresh_Button = nullptr;
    QLabel* m_status_Label = nullptr;
    // The element lock, the element, the status and the element's connection; shared with the
    // element's slot, which may still run on the queue thread while the panel goes away.
    std::shared_ptr<SShared> m_shared;
    bool m_callbackAdded = false;
};
