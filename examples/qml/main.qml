// A unit converter: the amount, two unit pickers that search as one types,
// the result, and the date of the exchange rates.
import QtQuick 2.12
import Tallimo 1.0

Rectangle {
    id: root
    width: 480
    height: 360
    color: "#fafafa"

    property alias amount: amountInput.text
    property alias fromText: fromPicker.text
    property alias toText: toPicker.text
    readonly property var result: Converter.convert(Number(amount), fromPicker.chosen, toPicker.chosen)
    readonly property string resultText: result.valid ? result.text : result.errorString

    Currency {
        id: rates
        Component.onCompleted: refresh()
    }

    // A field that offers the units its text may name; the first candidate
    // is taken until one is picked from the list.
    component UnitPicker: Column {
        id: picker
        property alias text: input.text
        property string chosen: search.count > 0 ? search.get(0, "symbol") : text
        width: 200
        spacing: 2
        Rectangle {
            width: parent.width
            height: 28
            border.color: "#888"
            TextInput {
                id: input
                anchors.fill: parent
                anchors.margins: 5
                font.pixelSize: 15
            }
        }
        UnitSearchModel {
            id: search
            text: input.text
            maxResults: 5
        }
        Repeater {
            model: search
            Text {
                text: model.name + " (" + model.symbol + ")"
                font.pixelSize: 13
                color: index === 0 ? "#000" : "#666"
                MouseArea {
                    anchors.fill: parent
                    onClicked: input.text = model.symbol
                }
            }
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Text { text: "Amount"; font.pixelSize: 13 }
        Rectangle {
            width: 200
            height: 28
            border.color: "#888"
            TextInput {
                id: amountInput
                anchors.fill: parent
                anchors.margins: 5
                font.pixelSize: 15
                text: "10"
            }
        }
        Row {
            spacing: 20
            UnitPicker { id: fromPicker; text: "km" }
            UnitPicker { id: toPicker; text: "mi" }
        }
        Text {
            objectName: "result"
            text: root.resultText
            font.pixelSize: 22
            font.bold: root.result.valid
        }
        Text {
            text: rates.rateDate.getTime() ? "Exchange rates of " + Qt.formatDate(rates.rateDate, Qt.ISODate)
                                            : "No exchange rates yet"
            font.pixelSize: 12
            color: "#666"
        }
    }
}
