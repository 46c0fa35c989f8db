#ifndef TALLIMO_NETWORKMODULE_P_H
#define TALLIMO_NETWORKMODULE_P_H

// The library's one use of Qt Network, a module of its own: whether a
// network interface is up, and the download of the rate document. The
// shared library loads it (currency/networkloader.cpp) the first time it
// asks either, so that a process that never downloads never loads Qt
// Network and the libraries that come with it. The module lives in a folder
// beside the library, under the library's name, and carries its version in
// its file name: lib/tallimo/network-0.1.0.so. The static archive of the
// library's objects (tallimo_internal) has the module's objects linked in.

#include <QByteArray>
#include <QString>

#include <functional>

#include <dlfcn.h>

QT_BEGIN_NAMESPACE
class QObject;
class QUrl;
QT_END_NAMESPACE

namespace Tallimo
{

// How one download ended: the body of a 200 reply, or what went wrong.
struct DownloadOutcome {
    bool ok = false;
    QByteArray body;
    QString error; // the network error's name, or the HTTP status
};

// The limits of one download, as CurrencyTable has them when it starts.
struct DownloadLimits {
    qint64 transferTimeoutMs = 0; // no data moving for this long ends it
    qint64 deadlineMs = 0; // the download ends this long after the request in any case
    qint64 maximumSize = 0; // a larger body is a network error
    qint64 maximumHeaderSize = 0; // larger response headers, all lines together, are a network error
    int maximumHeaderLines = 0; // and so are more header lines than this
};

struct NetworkModule {
    // The build of the library the module comes from (version and Qt major):
    // the library uses no other build's module.
    const char *build;
    // Whether some network interface other than loopback is up.
    bool (*hasNetworkInterface)();
    // Starts a download of `url` by a new object, a child of `parent` on
    // its thread, and returns that object (deleting it stops the download).
    // `finished` is called once, from the thread's event loop, never before
    // startDownload returns.
    QObject *(*startDownload)(QObject *parent, const QUrl &url, const DownloadLimits &limits,
                              std::function<void(const DownloadOutcome &)> finished);
};

// The module's one exported symbol, and its type.
using NetworkModuleEntry = const NetworkModule *(*)();
constexpr const char *networkModuleEntry = "tallimo_network_module";

// Loads the network module `modulePath` (relative to the folder of the
// loaded library `librarySoname`) of the build `build`; null, with the
// reason in `error`, when it cannot. The module stays loaded.
inline const NetworkModule *loadNetworkModule(const char *librarySoname, const char *modulePath, const char *build,
                                              QString *error)
{
    void *library = ::dlopen(librarySoname, RTLD_LAZY | RTLD_NOLOAD);
    char origin[4096];
    const bool found = library && ::dlinfo(library, RTLD_DI_ORIGIN, origin) == 0;
    if (library)
        ::dlclose(library);
    if (!found) {
        *error = QString::fromLatin1(librarySoname) + QLatin1String(" is not loaded");
        return nullptr;
    }
    const QByteArray path = QByteArray(origin) + '/' + modulePath;
    void *handle = ::dlopen(path.constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = QString::fromLocal8Bit(::dlerror());
        return nullptr;
    }
    const auto entry = reinterpret_cast<NetworkModuleEntry>(::dlsym(handle, networkModuleEntry));
    const NetworkModule *module = entry ? entry() : nullptr;
    if (!module || qstrcmp(module->build, build) != 0) {
        *error = QString::fromLocal8Bit(path) + QLatin1String(" is not the network module of this build");
        return nullptr;
    }
    return module;
}

} // namespace Tallimo

extern "C" __attribute__((visibility("default"))) const Tallimo::NetworkModule *tallimo_network_module();

#endif
