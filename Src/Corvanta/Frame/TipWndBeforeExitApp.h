#pragma once
// The small window shown while the library stack is released at exit: title, text, no buttons and
// no close button. It closes once the release reports its end, whether the release succeeded,
// failed or threw; meanwhile its timer keeps the USB board's heartbeat request going.
#include <memory>
#include <mutex>

#include "MessageBoxUI.h"

class TipWndBeforeExitApp : public MessageBoxUI
{
public:
    // The thread-safe way from the release thread to the window: it outlives the window, so the
    // release may report its end before the window runs its loop, while it closes, or after.
    class ReleaseLink
    {
    public:
        // Closes the window when there is one; remembered otherwise. Safe from any thread, any
        // number of times.
        void Release_Ended();
        bool Ended_Get() const;

    private:
        friend class TipWndBeforeExitApp;
        mutable std::mutex m_mutex;
        TipWndBeforeExitApp* m_tip = nullptr;
        bool m_ended = false;
    };

    static constexpr UINT TimerId = 1;
    static constexpr UINT TimerPeriod_ms = 500;

    // The parameters the program shows at exit: title "Title", texts 434, 19 and 150 and "...".
    static SParam Param_Default();

    // Self-deleting, like every box.
    explicit TipWndBeforeExitApp(const SParam& param);
    ~TipWndBeforeExitApp() override;

    std::shared_ptr<ReleaseLink> ReleaseLink_Get() const { return m_link; }
    // The release's end signal (action 1); every other action is ignored. True.
    bool DLLP_AutoRelease_RunAction(int action, void* sender, void* param);

    void InitWindow() override;
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Ticks of the heartbeat timer so far.
    int TickCount_Get() const { return m_ticks; }

private:
    UINT m_timerId = TimerId;
    std::shared_ptr<ReleaseLink> m_link;
    int m_ticks = 0;
};
