#include "application.h"

#include "core/names_p.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <clocale>
#include <cstring>
#include <memory>

#include <langinfo.h>
#include <strings.h>

namespace TallimoCli
{

namespace
{
struct Arguments {
    int *argc = nullptr;
    char **argv = nullptr;
};

Arguments arguments;
std::unique_ptr<QCoreApplication> application;

// Whether Qt takes an argument for itself: QCoreApplication removes
// -qmljsdebugger (also with two dashes, with its value) from the arguments.
bool hasQtArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (!arg || arg[0] != '-')
            continue;
        if (arg[1] == '-')
            ++arg;
        if (std::strncmp(arg, "-qmljsdebugger", 14) == 0)
            return true;
    }
    return false;
}

// Whether the locale's character encoding is UTF-8 (Qt 6 switches to a
// UTF-8 locale, with a warning, where it is not).
bool localeIsUtf8()
{
    const char *codeset = nl_langinfo(CODESET);
    return codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0);
}
// The locale the environment asks for messages in: LC_ALL, LC_MESSAGES or
// LANG, the first that is set and not empty.
QByteArray requestedMessageLocale()
{
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return value;
    }
    return QByteArray();
}

// The locale of the environment, for the translations and the encoding.
// Where the system lacks the locale asked for (a machine where it was never
// generated), the C library keeps the plain C locale, in which gettext
// translates nothing. The messages are then still rendered in the language
// asked for: the UTF-8 form of the C locale, in which gettext reads
// LANGUAGE, and that language in LANGUAGE unless it is set already. Numbers
// follow the environment anyway (QLocale reads it itself).
void takeEnvironmentLocale()
{
    if (std::setlocale(LC_ALL, ""))
        return;
    const QByteArray requested = requestedMessageLocale();
    if (requested.isEmpty() || requested == "C" || requested == "POSIX" || requested.startsWith("C."))
        return;
    if (!std::setlocale(LC_ALL, "C.UTF-8"))
        return;
    if (qgetenv("LANGUAGE").isEmpty())
        qputenv("LANGUAGE", requested);
}
} // namespace

Application::Application(int &argc, char **argv)
{
    arguments = Arguments{&argc, argv};
    // What the application object does first on Unix: the locale of the
    // environment, for the translations and the encoding.
    takeEnvironmentLocale();
    if (hasQtArgument(argc, argv) || !localeIsUtf8())
        ensureApplication();
}

Application::~Application()
{
    application.reset();
    arguments = Arguments();
}

void ensureApplication()
{
    if (application || !arguments.argc)
        return;
    application = std::make_unique<QCoreApplication>(*arguments.argc, arguments.argv);
    // The tool says in its own words when exchange rates are missing; the
    // library's messages still show where QT_LOGGING_RULES turns them on.
    // (The library logs at these levels only about the exchange rates.)
    const QString category = QLatin1String(Tallimo::Names::loggingCategory);
    QLoggingCategory::setFilterRules(category + QStringLiteral(".info=false\n") + category
                                     + QStringLiteral(".critical=false"));
}

} // namespace TallimoCli
