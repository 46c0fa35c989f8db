#include "currency/sharedrefresh_p.h"

#include "currency/currency_p.h"
#include "currency/download_p.h"

#include <QCoreApplication>
#include <QThread>
#include <QVector>

#include <mutex>
#include <utility>

namespace Tallimo
{

using SharedRefreshDetail::Delivery;
using SharedRefreshDetail::Host;

namespace
{
// The hand-over between the callers, the refresh thread and the threads of
// the callers' contexts. Everything below is under `mutex`.
struct State {
    std::mutex mutex;
    QThread *thread = nullptr;
    Host *host = nullptr;
    // The download pending or under way: what it fetches for whom, and who
    // waits for it.
    bool running = false;
    QUrl url;
    CurrencyCategoryPrivate *table = nullptr;
    QVector<Delivery *> waiters;
};

State &state()
{
    static State s;
    return s;
}

// Ends the refresh thread before the application object goes (one of its
// post routines); the download under way goes first, on that thread.
void stopRefreshThread()
{
    State &s = state();
    QThread *thread = nullptr;
    Host *host = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        std::swap(thread, s.thread);
        std::swap(host, s.host);
        s.running = false;
    }
    if (!thread)
        return;
    // The download under way goes on its own thread, before that stops.
    QMetaObject::invokeMethod(host, "dropJob", Qt::BlockingQueuedConnection);
    {
        // What the refresh thread did before is ordered before what follows.
        std::lock_guard<std::mutex> lock(s.mutex);
    }
    thread->quit();
    thread->wait();
    delete host;
    delete thread;
}

// The refresh thread and its host, started at the first shared download.
// Under the state's mutex.
Host *startedHost(State &s)
{
    if (s.host)
        return s.host;
    s.thread = new QThread;
    s.thread->setObjectName(QStringLiteral("tallimo rates"));
    s.host = new Host;
    s.host->moveToThread(s.thread);
    s.thread->start();
    qAddPostRoutine(stopRefreshThread);
    return s.host;
}
} // namespace

Delivery::Delivery(QObject *context, Currency::RefreshCallback done)
    : m_hasContext(context != nullptr)
    , m_context(context)
    , m_done(std::move(done))
{
    QObject *receiver = context ? context : QCoreApplication::instance();
    if (receiver->thread() == QThread::currentThread()) {
        // Goes with its context; without one, with the application.
        setParent(receiver);
    } else {
        moveToThread(receiver->thread());
    }
}

Delivery::~Delivery()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.waiters.removeOne(this);
}

void Delivery::deliver()
{
    std::shared_ptr<const Currency::RefreshResult> delivered;
    Currency::RefreshCallback done;
    {
        State &s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        delivered = result;
        done = m_done;
    }
    // A context that is gone hears nothing; its child delivery went with it.
    const bool contextGone = m_hasContext && !m_context;
    deleteLater();
    if (done && delivered && !contextGone)
        done(*delivered);
}

void Host::startPending()
{
    State &s = state();
    QUrl url;
    CurrencyCategoryPrivate *table = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        url = s.url;
        table = s.table;
    }
    auto *job = new DownloadJob(url);
    m_job = job;
    connect(job, &DownloadJob::done, job, [this, job, table] {
        const auto result = std::make_shared<const Currency::RefreshResult>(table->finishDownload(job->outcome()));
        {
            State &s = state();
            std::lock_guard<std::mutex> lock(s.mutex);
            // Posted under the lock, so that no delivery is destroyed meanwhile.
            for (Delivery *waiter : qAsConst(s.waiters)) {
                waiter->result = result;
                QMetaObject::invokeMethod(waiter, "deliver", Qt::QueuedConnection);
            }
            s.waiters.clear();
            s.running = false;
        }
        m_job = nullptr;
        job->deleteLater();
    });
    job->start();
}

void Host::dropJob()
{
    delete m_job;
    m_job = nullptr;
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
}

void SharedRefresh::deliver(QObject *context, Currency::RefreshCallback done, const Currency::RefreshResult &result)
{
    auto *delivery = new Delivery(context, std::move(done));
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    delivery->result = std::make_shared<const Currency::RefreshResult>(result);
    QMetaObject::invokeMethod(delivery, "deliver", Qt::QueuedConnection);
}

void SharedRefresh::join(CurrencyCategoryPrivate *table, const QUrl &url, QObject *context,
                         Currency::RefreshCallback done)
{
    auto *delivery = new Delivery(context, std::move(done));
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.waiters.append(delivery);
    if (s.running)
        return;
    s.running = true;
    s.url = url;
    s.table = table;
    QMetaObject::invokeMethod(startedHost(s), "startPending", Qt::QueuedConnection);
}

bool SharedRefresh::running()
{
    State &s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.running;
}

} // namespace Tallimo
