#pragma once
// The operator's job list: one job element per record of the job-information file, in the file's
// order, each change mirrored in that file. Its DataChanged repeats every listed element's own; the
// forwarding connections are scoped, so they end with the list. The list has no lock: its users call
// it from one thread.
#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

class PrintElement_Base;

class PrintElementManager
{
public:
    using DataChanged_t = boost::signals2::signal<void()>;
    // Tag of the inert form: loads nothing and refuses every change, so nothing reaches the file.
    struct Inert_t
    {
        explicit Inert_t() = default;
    };
    static constexpr Inert_t Inert{};

    // Loads the list from the job-information file.
    PrintElementManager();
    explicit PrintElementManager(Inert_t);
    virtual ~PrintElementManager();
    PrintElementManager(const PrintElementManager&) = delete;
    PrintElementManager& operator=(const PrintElementManager&) = delete;

    const std::vector<std::shared_ptr<PrintElement_Base>>& PrintElement_list() const { return m_list; }
    // Adds a RIP file as a job (the record saved in the file); false with the reason logged.
    bool PrintElement_Add(const std::wstring& path);
    bool PrintElement_Add(const std::wstring& path, std::shared_ptr<PrintElement_Base>& out);
    // The same for a file named by its bytes as the file system gives them (a folder listing): a name
    // that does not convert exactly to text is refused with the reason, never taken for another file.
    bool PrintElement_Add_Native(const std::string& nativePath, std::shared_ptr<PrintElement_Base>& out);
    // Cuts every listener of the element, then removes its record (saved) and the element.
    bool PrintElement_Remove(const std::shared_ptr<PrintElement_Base>& element);
    bool PrintElement_Remove(int index);
    // Only while nothing prints, every element is idle and the list is not empty.
    bool Can_RemoveAllJob() const;
    bool PrintElement_RemoveAll();
    std::shared_ptr<PrintElement_Base> PrintElement_back() const;
    // The job elements of the same file (file identity, not spelling); always true.
    bool PrintElement_Get(const std::wstring& path, std::vector<std::shared_ptr<PrintElement_Base>>& out) const;
    std::shared_ptr<PrintElement_Base> PrintElement_Get(const std::wstring& path) const;
    // Empty for an index outside the list.
    std::shared_ptr<PrintElement_Base> PrintElement_Get(int index) const;
    // Whether a job element has exactly this path (no file-system access).
    bool Exist_File(const std::wstring& path) const;

    boost::signals2::connection connect_DataChanged(const DataChanged_t::slot_type& slot);
    void invoke_DataChanged();

private:
    bool PrintElement_Add(const std::shared_ptr<PrintElement_Base>& element);
    bool LoadAllElement_FromConfigFile();

    std::vector<std::shared_ptr<PrintElement_Base>> m_list;
    DataChanged_t m_DataChanged;
    // The list's forwarding connection of each listed element; declared after the signal so that the
    // connections end before it.
    std::map<const PrintElement_Base*, boost::signals2::scoped_connection> m_forwarding;
    const bool m_inert = false;
};
