#ifndef TALLIMO_TESTS_SUPPORT_BARRIER_H
#define TALLIMO_TESTS_SUPPORT_BARRIER_H

// Releases every waiting thread once the last one has arrived, so that
// threads start a stretch of work at the same moment.

#include <condition_variable>
#include <mutex>

class Barrier
{
public:
    explicit Barrier(int count)
        : m_count(count)
    {
    }
    void arriveAndWait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (--m_count == 0) {
            m_condition.notify_all();
            return;
        }
        m_condition.wait(lock, [this] { return m_count == 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    int m_count;
};

#endif
