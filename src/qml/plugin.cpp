// The QML module Tallimo 1.0: registers its types.

#include "qml/qmlmodels_p.h"
#include "qml/qmltypes_p.h"

#include <tallimo/value.h>

#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QtQml>

namespace Tallimo
{
namespace Qml
{

class TallimoQmlPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlExtensionInterface_iid)

public:
    void registerTypes(const char *uri) override
    {
        // Scripts receive these two as results of Converter's functions and have no QML name to
        // create them by, so they are registered as metatypes and not as QML types.
        qRegisterMetaType<UnitInfo>();
        qRegisterMetaType<ValueInfo>();
        // The callback must return a new object: the engine that asks for the singleton takes
        // ownership of it.
        qmlRegisterSingletonType<ConverterObject>(uri, 1, 0, "Converter", [](QQmlEngine *, QJSEngine *) -> QObject * {
            return new ConverterObject;
        });
        qmlRegisterType<UnitsModel>(uri, 1, 0, "UnitsModel");
        qmlRegisterType<UnitSearchModel>(uri, 1, 0, "UnitSearchModel");
        qmlRegisterType<CategoriesModel>(uri, 1, 0, "CategoriesModel");
        qmlRegisterType<CurrencyObject>(uri, 1, 0, "Currency");
    }
};

} // namespace Qml
} // namespace Tallimo

#include "plugin.moc"
