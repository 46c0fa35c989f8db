// An application linked with the static library: renders 10 km in miles in
// German, from the catalogues inside the library.

#include <tallimo/converter.h>
#include <tallimo/value.h>

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <clocale>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // gettext ignores LANGUAGE in the plain C locale; C.UTF-8 is on every machine.
    std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", "de", 1);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const Tallimo::Value miles = Tallimo::Converter().convert(Tallimo::Value(10, QStringLiteral("km")), QStringLiteral("mi"));
    QTextStream(stdout) << miles.toString() << '\n';
    return miles.isValid() ? 0 : 1;
}
