#pragma once
// The editor of the list of configuration types: add, delete (never the type in use) and reorder. The
// list lives in the settings store; the table is a copy rebuilt after every change.
#include <QWidget>

#include <functional>
#include <string>

class QPushButton;
class QStandardItemModel;
class QTableView;

class ConfigTypeEdit_Control : public QWidget
{
    Q_OBJECT

public:
    explicit ConfigTypeEdit_Control(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ConfigTypeEdit_Control() override;

    // Hands every configuration-type name to add, in list order; false ("failure") at the first name
    // that cannot be read, the names before it handed on.
    static bool Names_Read(const std::function<void(const std::wstring&)>& add);
    // Rebuilds the table from the settings and selects row (none when it is outside the table).
    bool update_tableView_model(int row);

    QTableView* tableView() const { return m_tableView; }
    QPushButton* addButton() const { return m_button_Add; }
    QPushButton* deleteButton() const { return m_button_Delete; }
    QPushButton* moveUpButton() const { return m_button_MoveUp; }
    QPushButton* moveDownButton() const { return m_button_MoveDown; }

public slots:
    bool m_button_Add_clicked();
    bool m_button_Delete_clicked();
    bool m_button_MoveUp_clicked();
    bool m_button_MoveDown_clicked();

private:
    int currentRow() const;

    QTableView* m_tableView = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_button_Add = nullptr;
    QPushButton* m_button_Delete = nullptr;
    QPushButton* m_button_MoveUp = nullptr;
    QPushButton* m_button_MoveDown = nullptr;
};
