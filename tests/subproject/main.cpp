/*
 * Converts 10 km to miles, prints the result and exits 1 if invalid.
 */
#include <tallimo/value.h>

#include <cstdio>

int main()
{
    const Tallimo::Value miles = Tallimo::Value(10, QStringLiteral("km")).convertTo(QStringLiteral("mi"));
    std::printf("%s\n", miles.toString().toUtf8().constData());
    return miles.isValid() ? 0 : 1;
}
