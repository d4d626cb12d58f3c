#pragma once
// The hot-folder search both main windows run for a search request (bus 40): one file taken per
// request, the files it cannot take now gone past in the listed order to the first one it can take.
// A file it cannot take while it stays as it is (a print file the machine refuses, a settled copy that
// is not whole, a printed file that could not be deleted, a file that is no print file and could not
// be deleted) is remembered by path, size and time, named once, and passed over until it changes. So
// is a file the start could not remove (the store's leftovers, which the start named): it is passed
// over without a line.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class CHotFolderSearch
{
public:
    // The window's own take of a file: listed and queued, refused by the job list (the search goes
    // on to the next file), stopped there by a refused queue entry (a failure), or not taken because
    // the window is closing (a stop asked for: the search ends without failure).
    enum class ETake
    {
        Taken,
        ListRefused,
        Stopped,
        Closing,
    };
    struct SWindow
    {
        // Logs a file the search deleted: a settled file long enough to be judged that is no RIP file.
        std::function<void(const std::wstring&)> dropped;
        std::function<ETake(const std::wstring&)> take;
    };

    // The files below the folder, in the listed order. A file whose name does not convert is left out
    // and named once while it stays (again once it has gone and come back); false when the folder
    // cannot be listed (logged).
    bool List(const std::wstring& folder, std::vector<std::wstring>& files);
    // One request over the listed files. False when a take failed and no file was taken (logged).
    bool Run(const std::vector<std::wstring>& files, const SWindow& window);
    // True while Run runs: what it would show the operator waits until it has returned.
    bool Running() const { return m_running; }
    // A printed file whose deletion failed: not printed again while it stays as it is.
    void Undeleted_Add(const std::wstring& path);

private:
    enum class EWhy
    {
        Undeleted,
        Refused,
        Incomplete,
        NoRipUndeleted,
        LeftFromStart,
    };
    struct SStamp
    {
        uintmax_t size = 0;
        int64_t modified = 0;
        bool operator==(const SStamp&) const = default;
    };
    struct SPassedOver
    {
        SStamp stamp;
        EWhy why = EWhy::Undeleted;
        bool logged = false;
    };

    // The store's stamp of the file, so that a start's leftover compares with what the search sees.
    static bool Stamp_Get(const std::wstring& path, SStamp& stamp);
    // Takes in the start's leftovers among the listed files; forgets in the store those gone or changed.
    void Leftovers_Take(const std::vector<std::wstring>& files);
    // True while the file is remembered and unchanged (named once); a changed file is forgotten.
    bool PassedOver(const std::wstring& path);
    void Remember(const std::wstring& path, EWhy why, const std::string& reason = {});
    // Deletes a settled file that is no RIP file (true); one that stays is remembered and named once.
    bool Drop(const std::wstring& path, const SWindow& window);

    std::map<std::wstring, SPassedOver> m_passedOver;
    // A copy named as not whole, with its size when last seen so: while it stays listed and grows it
    // is not named again (a slow writer pauses), only once it is no larger (a new cut copy).
    std::map<std::wstring, uintmax_t> m_incompleteNamed;
    // The native paths of files left out of the listing for their names, named already.
    std::set<std::string> m_namesTold;
    // A request that comes while one runs (inside a box it shows) is dropped: requests repeat.
    bool m_running = false;
};
