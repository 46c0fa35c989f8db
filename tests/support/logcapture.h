#ifndef TALLIMO_TESTS_LOGCAPTURE_H
#define TALLIMO_TESTS_LOGCAPTURE_H

// Collects what the library logs to "orvel.tallimo" while an instance lives,
// every level included; other categories go on to Qt's handler.

#include "core/names_p.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class LogCapture
{
public:
    struct Entry {
        QtMsgType type;
        QString text;
    };

    LogCapture()
    {
        // Every level: the category shows only warnings and above by default.
        QLoggingCategory::setFilterRules(QLatin1String(Tallimo::Names::loggingCategory) + QStringLiteral("=true"));
        QMutexLocker lock(&handlerMutex());
        instance() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        {
            // Waits for a handler that a Qt thread is still in, so that it
            // never reads this instance once it is gone.
            QMutexLocker lock(&handlerMutex());
            qInstallMessageHandler(m_previous);
            instance() = nullptr;
        }
        QLoggingCategory::setFilterRules(QString());
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Entry> entries() const
    {
        QMutexLocker lock(&m_mutex);
        return m_entries;
    }

    // The messages of one level, in order.
    QStringList messages(QtMsgType type) const
    {
        QStringList result;
        for (const Entry &entry : entries()) {
            if (entry.type == type)
                result.append(entry.text);
        }
        return result;
    }

    // How many messages of this level start with `prefix`.
    int count(QtMsgType type, const QString &prefix) const
    {
        int n = 0;
        for (const QString &text : messages(type))
            n += text.startsWith(prefix);
        return n;
    }

    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_entries.clear();
    }

    // Everything captured, one message a line, for failure messages.
    QString dump() const
    {
        static const char *const names[] = {"debug", "warning", "critical", "fatal", "info"};
        QString text;
        for (const Entry &entry : entries())
            text += QLatin1String(names[entry.type]) + QLatin1String(": ") + entry.text + QLatin1Char('\n');
        return text;
    }

private:
    // Qt's own threads (its HTTP thread, say) log too: the handler reads the
    // current instance under this lock, which its constructor and destructor
    // take as well. A handler that logs nothing itself cannot come back in.
    static QMutex &handlerMutex()
    {
        static QMutex mutex;
        return mutex;
    }
    static LogCapture *&instance()
    {
        static LogCapture *current = nullptr;
        return current;
    }

    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QMutexLocker handlerLock(&handlerMutex());
        LogCapture *self = instance();
        if (!self)
            return;
        if (context.category && qstrcmp(context.category, Tallimo::Names::loggingCategory) == 0) {
            QMutexLocker lock(&self->m_mutex);
            self->m_entries.append({type, message});
            return;
        }
        if (self->m_previous)
            self->m_previous(type, context, message);
    }

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    QtMessageHandler m_previous = nullptr;
};

#endif
