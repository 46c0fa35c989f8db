#ifndef TALLIMO_SHAREDREFRESH_P_H
#define TALLIMO_SHAREDREFRESH_P_H

// The asynchronous refresh of the exchange-rate table: one download at a
// time, shared by every refresh asked for meanwhile, on a thread of the
// library's own that runs its event loop whichever thread asked; each
// caller's result goes to its context's thread.
//
// Everything that one thread hands to another goes under one std::mutex, so
// that ThreadSanitizer sees the order that Qt's event queues (futexes it
// cannot see) give it.

#include <tallimo/currency.h>

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace Tallimo
{

class CurrencyCategoryPrivate;

namespace SharedRefresh
{
// Delivers `result` to `done` on the thread of `context` (the
// application's when it is null), from that thread's event loop.
void deliver(QObject *context, Currency::RefreshCallback done, const Currency::RefreshResult &result);
// Joins the download under way, or starts one of `url` for `table`, and
// delivers its result to `done` on the thread of `context` (the
// application's when it is null). Needs a QCoreApplication.
void join(CurrencyCategoryPrivate *table, const QUrl &url, QObject *context, Currency::RefreshCallback done);
// Whether a shared download is under way.
bool running();
} // namespace SharedRefresh

namespace SharedRefreshDetail
{
// One caller's result on its way: an object in the thread of the caller's
// context, a child of the context where the caller is on that thread.
class Delivery : public QObject
{
    Q_OBJECT
public:
    Delivery(QObject *context, Currency::RefreshCallback done);
    ~Delivery() override;

    // Set under the hand-over lock before deliver() is posted.
    std::shared_ptr<const Currency::RefreshResult> result;

    Q_INVOKABLE void deliver();

private:
    bool m_hasContext;
    QPointer<QObject> m_context;
    Currency::RefreshCallback m_done;
};

// Lives on the refresh thread and runs the download there.
class Host : public QObject
{
    Q_OBJECT
public:
    Q_INVOKABLE void startPending();
    // Ends the download under way, on the refresh thread before it stops.
    Q_INVOKABLE void dropJob();

private:
    QObject *m_job = nullptr;
};
} // namespace SharedRefreshDetail

} // namespace Tallimo

#endif
