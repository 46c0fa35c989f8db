// Finds the network module (currency/networkmodule_p.h). The shared library
// loads it from beside itself; the static archive of the library's objects
// is built with the module's objects (TALLIMO_NETWORK_LINKED).

#include "currency/download_p.h"

#include "core/logging_p.h"

namespace Tallimo
{

#ifdef TALLIMO_NETWORK_LINKED

const NetworkModule *CurrencyTable::networkModule()
{
    return tallimo_network_module();
}

#else

#if !defined(TALLIMO_LIBRARY_SONAME) || !defined(TALLIMO_NETWORK_MODULE_PATH) || !defined(TALLIMO_NETWORK_MODULE_BUILD)
#error "The library's file name and the network module's path and build are defined by the build (src/CMakeLists.txt)"
#endif

const NetworkModule *CurrencyTable::networkModule()
{
    static const NetworkModule *const module = [] {
        QString error;
        const NetworkModule *loaded = loadNetworkModule(TALLIMO_LIBRARY_SONAME, TALLIMO_NETWORK_MODULE_PATH,
                                                        TALLIMO_NETWORK_MODULE_BUILD, &error);
        if (!loaded)
            qCWarning(TALLIMO_LOG).noquote() << "currency conversion table cannot be downloaded: no network module:"
                                             << error;
        return loaded;
    }();
    return module;
}

#endif

} // namespace Tallimo
