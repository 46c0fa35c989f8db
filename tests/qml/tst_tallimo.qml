import QtQuick 2.12
import QtTest 1.2
import Tallimo 1.0

TestCase {
    name: "Tallimo"

    UnitsModel { id: lengthUnits; category: "Length" }
    UnitsModel { id: byIdentifier; category: 0 }
    UnitsModel { id: noCategory; category: "No Such Category" }
    UnitSearchModel { id: search }
    CategoriesModel { id: categories }
    Currency { id: rates }
    SignalSpy { id: refreshed; target: rates; signalName: "refreshed" }

    function test_convert_data() {
        return [
            { tag: "km to mi", number: 10, from: "km", to: "mi", text: "6.21371 miles", symbolText: "6.21371 mi", error: "NoError" },
            { tag: "typed names", number: 1, from: "kilometre", to: "Mi", text: "0.621371 miles", symbolText: "0.621371 mi", error: "NoError" },
            { tag: "different categories", number: 10, from: "km", to: "kg", text: "", symbolText: "", error: "DifferentCategories" },
            { tag: "unknown source", number: 10, from: "zorkmid", to: "km", text: "", symbolText: "", error: "UnknownUnit" },
            { tag: "below absolute zero", number: -300, from: "°C", to: "K", text: "", symbolText: "", error: "BelowAbsoluteZero" },
        ]
    }

    function test_convert(data) {
        var result = Converter.convert(data.number, data.from, data.to)
        compare(result.text, data.text)
        compare(result.symbolText, data.symbolText)
        compare(result.error, data.error)
        compare(result.valid, data.error === "NoError")
        compare(result.errorString === "", data.error === "NoError")
    }

    function test_resultUnit() {
        var result = Converter.convert(10, "km", "mi")
        compare(result.unit.symbol, "mi")
        compare(result.unit.category, "Length")
        verify(result.number > 6.2137 && result.number < 6.2138)
    }

    function test_parseAndUnit() {
        var parsed = Converter.parse("10 km")
        verify(parsed.valid)
        compare(parsed.number, 10)
        compare(parsed.unit.symbol, "km")
        var bad = Converter.parse("10 zorkmids")
        verify(!bad.valid)
        compare(bad.error, "UnknownUnit")
        compare(Converter.unit("km").name, "kilometers")
        verify(!Converter.unit("zorkmid").valid)
        compare(Converter.categories.length, categories.count)
        compare(Converter.categories[0], "Length")
    }

    function test_unitsModel() {
        verify(lengthUnits.count > 10)
        var symbols = []
        for (var i = 0; i < lengthUnits.count; ++i)
            symbols.push(lengthUnits.get(i, "symbol"))
        verify(symbols.indexOf("km") >= 0)
        verify(symbols.indexOf("mi") >= 0)
        verify(symbols.indexOf("kg") < 0)
        var km = symbols.indexOf("km")
        compare(lengthUnits.get(km, "name"), "kilometers")
        compare(lengthUnits.get(km, "common"), true)
        compare(lengthUnits.get(km, "unitId"), Converter.unit("km").unitId)
        compare(byIdentifier.count, lengthUnits.count)
        compare(noCategory.count, 0)
    }

    function test_search() {
        search.text = "kilom"
        verify(search.count > 0)
        compare(search.get(0, "symbol"), "km")
        compare(search.get(0, "name"), "kilometers")
        compare(search.get(0, "kind"), "Prefix")
        search.text = "km"
        compare(search.get(0, "symbol"), "km")
        compare(search.get(0, "kind"), "Exact")
        search.text = ""
        compare(search.count, 0)
    }

    function test_categories() {
        compare(categories.get(0, "name"), "Length")
        compare(categories.get(0, "categoryId"), 0)
        compare(categories.count, Converter.categories.length)
    }

    // Downloads are off in the tests: the refresh says so, and ends.
    function test_currency() {
        rates.refresh()
        refreshed.wait(5000)
        compare(rates.status, "DownloadsOff")
        verify(!rates.busy)
        var dollars = Converter.convert(100, "USD", "EUR")
        verify(!dollars.valid)
        compare(dollars.error, "NoExchangeRateDownloadsOff")
    }
}
