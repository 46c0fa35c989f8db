#ifndef TALLIMO_TESTS_SUPPORT_WATCHDOG_H
#define TALLIMO_TESTS_SUPPORT_WATCHDOG_H

// A deadline for a stretch of a test that could hang, such as a conversion
// that might wait for a lock forever. A Watchdog watches from its own thread
// while it lives; if it still lives when the deadline passes, it reports
// what hung as a fatal error, which fails the current test function and
// ends the process, seconds after the hang instead of at CTest's timeout.
//
//     const Watchdog watchdog("a conversion inside the download's event loop");

#include <QByteArray>
#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class Watchdog
{
public:
    explicit Watchdog(const char *what, std::chrono::seconds deadline = std::chrono::seconds(20))
        : m_what(what)
        , m_thread([this, deadline] { watch(deadline); })
    {
    }

    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_doneChanged.notify_one();
        m_thread.join();
    }

    Watchdog(const Watchdog &) = delete;
    Watchdog &operator=(const Watchdog &) = delete;

private:
    void watch(std::chrono::seconds deadline)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_doneChanged.wait_for(lock, deadline, [this] { return m_done; }))
            return;
        // The test's own thread is stuck, so nothing else can report it.
        qFatal("%s hung: still running after %lld s", m_what.constData(), static_cast<long long>(deadline.count()));
    }

    const QByteArray m_what;
    std::mutex m_mutex;
    std::condition_variable m_doneChanged;
    bool m_done = false;
    std::thread m_thread; // last: it starts watching once the rest is made
};

#endif
