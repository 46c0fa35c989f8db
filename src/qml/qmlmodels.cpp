/*
 * Serves units and categories to QML views as flat lists. UnitListModel keeps the rows and answers
 * the roles from them; its subclasses turn a property change into a new row list for setMatches(),
 * which resets the model. They emit their own change signal last, so that a handler reading the
 * model finds the new rows. CategoriesModel takes its list once, when constructed, which is why
 * its count can be constant.
 */
#include "qml/qmlmodels_p.h"

#include <QMetaEnum>

namespace Tallimo
{
namespace Qml
{

int UnitListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant UnitListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return QVariant();
    const UnitMatch &match = m_matches.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
    case DescriptionRole:
        return match.unit.description();
    case SymbolRole:
        return match.unit.symbol();
    case UnitIdRole:
        return int(match.unit.id());
    case CommonRole:
        return match.unit.category().mostCommonUnits().contains(match.unit);
    case CategoryRole:
        return match.unit.category().name();
    case KindRole:
        return QString::fromLatin1(QMetaEnum::fromType<UnitMatch::Kind>().valueToKey(match.kind));
    case MatchedNameRole:
        return match.name;
    }
    return QVariant();
}

QHash<int, QByteArray> UnitListModel::roleNames() const
{
    return {{NameRole, "name"},         {SymbolRole, "symbol"},     {DescriptionRole, "description"},
            {UnitIdRole, "unitId"},     {CommonRole, "common"},     {CategoryRole, "category"},
            {KindRole, "kind"},         {MatchedNameRole, "matchedName"}};
}

QVariant UnitListModel::get(int row, const QString &role) const
{
    // An unknown role name becomes -1, which data() answers with an invalid QVariant; a row out of
    // range ends the same way, through an invalid index. "symbol" becomes SymbolRole, Qt::UserRole
    // + 2.
    return data(index(row), roleNames().key(role.toUtf8(), -1));
}

void UnitListModel::setMatches(const QList<UnitMatch> &matches)
{
    const int before = count();
    beginResetModel();
    m_matches = matches;
    endResetModel();
    // Other rows in the same number reset the model without this signal.
    if (count() != before)
        Q_EMIT countChanged();
}

UnitsModel::UnitsModel(QObject *parent)
    : UnitListModel(parent)
{
}

void UnitsModel::setCategory(const QVariant &category)
{
    if (category == m_category)
        return;
    m_category = category;
    const Converter converter;
    bool isNumber = false;
    // A text of digits counts as an id too: "3" is looked up as CategoryId 3, while a text that
    // toInt() cannot read is looked up as a name.
    const int id = category.toInt(&isNumber);
    const UnitCategory found = isNumber ? converter.category(CategoryId(id)) : converter.category(category.toString());
    QList<UnitMatch> rows;
    for (const Unit &unit : found.units()) {
        UnitMatch row;
        row.unit = unit;
        // No typed text was matched here, so MatchedNameRole gives the symbol.
        row.name = unit.symbol();
        rows.append(row);
    }
    setMatches(rows);
    Q_EMIT categoryChanged();
}

UnitSearchModel::UnitSearchModel(QObject *parent)
    : UnitListModel(parent)
{
}

void UnitSearchModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    search();
    Q_EMIT textChanged();
}

void UnitSearchModel::setMaxResults(int maxResults)
{
    if (maxResults == m_maxResults)
        return;
    m_maxResults = maxResults;
    search();
    Q_EMIT maxResultsChanged();
}

void UnitSearchModel::search()
{
    // Only the search drops the outer spaces; m_text keeps them, so that the property reads back
    // as it was set.
    setMatches(Converter().findUnits(m_text.trimmed(), m_maxResults));
}

CategoriesModel::CategoriesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_categories(Converter().categories())
{
}

int CategoriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CategoriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return QVariant();
    const UnitCategory &category = m_categories.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return category.name();
    case DescriptionRole:
        return category.description();
    case CategoryIdRole:
        return int(category.id());
    }
    return QVariant();
}

QHash<int, QByteArray> CategoriesModel::roleNames() const
{
    // These are the class's own roles, which hide the unit lists' roles of the same name:
    // DescriptionRole is Qt::UserRole + 2 here and + 3 there.
    return {{NameRole, "name"}, {DescriptionRole, "description"}, {CategoryIdRole, "categoryId"}};
}

QVariant CategoriesModel::get(int row, const QString &role) const
{
    return data(index(row), roleNames().key(role.toUtf8(), -1));
}

} // namespace Qml
} // namespace Tallimo
